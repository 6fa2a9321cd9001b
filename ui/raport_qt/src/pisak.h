// The report's pen: its fonts at the page's scale, lengths in points turned into the device's
// pixels, and texts laid out in a width, measured and, unless the page is only being measured,
// drawn. Measuring and drawing share one layout, so a text takes exactly the room it was given.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace zorvan {

enum class TKroj { zwykly, pogrubiony, pochylony };

class TPisak {
public:
    // `skala` multiplies every size; with `rysuje` false nothing reaches the device.
    TPisak(QPainter& malarz, double skala, bool rysuje);

    QPainter& malarz() const { return malarz_; }
    bool rysuje() const { return rysuje_; }
    double skala() const { return skala_; }

    // A length of `punkty` points at the page's scale, in the device's pixels.
    double pt(double punkty) const { return punkty * skala_ * piksele_na_punkt_; }

    // Liberation Sans at `punkty` points times the scale. No hinting: the text is as wide on a
    // 1200 dpi PDF as on a 96 dpi picture of the page.
    QFont czcionka(double punkty, TKroj kroj = TKroj::zwykly) const;

    // The height of one line of text.
    double wysokosc_wiersza(const QFont& czcionka) const;

    // How far a line's baseline lies below its top.
    double wydluzenie_gorne(const QFont& czcionka) const;

    // The width of `tekst` on one line.
    double szerokosc(const QString& tekst, const QFont& czcionka) const;

    // Lays `tekst` out in lines of at most `szerokosc` pixels, breaking between words (inside a
    // word only when it is longer than a line), draws it with its top left at `lewy_gorny` and
    // returns its height.
    double pisz(const QString& tekst, const QFont& czcionka, QPointF lewy_gorny, double szerokosc,
                Qt::Alignment wyrownanie = Qt::AlignLeft, QColor kolor = Qt::black) const;

    // A line `grubosc` points thick, and a filled rectangle.
    void linia(QPointF od, QPointF do_, double grubosc, QColor kolor) const;
    void wypelnij(const QRectF& prostokat, QColor kolor) const;

private:
    QPainter& malarz_;
    double skala_;
    bool rysuje_;
    double piksele_na_punkt_;
};

// Qt's text from UTF-8.
QString napis(const std::string& utf8);

} // namespace zorvan
