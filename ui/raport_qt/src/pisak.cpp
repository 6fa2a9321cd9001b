#include "pisak.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

namespace zorvan {

TPisak::TPisak(QPainter& malarz, double skala, bool rysuje)
    : malarz_(malarz), skala_(skala), rysuje_(rysuje),
      piksele_na_punkt_(malarz.device()->logicalDpiY() / 72.0) {}

QFont TPisak::czcionka(double punkty, TKroj kroj) const {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(punkty * skala_);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setWeight(kroj == TKroj::pogrubiony ? QFont::Bold : QFont::Normal);
    f.setItalic(kroj == TKroj::pochylony);
    return f;
}

double TPisak::wysokosc_wiersza(const QFont& czcionka) const {
    return QFontMetricsF(czcionka, malarz_.device()).height();
}

double TPisak::wydluzenie_gorne(const QFont& czcionka) const {
    return QFontMetricsF(czcionka, malarz_.device()).ascent();
}

double TPisak::szerokosc(const QString& tekst, const QFont& czcionka) const {
    return QFontMetricsF(czcionka, malarz_.device()).horizontalAdvance(tekst);
}

double TPisak::pisz(const QString& tekst, const QFont& czcionka, QPointF lewy_gorny,
                    double szerokosc, Qt::Alignment wyrownanie, QColor kolor) const {
    QTextLayout uklad(tekst, czcionka, malarz_.device());
    QTextOption opcja(wyrownanie);
    opcja.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    uklad.setTextOption(opcja);
    double wysokosc = 0;
    uklad.beginLayout();
    for (QTextLine wiersz = uklad.createLine(); wiersz.isValid(); wiersz = uklad.createLine()) {
        wiersz.setLineWidth(szerokosc);
        wiersz.setPosition(QPointF(0, wysokosc));
        wysokosc += wiersz.height();
    }
    uklad.endLayout();
    if (rysuje_) {
        malarz_.setPen(kolor);
        uklad.draw(&malarz_, lewy_gorny);
    }
    return wysokosc;
}

void TPisak::linia(QPointF od, QPointF do_, double grubosc, QColor kolor) const {
    if (!rysuje_)
        return;
    // Square caps would run half the width past the ends, into the margins.
    malarz_.setPen(QPen(kolor, pt(grubosc), Qt::SolidLine, Qt::FlatCap));
    malarz_.drawLine(od, do_);
}

void TPisak::wypelnij(const QRectF& prostokat, QColor kolor) const {
    if (rysuje_)
        malarz_.fillRect(prostokat, kolor);
}

QString napis(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace zorvan
