#include "zorvan/raport_qt/rysuj_raport.h"

#include "pisak.h"
#include "uklad_strony.h"
#include "wykres_prognozy.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace zorvan {

namespace {

// The designed sizes, in points at scale 1.
constexpr double PRZEPISY = 8.5;
constexpr double TEKST = 7.5;
constexpr double ZASADA = 6.5;
constexpr double ODSTEP_BLOKOW = 10;
constexpr double ODSTEP_KOLUMN = 18;
// The chart across the page, and the most it grows into room left over; in a column, its height
// against the column's width.
constexpr double WYKRES = 165;
constexpr double WYKRES_NAJWYZSZY = 240;
constexpr double WYKRES_W_KOLUMNIE = 0.62;

// The table's heading over the years; the systems' columns are headed by their names, as the
// chart's legend names them.
const QString KOLUMNA_LAT = QStringLiteral("dalsza służba");

// A block of the page laid out in a column of a given width: returns its height, drawing it
// with its top left at (x, y) when the pen draws. `pod_tabela` tells the chart that it stands
// right under the table, whose heading it then shares.
using TBlok =
    std::function<double(const TPisak&, double x, double y, double szerokosc, bool pod_tabela)>;

// One labelled line: the caption on the left and the text in bold on the right (under the
// caption when it is too long to share the line); the rule in words in grey italics between
// them where it fits on the line, else on a line of its own below.
double wiersz_raportu(const TPisak& p, const TWierszRaportu& w, double x, double y, double s) {
    const QFont f_opisu = p.czcionka(TEKST);
    const QFont f_tekstu = p.czcionka(TEKST, TKroj::pogrubiony);
    const QFont f_zasady = p.czcionka(ZASADA, TKroj::pochylony);
    const QString opis = napis(w.etykieta);
    const QString tekst = napis(w.tekst);
    const QString zasada = napis(w.zasada);
    const double przerwa = p.pt(6);
    const double wciecie = p.pt(8);
    const double szerokosc_tekstu = p.szerokosc(tekst, f_tekstu) + 1;
    double h = 0;
    if (szerokosc_tekstu > s * 0.5) {
        h = p.pisz(opis, f_opisu, {x, y}, s);
        h += p.pisz(tekst, f_tekstu, {x + wciecie, y + h}, s - wciecie);
        if (!zasada.isEmpty())
            h += p.pisz(zasada, f_zasady, {x + wciecie, y + h}, s - wciecie, Qt::AlignLeft,
                        SZARY_TEKST);
    } else {
        const double miejsce_opisu = s - szerokosc_tekstu - przerwa;
        const double szerokosc_opisu = std::min(p.szerokosc(opis, f_opisu) + 1, miejsce_opisu);
        h = std::max(p.pisz(opis, f_opisu, {x, y}, miejsce_opisu),
                     p.pisz(tekst, f_tekstu, {x + s - szerokosc_tekstu, y}, szerokosc_tekstu,
                            Qt::AlignRight));
        const double wolne = miejsce_opisu - szerokosc_opisu - przerwa;
        const double jeden_wiersz = p.wysokosc_wiersza(f_opisu) * 1.5;
        if (zasada.isEmpty()) {
        } else if (h < jeden_wiersz && p.szerokosc(zasada, f_zasady) + 1 <= wolne) {
            // On the caption's baseline.
            const double baza = p.wydluzenie_gorne(f_opisu) - p.wydluzenie_gorne(f_zasady);
            p.pisz(zasada, f_zasady, {x + szerokosc_opisu + przerwa, y + baza}, wolne,
                   Qt::AlignLeft, SZARY_TEKST);
        } else {
            h += p.pisz(zasada, f_zasady, {x + wciecie, y + h}, miejsce_opisu - wciecie,
                        Qt::AlignLeft, SZARY_TEKST);
        }
    }
    h += p.pt(1.2);
    p.linia({x, y + h}, {x + s, y + h}, 0.3, KRESKA);
    return h + p.pt(1.2);
}

TBlok blok_sekcji(const TSekcjaRaportu& sekcja) {
    return [&sekcja](const TPisak& p, double x, double y, double s, bool) {
        double h = naglowek_bloku(p, napis(sekcja.tytul), x, y, s);
        for (const TWierszRaportu& w : sekcja.wiersze)
            h += wiersz_raportu(p, w, x, y + h, s);
        return h;
    };
}

// The twenty-year table: the years' captions, then each system's text as the boxes show it.
TBlok blok_tabeli(const TRaport& raport) {
    return [&raport](const TPisak& p, double x, double y, double s, bool) {
        double h = naglowek_bloku(p, napis(raport.tytul_prognozy), x, y, s);
        const QFont zwykla = p.czcionka(TEKST);
        const QFont gruba = p.czcionka(TEKST, TKroj::pogrubiony);
        double kolumna_lat = p.szerokosc(KOLUMNA_LAT, gruba);
        for (const TWierszPrognozy& w : raport.prognoza)
            kolumna_lat = std::max(kolumna_lat, p.szerokosc(napis(w.etykieta), zwykla));
        const double margines = p.pt(4);
        kolumna_lat += 2 * margines;
        const double kolumna_kwot = (s - kolumna_lat) / static_cast<double>(SYSTEMY.size());
        using TKolumny = std::array<QString, SYSTEMY.size()>;
        const auto wiersz = [&](const QString& lata, const TKolumny& kwoty, const QFont& f_lat,
                                const QFont& f_kwot, bool pasek) {
            const double wysokosc = p.wysokosc_wiersza(f_kwot) + p.pt(1.4);
            if (pasek)
                p.wypelnij(QRectF(x, y + h, s, wysokosc), PASEK);
            const double gora = y + h + p.pt(0.7);
            p.pisz(lata, f_lat, {x + margines, gora}, kolumna_lat - margines);
            for (std::size_t i = 0; i < kwoty.size(); ++i)
                p.pisz(kwoty[i], f_kwot,
                       {x + kolumna_lat + static_cast<double>(i) * kolumna_kwot, gora},
                       kolumna_kwot - margines, Qt::AlignRight);
            h += wysokosc;
        };
        TKolumny naglowki;
        for (const TSystem system : SYSTEMY)
            naglowki[indeks_systemu(system)] = napis(std::string(podpis_systemu(system)));
        wiersz(KOLUMNA_LAT, naglowki, gruba, gruba, false);
        p.linia({x, y + h}, {x + s, y + h}, 0.4, Qt::black);
        bool pasek = false;
        for (const TWierszPrognozy& w : raport.prognoza) {
            TKolumny kwoty;
            for (std::size_t i = 0; i < kwoty.size(); ++i)
                kwoty[i] = napis(w.teksty[i]);
            wiersz(napis(w.etykieta), kwoty, zwykla, zwykla, pasek);
            pasek = !pasek;
        }
        return h;
    };
}

// The chart `wysokosc` points high (at scale 1) plus `dodatek` pixels, under the table's heading
// unless it stands right under the table.
double wykres(const TPisak& p, const TRaport& raport, const TSeparatory& separatory, double x,
              double y, double s, double wysokosc, bool pod_tabela) {
    double h = pod_tabela ? p.pt(2) : naglowek_bloku(p, napis(raport.tytul_prognozy), x, y, s);
    rysuj_wykres_prognozy(p, QRectF(x, y + h, s, wysokosc), raport.prognoza, separatory);
    return h + wysokosc;
}

// Where the chart stands: across the page under the two columns, or as the last block of the
// right column.
enum class TMiejsceWykresu { pod_kolumnami, w_kolumnie };

// The page laid out at one scale: the heading across; the sections, the table and perhaps the
// chart in two columns; the chart, unless it is in a column, and the closing note across.
class TStrona {
public:
    TStrona(const TRaport& raport, const TSeparatory& separatory, const QRectF& strona,
            TMiejsceWykresu miejsce)
        : raport_(raport), separatory_(separatory), strona_(strona), miejsce_(miejsce) {
        for (const TSekcjaRaportu& sekcja : raport.sekcje)
            bloki_.push_back(blok_sekcji(sekcja));
        bloki_.push_back(blok_tabeli(raport));
        tabela_ = bloki_.size() - 1;
        if (miejsce == TMiejsceWykresu::w_kolumnie)
            bloki_.push_back([this](const TPisak& p, double x, double y, double s, bool pod) {
                return wykres(p, raport_, separatory_, x, y, s, s * WYKRES_W_KOLUMNIE, pod);
            });
    }

