// The report of one calculation drawn on one page: the heading with the date and the rules, the
// sixteen inputs, today's breakdown under both systems with each rule in words, the twenty-year
// table, a line chart of the net pension under both systems and the closing note.
//
// Every text comes from the report model as it is; the page only arranges them. The only texts of
// its own are the headings of the table and the chart and the chart's legend and scale.
#pragma once

#include "zorvan/raport.h"
#include "zorvan/separatory.h"

#include <QRectF>

class QPainter;

namespace zorvan {

// How the page came out.
struct TUkladRaportu {
    // The factor every font size and spacing was multiplied by, 1 for the designed sizes: a long
    // report is drawn smaller rather than cut.
    double skala = 1;
    // Everything stood inside the page at that size.
    bool miesci_sie = false;
    // How far down the page the content reached, in the device's pixels from the page's top.
    double wysokosc = 0;
};

// The smallest factor the page shrinks its sizes to: 8-point text then prints at 5.6 points.
inline constexpr double NAJMNIEJSZA_SKALA = 0.7;

// Draws `raport` into the area `strona` of the painter's device, in the device's pixels; the
// device's resolution turns the designed point sizes into pixels. `separatory` format the
// chart's scale. The largest size at which everything fits is chosen; when nothing down to
// NAJMNIEJSZA_SKALA fits, the page is drawn at that size and says so.
TUkladRaportu rysuj_raport(QPainter& malarz, const QRectF& strona, const TRaport& raport,
                           const TSeparatory& separatory);

} // namespace zorvan
