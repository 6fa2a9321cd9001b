/*
 * Lays a decision out on one page: the title and date, a block per system, then the closing note
 * under a thin line. The layout functions take a pen and a top left corner, add up the height they
 * use and return it, so that the caller can place the next thing below. They must return the same
 * height whether the pen draws or only measures. tabela_na_stronie and decyzja_systemu_na_stronie
 * also serve the page of the law. rysuj_decyzje prepares the texts and hands the layout to
 * rysuj_w_skali as a callback.
 */
#include "zorvan/raport_qt/rysuj_decyzje.h"

#include "blok_decyzji.h"
#include "pisak.h"
#include "uklad_strony.h"

#include "zorvan/paleta_decyzji.h"
#include "zorvan/raport_qt/tabela_decyzji.h"
#include "zorvan/raport_qt/wykres_decyzji.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace zorvan {

namespace {

// In points at scale 1. It sizes both the chart's rectangle and the room kept for it in the
// returned height, so what follows clears the chart.
constexpr double WYKRES = 100;

// Fills the rows marked in `wyroznione`. A QColor made from a QRgb ignores the alpha byte, so the
// fill is opaque.
const QColor NAJLEPSZY{QRgb{KOLOR_NAJLEPSZEGO_DECYZJI}};

} // namespace

// Draws a table `s` pixels wide and returns its height. `udzialy` sets the number of columns;
// cells past it are dropped. `do_prawej` is indexed unchecked, so it needs an entry for each
// column drawn, and the shares must add up to more than zero because the widths are divided by
// their sum. `wyroznione` may be shorter than the rows, or empty.
double tabela_na_stronie(const TPisak& p, const QStringList& naglowki,
                         const std::vector<QStringList>& wiersze,
                         const std::vector<double>& udzialy, const std::vector<bool>& do_prawej,
                         const std::vector<bool>& wyroznione, double x, double y, double s) {
    const QFont zwykla = p.czcionka(TEKST);
    const QFont gruba = p.czcionka(TEKST, TKroj::pogrubiony);
    const double margines = p.pt(2.5);
    const std::size_t n = udzialy.size();
    std::vector<double> szerokosci(n, 0);
    // A heading may wrap between words, so only its longest word counts towards the least width,
    // while the cells below count with their whole text. The extra pixel leaves slack for
    // rounding.
    for (std::size_t k = 0; k < n && k < static_cast<std::size_t>(naglowki.size()); ++k)
        for (const QString& slowo : naglowki[static_cast<qsizetype>(k)].split(' '))
            szerokosci[k] = std::max(szerokosci[k], p.szerokosc(slowo, gruba) + 1 + 2 * margines);
    for (const QStringList& w : wiersze)
        for (std::size_t k = 0; k < n && k < static_cast<std::size_t>(w.size()); ++k)
            szerokosci[k] =
                std::max(szerokosci[k],
                         p.szerokosc(w[static_cast<qsizetype>(k)], zwykla) + 1 + 2 * margines);
    double potrzebne = 0, suma = 0;
    for (std::size_t k = 0; k < n; ++k) {
        potrzebne += szerokosci[k];
        suma += udzialy[k];
    }
    std::vector<double> lewe;
    double lewy = x;
    for (std::size_t k = 0; k < n; ++k) {
        lewe.push_back(lewy);
        // When the needs fit, only the spare room is shared out: needs of 30 and 50 in a width of
        // 100 with shares 1 and 3 give 35 and 65. Otherwise the whole width is split by the shares
        // alone, here 25 and 75, and long cells wrap.
        lewy += potrzebne <= s ? szerokosci[k] + (s - potrzebne) * udzialy[k] / suma
                               : s * udzialy[k] / suma;
    }
    // The closing edge: column i spans lewe[i] to lewe[i + 1], so there is one edge more than
    // there are columns.
    lewe.push_back(x + s);
    const auto wiersz = [&](const QStringList& teksty, const QFont& f, double gora, bool pasek,
                            QColor tlo) {
        // The band must be painted before the text or it would cover it, yet its height is that of
        // the tallest cell, so the row is first laid out with a pen that draws nothing.
        const TPisak mierzacy(p.malarz(), p.skala(), false);
        double h = 0;
        for (qsizetype i = 0; i < teksty.size() && i + 1 < static_cast<qsizetype>(lewe.size()); ++i)
            h = std::max(h, mierzacy.pisz(teksty[i], f, {}, lewe[i + 1] - lewe[i] - 2 * margines));
        h += p.pt(0.8);
        if (pasek)
            p.wypelnij(QRectF(x, gora, s, h), tlo);
        for (qsizetype i = 0; i < teksty.size() && i + 1 < static_cast<qsizetype>(lewe.size()); ++i)
            p.pisz(teksty[i], f, {lewe[i] + margines, gora + p.pt(0.4)},
                   lewe[i + 1] - lewe[i] - 2 * margines,
                   do_prawej[static_cast<std::size_t>(i)] ? Qt::AlignRight : Qt::AlignLeft);
        return h;
    };
    double h = wiersz(naglowki, gruba, y, false, PASEK);
    p.linia({x, y + h}, {x + s, y + h}, 0.4, Qt::black);
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        // A marked row takes its own colour whatever its index; of the others, rows 1, 3, 5 and so
        // on get the plain band.
        const bool wyrozniony = i < wyroznione.size() && wyroznione[i];
        h += wiersz(wiersze[i], zwykla, y + h, wyrozniony || i % 2 == 1,
                    wyrozniony ? NAJLEPSZY : PASEK);
    }
    return h;
}

