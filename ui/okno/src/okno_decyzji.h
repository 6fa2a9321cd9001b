// The dialog "Odejść czy zostać?": the decision over the last run with results, one tab per
// system with its short answer, the table of every further year, the horizons with their best k
// and the chart of the pension drawn in total; under the tabs the one sentence of what the
// comparison leaves out. Every text is the decision model's, as the printout's second page shows
// it (zorvan/raport_qt/tabela_decyzji.h).
//
// The controls carry object names for the tests and accessible names for a screen reader:
// "odpowiedz_stary", "lata_stary", "horyzonty_stary", "wykres_stary" (and so for "nowy"),
// "zastrzezenie".
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/separatory.h"

class QWidget;

namespace zorvan {

// Shows the dialog over `rodzic` and returns when the user closes it.
void pokaz_decyzje(QWidget& rodzic, const TDecyzja& decyzja, const TSeparatory& separatory);

} // namespace zorvan
