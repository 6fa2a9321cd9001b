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

#include <QStringList>

#include <vector>

class QTableWidget;
class QWidget;

namespace zorvan {

// A table of texts under `naglowki` (a long heading on two lines), read-only, a row selected
// whole; the columns of `do_prawej` hold figures and stand to the right, the rows of
// `wyroznione` have the green of the best k.
QTableWidget* tabela_tekstow(const QStringList& naglowki, const std::vector<QStringList>& wiersze,
                             const std::vector<bool>& do_prawej,
                             const std::vector<bool>& wyroznione, QWidget* rodzic);

// The decision as the dialog shows it, for a dialog of its own or a part of another: the tabs of
// its systems and the sentence of what it leaves out. The widget reads `decyzja` and
// `separatory` while it lives.
QWidget* widok_decyzji(const TDecyzja& decyzja, const TSeparatory& separatory, QWidget* rodzic);

// Shows the dialog over `rodzic` and returns when the user closes it.
void pokaz_decyzje(QWidget& rodzic, const TDecyzja& decyzja, const TSeparatory& separatory);

} // namespace zorvan