    // Lays the page out, drawing it when the pen draws; `dodatek` pixels are added to the height
    // of a chart across the page. Returns the height the content takes.
    double uloz(const TPisak& p, double dodatek) const {
        const double x = strona_.left();
        const double w = strona_.width();
        double y = strona_.top();
        y += naglowek(p, x, y, w) + p.pt(ODSTEP_BLOKOW);
        y += kolumny(p, x, y, w) + p.pt(ODSTEP_BLOKOW);
        if (miejsce_ == TMiejsceWykresu::pod_kolumnami)
            y += wykres(p, raport_, separatory_, x, y, w, p.pt(WYKRES) + dodatek, false) +
                 p.pt(ODSTEP_BLOKOW);
        y += zastrzezenie(p, x, y, w);
        return y - strona_.top();
    }

    // How much a chart across the page may grow.
    double wzrost_wykresu(const TPisak& p) const {
        return miejsce_ == TMiejsceWykresu::pod_kolumnami ? p.pt(WYKRES_NAJWYZSZY - WYKRES) : 0;
    }

private:
    double naglowek(const TPisak& p, double x, double y, double w) const {
        const QFont f_tytulu = p.czcionka(TYTUL_STRONY, TKroj::pogrubiony);
        const QFont f_daty = p.czcionka(DATA_STRONY);
        const QString data = napis(raport_.data);
        const double szerokosc_daty = p.szerokosc(data, f_daty) + 1;
        const double h_tytulu =
            p.pisz(napis(raport_.tytul), f_tytulu, {x, y}, w - szerokosc_daty - p.pt(12));
        // The date at the right, on the title's first baseline.
        const double baza = p.wydluzenie_gorne(f_tytulu) - p.wydluzenie_gorne(f_daty);
        p.pisz(data, f_daty, {x + w - szerokosc_daty, y + baza}, szerokosc_daty, Qt::AlignRight);
        double h = h_tytulu + p.pt(2);
        h += p.pisz(napis(raport_.wersja), p.czcionka(PRZEPISY), {x, y + h}, w, Qt::AlignLeft,
                    SZARY_TEKST);
        h += p.pt(3);
        p.linia({x, y + h}, {x + w, y + h}, 0.8, Qt::black);
        return h;
    }