// `t` must be made from `system`: the tables and sentences come from the one, the chart and its
// legend from the other.
double decyzja_systemu_na_stronie(const TPisak& p, const TDecyzjaSystemu& system,
                                  const TTabelaDecyzji& t, double x, double y, double s) {
    double h = naglowek_bloku(p, t.tytul, x, y, s);
    h += p.pisz(t.odpowiedz, p.czcionka(ODPOWIEDZ, TKroj::pogrubiony), {x, y + h}, s);
    h += p.pt(3);
    // With this text set, it stands in place of both tables and the chart.
    if (!t.bez_porownania.isEmpty()) {
        h += p.pisz(t.bez_porownania, p.czcionka(TEKST), {x, y + h}, s);
        return h;
    }
    h += tabela_na_stronie(p, naglowki_lat_decyzji(), t.lata,
                           {0.75, 1.55, 1.75, 1.05, 1.1, 1.1, 1.55, 1.15}, liczby_lat_decyzji(),
                           t.najlepszy, x, y + h, s);
    h += p.pt(ODSTEP);
    // The horizons and the chart's legend on the left, the chart on the right.
    const double lewa = s * 0.36;
    const double odstep = p.pt(12);
    std::vector<bool> zaden(t.horyzonty.size(), false);
    // Kept apart from `h`, because the chart starts at the same y + h as this table.
    double h_lewej = tabela_na_stronie(p, naglowki_horyzontow_decyzji(), t.horyzonty, {1, 1.1, 1.3},
                                       liczby_horyzontow_decyzji(), zaden, x, y + h, lewa);
    h_lewej += p.pt(ODSTEP);
    // Called for a measuring pen too, since its height counts; the chart's height is fixed, so
    // drawing it can be skipped.
    h_lewej += rysuj_legende_decyzji(p.malarz(), {x, y + h + h_lewej}, lewa, p.skala(), p.rysuje(),
                                     system);
    if (p.rysuje())
        rysuj_wykres_decyzji(p.malarz(),
                             QRectF(x + lewa + odstep, y + h, s - lewa - odstep, p.pt(WYKRES)),
                             p.skala(), system, false);
    return h + std::max(h_lewej, p.pt(WYKRES));
}

namespace {

double uloz(const TPisak& p, const QRectF& strona, const TDecyzja& decyzja,
            const std::vector<TTabelaDecyzji>& tabele, const std::string& data) {
    const double x = strona.left();
    const double w = strona.width();
    double y = strona.top();
    const QFont f_tytulu = p.czcionka(TYTUL_STRONY, TKroj::pogrubiony);
    const QFont f_daty = p.czcionka(DATA_STRONY);
    const QString tekst_daty = napis(data);
    const double szerokosc_daty = p.szerokosc(tekst_daty, f_daty) + 1;
    const double h_tytulu =
        p.pisz(tytul_decyzji(), f_tytulu, {x, y}, w - szerokosc_daty - p.pt(12));
    // Ascents of 20 and 9 pixels would move the date down by 11, onto the title's first baseline.
    const double baza = p.wydluzenie_gorne(f_tytulu) - p.wydluzenie_gorne(f_daty);
    p.pisz(tekst_daty, f_daty, {x + w - szerokosc_daty, y + baza}, szerokosc_daty, Qt::AlignRight);
    y += h_tytulu + p.pt(3);
    p.linia({x, y}, {x + w, y}, 0.8, Qt::black);
    y += p.pt(ODSTEP);
    for (std::size_t i = 0; i < tabele.size() && i < decyzja.systemy.size(); ++i)
        y += decyzja_systemu_na_stronie(p, decyzja.systemy[i], tabele[i], x, y, w) + p.pt(ODSTEP);
    p.linia({x, y}, {x + w, y}, 0.4, KRESKA);
    y += p.pt(3);
    y += p.pisz(napis(decyzja.zastrzezenie), p.czcionka(ZASTRZEZENIE_STRONY, TKroj::pochylony),
                {x, y}, w, Qt::AlignLeft, SZARY_TEKST);
    return y - strona.top();
}

} // namespace

TUkladRaportu rysuj_decyzje(QPainter& malarz, const QRectF& strona, const TDecyzja& decyzja,
                            const TSeparatory& separatory, const std::string& data) {
    // The texts don't depend on the scale, so they are built once, outside the callback.
    const std::vector<TTabelaDecyzji> tabele = tabele_decyzji(decyzja, separatory);
    return rysuj_w_skali(malarz, strona.height(),
                         [&](const TPisak& p) { return uloz(p, strona, decyzja, tabele, data); });
}

} // namespace zorvan
