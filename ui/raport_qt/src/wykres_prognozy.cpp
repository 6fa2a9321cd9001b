#include "wykres_prognozy.h"

#include "zorvan/liczby.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zorvan {

namespace {

const QColor SIATKA(0xd8, 0xd8, 0xd8);
const QColor OSIE(0x40, 0x40, 0x40);
const QColor OPISY(0x30, 0x30, 0x30);

// The pen of each line: the old system solid, the new one dashed.
QPen pioro_linii(const TPisak& pisak, QRgb kolor, bool przerywana) {
    QPen pioro(QColor(kolor), pisak.pt(1.3));
    pioro.setCapStyle(Qt::FlatCap);
    pioro.setJoinStyle(Qt::RoundJoin);
    if (przerywana)
        pioro.setDashPattern({4.0, 2.0});
    return pioro;
}

void znacznik(const TPisak& pisak, QPointF srodek, QRgb kolor, bool kwadrat) {
    QPainter& m = pisak.malarz();
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(kolor));
    if (kwadrat) {
        const double bok = pisak.pt(3.0);
        m.drawRect(QRectF(srodek.x() - bok / 2, srodek.y() - bok / 2, bok, bok));
    } else {
        const double r = pisak.pt(1.7);
        m.drawEllipse(srodek, r, r);
    }
    m.setBrush(Qt::NoBrush);
}

// One system's line: a polyline through each run of years that have an amount, broken at every
// year without one, and a marker on every point.
void linia_systemu(const TPisak& pisak, const TOsieWykresu& osie,
                   const std::vector<TWierszPrognozy>& prognoza, std::size_t system,
                   const TStylLinii& styl) {
    QPainter& m = pisak.malarz();
    QPainterPath sciezka;
    std::optional<int> poprzedni;
    for (const TWierszPrognozy& w : prognoza) {
        const std::optional<float>& wartosc = w.netto[system];
        if (!wartosc || w.lata_dalsze < 0 || w.lata_dalsze > LATA_WYKRESU) {
            poprzedni.reset();
            continue;
        }
        const QPointF punkt(osie.x(w.lata_dalsze), osie.y(*wartosc));
        if (poprzedni && *poprzedni == w.lata_dalsze - 1)
            sciezka.lineTo(punkt);
        else
            sciezka.moveTo(punkt);
        poprzedni = w.lata_dalsze;
    }
    m.setPen(pioro_linii(pisak, styl.kolor, styl.przerywana));
    m.drawPath(sciezka);
    for (const TWierszPrognozy& w : prognoza)
        if (w.netto[system] && w.lata_dalsze >= 0 && w.lata_dalsze <= LATA_WYKRESU)
            znacznik(pisak, QPointF(osie.x(w.lata_dalsze), osie.y(*w.netto[system])), styl.kolor,
                     styl.przerywana);
}

// The legend's entry: a short piece of the line with its marker, then the name. Returns its
// width.
double wpis_legendy(const TPisak& pisak, QPointF lewy_gorny, double wysokosc, const QFont& f,
                    const QString& nazwa, const TStylLinii& styl) {
    const double probka = pisak.pt(20);
    if (pisak.rysuje()) {
        const double y = lewy_gorny.y() + wysokosc / 2;
        QPainter& m = pisak.malarz();
        m.setPen(pioro_linii(pisak, styl.kolor, styl.przerywana));
        m.drawLine(QPointF(lewy_gorny.x(), y), QPointF(lewy_gorny.x() + probka, y));
        znacznik(pisak, QPointF(lewy_gorny.x() + probka / 2, y), styl.kolor, styl.przerywana);
    }
    const double odstep = pisak.pt(4);
    const double szerokosc = pisak.szerokosc(nazwa, f);
    pisak.pisz(nazwa, f, QPointF(lewy_gorny.x() + probka + odstep, lewy_gorny.y()), szerokosc + 1,
               Qt::AlignLeft, OPISY);
    return probka + odstep + szerokosc;
}

QString opis_kwoty(double kwota, double krok, const TSeparatory& separatory) {
    const int cyfry = krok == std::floor(krok) ? 0 : 2;
    return napis(
        FloatToStrF(static_cast<long double>(kwota), TFloatFormat::ffNumber, 7, cyfry, separatory));
}

} // namespace

TPodzialka podzialka_osi(double najmniejsza, double najwieksza, int podzialki) {
    if (!(najmniejsza <= najwieksza))
        return {};
    podzialki = std::max(podzialki, 1);
    double rozpietosc = najwieksza - najmniejsza;
    if (rozpietosc <= 0)
        rozpietosc = std::max(std::abs(najwieksza) * 0.1, 1.0);
    // The finest round step that needs no more than one step beyond `podzialki`.
    const double rzad = std::pow(10.0, std::floor(std::log10(rozpietosc / podzialki)));
    TPodzialka p;
    for (const double mnoznik : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0}) {
        p.krok = mnoznik * rzad;
        p.od = std::floor(najmniejsza / p.krok) * p.krok;
        p.do_ = std::ceil(najwieksza / p.krok) * p.krok;
        if ((p.do_ - p.od) / p.krok <= podzialki + 1 + 1e-9)
            break;
    }
    if (p.do_ <= p.od)
        p.do_ = p.od + p.krok;
    return p;
}

