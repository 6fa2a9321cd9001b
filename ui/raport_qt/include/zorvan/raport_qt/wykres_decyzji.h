// The chart of the decision "Odejść czy zostać?" for one system: the pension drawn in total
// against the officer's age, one straight line for each way of leaving the model names (now, the
// best counted to 80, the highest pension). A line starts at zero at the age of leaving and grows
// by that pension every month, so a later, higher line crosses an earlier one at the age the
// later leaving pays back what it did not draw meanwhile: there the chart marks the break-even
// the model worked out. The horizons of 75, 80, 85 and 90 years stand as vertical lines.
//
// Drawn with QPainter on any device, the dialog's widget and the printed page alike.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/separatory.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace zorvan {

// Draws the chart of `system`, one of `decyzja`'s, with its scales, and its legend on top unless
// `z_legenda` is false, inside `obszar` (the device's pixels); `skala` multiplies the designed
// point sizes. Amounts on the scale are written with `separatory`, in whole złoty.
void rysuj_wykres_decyzji(QPainter& malarz, const QRectF& obszar, double skala,
                          const TDecyzja& decyzja, const TDecyzjaSystemu& system,
                          const TSeparatory& separatory, bool z_legenda = true);

// The chart's legend on its own, `szerokosc` wide from `lewy_gorny`: a piece of each line and its
// description (tabela_decyzji.h), which may take two lines. Returns its height; draws it only
// when `rysuje`.
double rysuj_legende_decyzji(QPainter& malarz, QPointF lewy_gorny, double szerokosc, double skala,
                             bool rysuje, const TDecyzjaSystemu& system);

} // namespace zorvan
