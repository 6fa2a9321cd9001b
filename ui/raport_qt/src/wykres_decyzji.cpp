#include "zorvan/raport_qt/wykres_decyzji.h"

#include "pisak.h"
#include "wykres_prognozy.h"

#include "zorvan/liczby.h"
#include "zorvan/raport_qt/tabela_decyzji.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

const QColor SIATKA(0xd8, 0xd8, 0xd8);
const QColor HORYZONT(0x90, 0x90, 0x90);
const QColor OSIE(0x40, 0x40, 0x40);
const QColor OPISY(0x30, 0x30, 0x30);

// The lines in the model's order: leaving now, the best counted to 80, the highest pension. Each
// has its own dash as well as its colour, for a black-and-white printout.
struct TStylLinii {
    QRgb kolor;
    Qt::PenStyle kreska;
};
constexpr TStylLinii STYLE_LINII[] = {
    {0x1f4e9c, Qt::SolidLine}, {0x2e7d32, Qt::DashLine}, {0xc0392b, Qt::DotLine}};

const TStylLinii& styl_linii(std::size_t i) {
    return STYLE_LINII[std::min(i, std::size(STYLE_LINII) - 1)];
}

QPen pioro_linii(const TPisak& pisak, const TStylLinii& styl) {
    QPen pioro(QColor(styl.kolor), pisak.pt(1.4));
    pioro.setStyle(styl.kreska);
    pioro.setCapStyle(Qt::FlatCap);
    return pioro;
}

// The total drawn by `wiek` months of age when leaving on `linia`: zero before it leaves.
double suma_zl(const TLiniaWykresuDecyzji& linia, double wiek) {
    return std::max(0.0, wiek - linia.od_wieku_miesiecy) * static_cast<double>(linia.emerytura) /
           100.0;
}

QString opis_kwoty(double zl, const TSeparatory& separatory) {
    return napis(
        FloatToStrF(static_cast<long double>(zl), TFloatFormat::ffNumber, 7, 0, separatory));
}

} // namespace

double rysuj_legende_decyzji(QPainter& malarz, QPointF lewy_gorny, double szerokosc, double skala,
                             bool rysuje, const TDecyzjaSystemu& system) {
    const TPisak pisak(malarz, skala, rysuje);
    const QFont f = pisak.czcionka(7.5);
    const double wiersz = pisak.wysokosc_wiersza(f);
    const double probka = pisak.pt(22);
    const double lewy_opisu = lewy_gorny.x() + probka + pisak.pt(4);
    const double szerokosc_opisu = lewy_gorny.x() + szerokosc - lewy_opisu;
    double h = 0;
    for (std::size_t i = 0; i < system.wykres.size(); ++i) {
        const double gora = lewy_gorny.y() + h;
        if (rysuje) {
            malarz.setPen(pioro_linii(pisak, styl_linii(i)));
            malarz.drawLine(QPointF(lewy_gorny.x(), gora + wiersz / 2),
                            QPointF(lewy_gorny.x() + probka, gora + wiersz / 2));
        }
        h += pisak.pisz(opis_linii_decyzji(system, system.wykres[i]), f, {lewy_opisu, gora},
                        szerokosc_opisu, Qt::AlignLeft, OPISY);
    }
    return h;
}

