// The printout's second page, "Odejść czy zostać?": for each system the short answer, the table
// of every further year, the horizons with their best k and the chart of the pension drawn in
// total; under them the one sentence of what the comparison leaves out. The texts are those of
// the window's dialog (tabela_decyzji.h).
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/raport_qt/rysuj_raport.h"
#include "zorvan/separatory.h"

#include <QRectF>

#include <string>

class QPainter;

namespace zorvan {

// Draws the page into the area `strona` of the painter's device, in the device's pixels, dated
// `data` as the first page is. As rysuj_raport does, it takes the largest size at which it fits,
// down to NAJMNIEJSZA_SKALA.
TUkladRaportu rysuj_decyzje(QPainter& malarz, const QRectF& strona, const TDecyzja& decyzja,
                            const TSeparatory& separatory, const std::string& data);

} // namespace zorvan
