// The printout's page "Według ustawy": the article the date of joining puts the officer under,
// the one sentence on what it counts and leaves out, the table of every further year with the
// art. 18h choice, and the decision "Odejść czy zostać?" over the article's series as the
// decision's page draws a system. The texts are those of the window's dialog (tabela_ustawy.h).
#pragma once

#include "zorvan/raport_qt/rysuj_raport.h"
#include "zorvan/separatory.h"
#include "zorvan/ustawa.h"

#include <QRectF>

#include <string>

class QPainter;

namespace zorvan {

// Draws the page of `ustawa`, which has a date, into the area `strona` of the painter's device,
// in the device's pixels, dated `data` as the first page is. As rysuj_raport does, it takes the
// largest size at which it fits, down to NAJMNIEJSZA_SKALA.
TUkladRaportu rysuj_ustawe(QPainter& malarz, const QRectF& strona, const TUstawa& ustawa,
                           const TSeparatory& separatory, const std::string& data);

} // namespace zorvan
