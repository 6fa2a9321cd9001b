#include "zorvan/raport_qt/wykres_decyzji.h"

#include "pisak.h"

#include "zorvan/paleta_decyzji.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace zorvan {

namespace {

const QColor SIATKA(0xd8, 0xd8, 0xd8);
const QColor HORYZONT(0x90, 0x90, 0x90);
const QColor OSIE(0x40, 0x40, 0x40);
const QColor OPISY(0x30, 0x30, 0x30);

QPen pioro_linii(const TPisak& pisak, std::size_t i) {
    const TStylLiniiDecyzji& styl = styl_linii_decyzji(i);
    QPen pioro(QColor(QRgb(styl.kolor)), pisak.pt(1.4));
    if (styl.kreska[0] > 0)
        pioro.setDashPattern(
            {static_cast<qreal>(styl.kreska[0]), static_cast<qreal>(styl.kreska[1])});
    pioro.setCapStyle(Qt::FlatCap);
    return pioro;
}

// The plot's rectangle in the device's pixels and the model's units placed in it.
struct TPoleWykresu {
    QRectF pole;
    const TWykresDecyzji& w;
    double x(double wiek_miesiecy) const {
        return pole.left() + (wiek_miesiecy - w.od_wieku_miesiecy) * pole.width() /
                                 (w.do_wieku_miesiecy - w.od_wieku_miesiecy);
    }
    double y(double grosze) const {
        return pole.bottom() - (grosze - static_cast<double>(w.od_grosze)) * pole.height() /
                                   static_cast<double>(w.do_grosze - w.od_grosze);
    }
};

// The amounts on the left, each with its grid line; the zero line darker, every line starts
// there and crosses it at its break-even.
void rysuj_kwoty(const TPisak& pisak, const QFont& f, const TPoleWykresu& p, double lewy,
                 double opisy_lewe) {
    const double wiersz = pisak.wysokosc_wiersza(f);
    for (const TPodzialkaKwot& kwota : p.w.kwoty) {
        const double y = p.y(static_cast<double>(kwota.grosze));
        pisak.linia({p.pole.left(), y}, {p.pole.right(), y}, 0.4, SIATKA);
        pisak.pisz(napis(kwota.tekst), f, {lewy, y - wiersz / 2}, opisy_lewe, Qt::AlignRight,
                   OPISY);
    }
    pisak.linia({p.pole.left(), p.y(0)}, {p.pole.right(), p.y(0)}, 0.9,
                QColor(QRgb(KOLOR_ZERA_DECYZJI)));
}

// An age every fifth year below the axis; the horizons drawn darker.
void rysuj_wieki(const TPisak& pisak, const QFont& f, const TPoleWykresu& p) {
    const double wiersz = pisak.wysokosc_wiersza(f);
    for (const TPodzialkaWieku& wiek : p.w.wieki) {
        const double x = p.x(12.0 * wiek.lata);
        pisak.linia({x, p.pole.top()}, {x, p.pole.bottom()}, wiek.horyzont ? 0.8 : 0.4,
                    wiek.horyzont ? HORYZONT : SIATKA);
        pisak.linia({x, p.pole.bottom()}, {x, p.pole.bottom() + pisak.pt(3)}, 0.5, OSIE);
        const QString opis = QString::number(wiek.lata);
        const double szerokosc = pisak.szerokosc(opis, f) + 1;
        pisak.pisz(opis, f, {x - szerokosc / 2, p.pole.bottom() + pisak.pt(3)}, szerokosc,
                   Qt::AlignHCenter, OPISY);
    }
    pisak.pisz(napis(std::string(OPIS_OSI_WIEKU_DECYZJI)), f,
               {p.pole.left(), p.pole.bottom() + pisak.pt(3) + wiersz}, p.pole.width(),
               Qt::AlignRight, OPISY);
    pisak.linia(p.pole.bottomLeft(), p.pole.bottomRight(), 0.6, OSIE);
    pisak.linia(p.pole.bottomLeft(), p.pole.topLeft(), 0.6, OSIE);
}

// The lines through the model's corners, and a ring where each crosses zero: its break-even.
void rysuj_linie(QPainter& malarz, const TPisak& pisak, const TPoleWykresu& p) {
    malarz.save();
    malarz.setRenderHint(QPainter::Antialiasing);
    malarz.setClipRect(p.pole.adjusted(-pisak.pt(3), -pisak.pt(3), pisak.pt(3), pisak.pt(3)));
    for (std::size_t i = 0; i < p.w.linie.size(); ++i) {
        QPolygonF lamana;
        for (const TPunktWykresuDecyzji& punkt : p.w.linie[i].punkty)
            lamana << QPointF(p.x(punkt.wiek_miesiecy), p.y(static_cast<double>(punkt.roznica)));
        malarz.setPen(pioro_linii(pisak, p.w.linie[i].styl));
        malarz.drawPolyline(lamana);
    }
    const double r = pisak.pt(2.4);
    for (std::size_t i = 0; i < p.w.linie.size(); ++i) {
        const auto& zwrot = p.w.linie[i].zwrot_na_osi_miesiecy;
        if (!zwrot)
            continue;
        malarz.setPen(
            QPen(QColor(QRgb(styl_linii_decyzji(p.w.linie[i].styl).kolor)), pisak.pt(1.2)));
        malarz.setBrush(Qt::white);
        malarz.drawEllipse(QPointF(p.x(*zwrot), p.y(0)), r, r);
        malarz.setBrush(Qt::NoBrush);
    }
    malarz.restore();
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
    for (std::size_t i = 0; i < system.wykres.linie.size(); ++i) {
        const double gora = lewy_gorny.y() + h;
        if (rysuje) {
            malarz.setPen(pioro_linii(pisak, system.wykres.linie[i].styl));
            malarz.drawLine(QPointF(lewy_gorny.x(), gora + wiersz / 2),
                            QPointF(lewy_gorny.x() + probka, gora + wiersz / 2));
        }
        h += pisak.pisz(napis(system.wykres.linie[i].legenda), f, {lewy_opisu, gora},
                        szerokosc_opisu, Qt::AlignLeft, OPISY);
    }
    return h;
}

void rysuj_wykres_decyzji(QPainter& malarz, const QRectF& obszar, double skala,
                          const TDecyzjaSystemu& system, bool z_legenda) {
    const TWykresDecyzji& w = system.wykres;
    if (w.linie.empty() || w.do_wieku_miesiecy <= w.od_wieku_miesiecy)
        return;
    const TPisak pisak(malarz, skala, true);
    const QFont f = pisak.czcionka(7.5);
    const double wiersz = pisak.wysokosc_wiersza(f);

    // The legend on top, unless it stands elsewhere, then the amount axis's caption; the amounts
    // on the left; the ages below.
    double opisy_lewe = 0;
    for (const TPodzialkaKwot& kwota : w.kwoty)
        opisy_lewe = std::max(opisy_lewe, pisak.szerokosc(napis(kwota.tekst), f));
    TPoleWykresu p{QRectF(obszar.left() + opisy_lewe + pisak.pt(5), obszar.top(), 0, 0), w};
    p.pole.setRight(obszar.right() - pisak.pt(8));
    double gora = obszar.top();
    if (z_legenda)
        gora +=
            rysuj_legende_decyzji(malarz, p.pole.topLeft(), p.pole.width(), skala, true, system) +
            pisak.pt(4);
    gora += pisak.pisz(napis(w.opis_osi_kwot), f, {obszar.left(), gora}, obszar.width(),
                       Qt::AlignLeft, OPISY);
    p.pole.setTop(gora + wiersz / 2);
    p.pole.setBottom(obszar.bottom() - 2 * wiersz - pisak.pt(3));
    if (p.pole.width() <= 0 || p.pole.height() <= 0)
        return;
    rysuj_kwoty(pisak, f, p, obszar.left(), opisy_lewe);
    rysuj_wieki(pisak, f, p);
    rysuj_linie(malarz, pisak, p);
}

} // namespace zorvan
