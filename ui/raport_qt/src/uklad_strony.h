// What the printout's pages share: the designed sizes of their title, date, block headings and
// closing note, in points at scale 1, their greys, and the heading over a block.
#pragma once

#include "pisak.h"
#include "zorvan/raport_qt/rysuj_raport.h"

#include <QColor>
#include <QString>

#include <functional>

namespace zorvan {

inline constexpr double TYTUL_STRONY = 15;
inline constexpr double DATA_STRONY = 9;
inline constexpr double NAGLOWEK_BLOKU = 9.5;
inline constexpr double ZASTRZEZENIE_STRONY = 7;

inline const QColor SZARY_TEKST(0x50, 0x50, 0x50);
inline const QColor KRESKA(0xc8, 0xc8, 0xc8);
inline const QColor PASEK(0xf0, 0xf0, 0xf0);

// A block's title in bold over a rule across the width `w`; returns the height it takes, the
// gap under the rule included.
double naglowek_bloku(const TPisak& p, const QString& tytul, double x, double y, double w);

// A page laid out by `uloz` with a pen (drawing only when the pen does), which returns how far
// down it reached: the largest scale, in steps of 2.5 % down to NAJMNIEJSZA_SKALA, at which it
// fits `wysokosc_strony`, measured without drawing.
using TUlozStrone = std::function<double(const TPisak&)>;
TUkladRaportu dopasuj_skale(QPainter& malarz, double wysokosc_strony, const TUlozStrone& uloz);
// The same page then drawn at that scale, the painter's state kept around it.
TUkladRaportu rysuj_w_skali(QPainter& malarz, double wysokosc_strony, const TUlozStrone& uloz);

} // namespace zorvan
