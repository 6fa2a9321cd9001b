// The chart of the decision "Odejść czy zostać?" for one system, as the model lays it out
// (TWykresDecyzji): for each way of leaving the model names (the earliest, the best counted to
// 80, the highest pension), how much more it has drawn in total than the earliest leaving, against
// the officer's age. Each line starts at zero, falls while serving on, rises after leaving and
// crosses the zero line at its break-even, where the chart marks it. The horizons of 75, 80, 85
// and 90 years stand as darker vertical lines. Colours and dashes come from
// zorvan/paleta_decyzji.h, as the page's do.
//
// Drawn with QPainter on any device, the dialog's widget and the printed page alike.
#pragma once

#include "zorvan/decyzja.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace zorvan {

// Draws the chart of `system` with its scales, and its legend on top unless `z_legenda` is
// false, inside `obszar` (the device's pixels); `skala` multiplies the designed point sizes.
void rysuj_wykres_decyzji(QPainter& malarz, const QRectF& obszar, double skala,
                          const TDecyzjaSystemu& system, bool z_legenda = true);

// The chart's legend on its own, `szerokosc` wide from `lewy_gorny`: a piece of each line and the
// model's words for it, which may take two lines. Returns its height; draws it only
// when `rysuje`.
double rysuj_legende_decyzji(QPainter& malarz, QPointF lewy_gorny, double szerokosc, double skala,
                             bool rysuje, const TDecyzjaSystemu& system);

} // namespace zorvan