void rysuj_wykres_decyzji(QPainter& malarz, const QRectF& obszar, double skala,
                          const TDecyzja& decyzja, const TDecyzjaSystemu& system,
                          const TSeparatory& separatory, bool z_legenda) {
    const TPisak pisak(malarz, skala, true);
    const QFont f = pisak.czcionka(7.5);
    const double wiersz = pisak.wysokosc_wiersza(f);

    // Ages from today to the last horizon, in months.
    const double od = decyzja.wiek_miesiecy;
    const double do_ = std::max<double>(12.0 * HORYZONTY_DECYZJI.back(), od + 12);
    double najmniejsza = 0, najwieksza = 0;
    for (const TLiniaWykresuDecyzji& linia : system.wykres) {
        const double s = suma_zl(linia, do_);
        najmniejsza = std::min(najmniejsza, s);
        najwieksza = std::max(najwieksza, s);
    }
    const TPodzialka podzialka = podzialka_osi(najmniejsza, najwieksza, 5);
    const int podzialek =
        static_cast<int>(std::lround((podzialka.do_ - podzialka.od) / podzialka.krok));

    // The legend on top, unless it stands elsewhere; the amounts on the left; the ages below.
    double opisy_lewe = 0;
    for (int i = 0; i <= podzialek; ++i)
        opisy_lewe =
            std::max(opisy_lewe,
                     pisak.szerokosc(opis_kwoty(podzialka.od + i * podzialka.krok, separatory), f));
    const QString lat = QStringLiteral("wiek (lat)");
    QRectF pole(obszar.left() + opisy_lewe + pisak.pt(5), obszar.top(), 0, 0);
    pole.setRight(obszar.right() - pisak.pt(8));
    if (z_legenda)
        pole.setTop(
            obszar.top() +
            rysuj_legende_decyzji(malarz, pole.topLeft(), pole.width(), skala, true, system) +
            pisak.pt(4));
    else
        pole.setTop(obszar.top() + wiersz / 2);
    pole.setBottom(obszar.bottom() - 2 * wiersz - pisak.pt(3));
    if (pole.width() <= 0 || pole.height() <= 0)
        return;
    const auto x = [&](double wiek) {
        return pole.left() + (wiek - od) * pole.width() / (do_ - od);
    };
    const auto y = [&](double zl) {
        return pole.bottom() - (zl - podzialka.od) * pole.height() / (podzialka.do_ - podzialka.od);
    };

    for (int i = 0; i <= podzialek; ++i) {
        const double zl = podzialka.od + i * podzialka.krok;
        pisak.linia({pole.left(), y(zl)}, {pole.right(), y(zl)}, 0.4, SIATKA);
        pisak.pisz(opis_kwoty(zl, separatory), f, {obszar.left(), y(zl) - wiersz / 2}, opisy_lewe,
                   Qt::AlignRight, OPISY);
    }
    // A caption every fifth year; the horizons drawn darker.
    for (int rok = static_cast<int>(std::ceil(od / 12.0)); 12.0 * rok <= do_; ++rok) {
        if (rok % 5 != 0)
            continue;
        const bool horyzont = std::find(HORYZONTY_DECYZJI.begin(), HORYZONTY_DECYZJI.end(), rok) !=
                              HORYZONTY_DECYZJI.end();
        const double xr = x(12.0 * rok);
        pisak.linia({xr, pole.top()}, {xr, pole.bottom()}, horyzont ? 0.8 : 0.4,
                    horyzont ? HORYZONT : SIATKA);
        pisak.linia({xr, pole.bottom()}, {xr, pole.bottom() + pisak.pt(3)}, 0.5, OSIE);
        const QString opis = QString::number(rok);
        const double szerokosc = pisak.szerokosc(opis, f) + 1;
        pisak.pisz(opis, f, {xr - szerokosc / 2, pole.bottom() + pisak.pt(3)}, szerokosc,
                   Qt::AlignHCenter, OPISY);
    }
    pisak.pisz(lat, f, {pole.left(), pole.bottom() + pisak.pt(3) + wiersz}, pole.width(),
               Qt::AlignRight, OPISY);
    pisak.linia(pole.bottomLeft(), pole.bottomRight(), 0.6, OSIE);
    pisak.linia(pole.bottomLeft(), pole.topLeft(), 0.6, OSIE);

    malarz.save();
    malarz.setRenderHint(QPainter::Antialiasing);
    malarz.setClipRect(pole.adjusted(-pisak.pt(3), -pisak.pt(3), pisak.pt(3), pisak.pt(3)));
    for (std::size_t i = 0; i < system.wykres.size(); ++i) {
        const TLiniaWykresuDecyzji& linia = system.wykres[i];
        const double start = std::max<double>(linia.od_wieku_miesiecy, od);
        if (start >= do_)
            continue;
        malarz.setPen(pioro_linii(pisak, styl_linii(i)));
        malarz.drawLine(QPointF(x(start), y(suma_zl(linia, start))),
                        QPointF(x(do_), y(suma_zl(linia, do_))));
    }
    // Where a later line pays back: the break-even of its k, on the line of leaving first; the
    // legend says the age.
    if (!system.wykres.empty()) {
        const TLiniaWykresuDecyzji& pierwsza = system.wykres.front();
        const double r = pisak.pt(2.2);
        for (std::size_t i = 1; i < system.wykres.size(); ++i) {
            const int k = system.wykres[i].lata_dalsze;
            if (k < 0 || k > LATA_PROGNOZY)
                continue;
            const TRokDecyzji& rok = system.lata[static_cast<std::size_t>(k)];
            if (!rok.wiek_zwrotu_miesiecy)
                continue;
            const double wiek = static_cast<double>(*rok.wiek_zwrotu_miesiecy);
            if (wiek > do_)
                continue;
            const QPointF punkt(x(wiek), y(suma_zl(pierwsza, wiek)));
            malarz.setPen(QPen(QColor(styl_linii(i).kolor), pisak.pt(1)));
            malarz.setBrush(Qt::white);
            malarz.drawEllipse(punkt, r, r);
            malarz.setBrush(Qt::NoBrush);
        }
    }
    malarz.restore();
}

} // namespace zorvan