    // The blocks in reading order down the left column and on down the right one, split where
    // the taller column is lowest.
    double kolumny(const TPisak& p, double x, double y, double w) const {
        const double odstep = p.pt(ODSTEP_KOLUMN);
        const double s = (w - odstep) / 2;
        const TPisak mierzacy(p.malarz(), p.skala(), false);
        const std::size_t n = bloki_.size();
        // A block's height depends on whether it stands right under the table, that is on the
        // split; measure both.
        std::vector<double> wysokosci, pod_tabela;
        for (std::size_t i = 0; i < n; ++i) {
            wysokosci.push_back(bloki_[i](mierzacy, 0, 0, s, false));
            pod_tabela.push_back(i == tabela_ + 1 ? bloki_[i](mierzacy, 0, 0, s, true)
                                                  : wysokosci.back());
        }
        const auto wysokosc = [&](std::size_t od, std::size_t do_) {
            double h = 0;
            for (std::size_t i = od; i < do_; ++i)
                h += (i > od ? pod_tabela[i] + p.pt(ODSTEP_BLOKOW) : wysokosci[i]);
            return h;
        };
        std::size_t podzial = n;
        double najnizsza = wysokosc(0, n);
        for (std::size_t i = 1; i < n; ++i) {
            const double h = std::max(wysokosc(0, i), wysokosc(i, n));
            if (h < najnizsza) {
                najnizsza = h;
                podzial = i;
            }
        }
        if (p.rysuje()) {
            double lewa = y, prawa = y;
            for (std::size_t i = 0; i < n; ++i) {
                const bool w_lewej = i < podzial;
                double& gora = w_lewej ? lewa : prawa;
                const double kolumna = w_lewej ? x : x + s + odstep;
                const bool pod = i == tabela_ + 1 && i != podzial;
                gora += bloki_[i](p, kolumna, gora, s, pod) + p.pt(ODSTEP_BLOKOW);
            }
        }
        return najnizsza;
    }

    double zastrzezenie(const TPisak& p, double x, double y, double w) const {
        p.linia({x, y}, {x + w, y}, 0.4, KRESKA);
        return p.pt(3) + p.pisz(napis(raport_.zastrzezenie),
                                p.czcionka(ZASTRZEZENIE_STRONY, TKroj::pochylony), {x, y + p.pt(3)},
                                w, Qt::AlignLeft, SZARY_TEKST);
    }

    const TRaport& raport_;
    const TSeparatory& separatory_;
    QRectF strona_;
    TMiejsceWykresu miejsce_;
    std::vector<TBlok> bloki_;
    std::size_t tabela_ = 0;
};

} // namespace

TUkladRaportu rysuj_raport(QPainter& malarz, const QRectF& strona, const TRaport& raport,
                           const TSeparatory& separatory) {
    // The chart across the page unless it is drawn larger in a column.
    const TStrona pod_kolumnami(raport, separatory, strona, TMiejsceWykresu::pod_kolumnami);
    const TStrona w_kolumnie(raport, separatory, strona, TMiejsceWykresu::w_kolumnie);
    TUkladRaportu wynik = dopasuj_skale(malarz, strona.height(),
                                        [&](const TPisak& p) { return pod_kolumnami.uloz(p, 0); });
    const TStrona* uklad = &pod_kolumnami;
    if (!wynik.miesci_sie || wynik.skala < 1) {
        const TUkladRaportu drugi = dopasuj_skale(
            malarz, strona.height(), [&](const TPisak& p) { return w_kolumnie.uloz(p, 0); });
        if ((drugi.miesci_sie && !wynik.miesci_sie) ||
            (drugi.miesci_sie == wynik.miesci_sie && drugi.skala > wynik.skala)) {
            wynik = drugi;
            uklad = &w_kolumnie;
        }
    }
    // Room left over makes a chart across the page taller.
    const TPisak pisak(malarz, wynik.skala, true);
    const double dodatek =
        wynik.miesci_sie ? std::min(strona.height() - wynik.wysokosc, uklad->wzrost_wykresu(pisak))
                         : 0;
    malarz.save();
    wynik.wysokosc = uklad->uloz(pisak, dodatek);
    malarz.restore();
    return wynik;
}

} // namespace zorvan