TOsieWykresu rysuj_wykres_prognozy(const TPisak& pisak, const QRectF& obszar,
                                   const std::vector<TWierszPrognozy>& prognoza,
                                   const TSeparatory& separatory) {
    const QFont f = pisak.czcionka(7.5);
    const double wiersz = pisak.wysokosc_wiersza(f);

    // The scale runs from zero over every amount of both lines: a raise of a few per cent looks
    // like one, not like a leap.
    double najmniejsza = 0, najwieksza = 0;
    for (const TWierszPrognozy& w : prognoza)
        for (const std::optional<float>& kwota : w.netto)
            if (kwota) {
                najmniejsza = std::min<double>(najmniejsza, *kwota);
                najwieksza = std::max<double>(najwieksza, *kwota);
            }
    TOsieWykresu osie;
    osie.skala = podzialka_osi(najmniejsza, najwieksza, 5);

    // The legend on top, the scale's amounts on the left, the years below.
    double opisy_lewe = 0;
    const int podzialek =
        static_cast<int>(std::lround((osie.skala.do_ - osie.skala.od) / osie.skala.krok));
    for (int i = 0; i <= podzialek; ++i)
        opisy_lewe =
            std::max(opisy_lewe, pisak.szerokosc(opis_kwoty(osie.skala.od + i * osie.skala.krok,
                                                            osie.skala.krok, separatory),
                                                 f));
    const double legenda = wiersz + pisak.pt(4);
    const double opisy_dolne = wiersz + pisak.pt(3);
    osie.pole = QRectF(obszar.left() + opisy_lewe + pisak.pt(5), obszar.top() + legenda, 0, 0);
    // The last year's caption is centred under the right edge: room for its half.
    double ostatni_opis = 0;
    for (const TWierszPrognozy& w : prognoza)
        if (w.lata_dalsze == LATA_WYKRESU)
            ostatni_opis = pisak.szerokosc(napis(w.etykieta), f);
    osie.pole.setRight(obszar.right() - std::max(pisak.pt(6), ostatni_opis / 2 + pisak.pt(1)));
    osie.pole.setBottom(obszar.bottom() - opisy_dolne);

    // The legend, right-aligned over the plotting area: each system's line under its name, as
    // the table's column headings name the systems.
    {
        const double przerwa = pisak.pt(14);
        TPisak mierzacy(pisak.malarz(), pisak.skala(), false);
        double szerokosc = 0;
        for (const TSystem system : SYSTEMY) {
            if (system != SYSTEMY.front())
                szerokosc += przerwa;
            szerokosc +=
                wpis_legendy(mierzacy, {}, wiersz, f, napis(std::string(podpis_systemu(system))),
                             STYLE_LINII[indeks_systemu(system)]);
        }
        double x = osie.pole.right() - szerokosc;
        for (const TSystem system : SYSTEMY) {
            const double wpis = wpis_legendy(pisak, {x, obszar.top()}, wiersz, f,
                                             napis(std::string(podpis_systemu(system))),
                                             STYLE_LINII[indeks_systemu(system)]);
            if (system != SYSTEMY.back())
                x += wpis + przerwa;
        }
    }

    // The scale: a grid line and an amount at each step.
    for (int i = 0; i <= podzialek; ++i) {
        const double kwota = osie.skala.od + i * osie.skala.krok;
        const double y = osie.y(kwota);
        pisak.linia({osie.pole.left(), y}, {osie.pole.right(), y}, 0.4, SIATKA);
        pisak.pisz(opis_kwoty(kwota, osie.skala.krok, separatory), f,
                   {obszar.left(), y - wiersz / 2}, opisy_lewe, Qt::AlignRight, OPISY);
    }
    // The years: a tick at each, a grid line and the table's caption every fifth.
    for (int k = 0; k <= LATA_WYKRESU; ++k) {
        const double x = osie.x(k);
        const bool piaty = k % 5 == 0;
        if (piaty && k > 0)
            pisak.linia({x, osie.pole.top()}, {x, osie.pole.bottom()}, 0.4, SIATKA);
        pisak.linia({x, osie.pole.bottom()}, {x, osie.pole.bottom() + pisak.pt(piaty ? 3 : 1.5)},
                    0.5, OSIE);
        if (!piaty)
            continue;
        const auto wiersz_roku =
            std::find_if(prognoza.begin(), prognoza.end(),
                         [k](const TWierszPrognozy& w) { return w.lata_dalsze == k; });
        if (wiersz_roku == prognoza.end())
            continue;
        const QString opis = napis(wiersz_roku->etykieta);
        const double szerokosc = pisak.szerokosc(opis, f) + 1;
        pisak.pisz(opis, f, {x - szerokosc / 2, osie.pole.bottom() + pisak.pt(3)}, szerokosc,
                   Qt::AlignHCenter, OPISY);
    }
    pisak.linia(osie.pole.bottomLeft(), osie.pole.bottomRight(), 0.6, OSIE);
    pisak.linia(osie.pole.bottomLeft(), osie.pole.topLeft(), 0.6, OSIE);

    if (pisak.rysuje()) {
        QPainter& m = pisak.malarz();
        m.save();
        m.setRenderHint(QPainter::Antialiasing);
        for (const TSystem system : SYSTEMY)
            linia_systemu(pisak, osie, prognoza, indeks_systemu(system),
                          STYLE_LINII[indeks_systemu(system)]);
        m.restore();
    }
    return osie;
}

} // namespace zorvan
