// The dialog "Według ustawy": the date the officer first joined the service, typed as DD.MM.RRRR
// (RRRR-MM-DD is read too), and for it the article of the pension law that gives the pension,
// one sentence on what that article counts and leaves out, the table of every further year (the
// rate and the net under the article, the art. 18e net and the threshold of the art. 18h choice)
// and the decision "Odejść czy zostać?" over that article's series, as the decision's own
// dialog shows it. Every text is the law view's model (zorvan/ustawa.h), as the printout's page
// shows it (zorvan/raport_qt/tabela_ustawy.h).
//
// A text that is not a date is said in the dialog, in red, and nothing else changes: the view of
// an earlier date goes, the window's boxes stay as they are.
//
// The controls carry object names for the tests and accessible names for a screen reader:
// "data_przyjecia", "pokaz_ustawe", "blad_daty", "przepis_ustawy", "objasnienie_przepisu",
// "widok_ustawy" (the tabs), "tabela_ustawy", "objasnienie_wyboru", and inside the decision's
// tab the names of the decision's dialog.
#pragma once

#include "zorvan/separatory.h"
#include "zorvan/ustawa.h"

#include <functional>
#include <string>

class QWidget;

namespace zorvan {

// Gives the view for the text typed as the date: throws EConvertError for a text that is not a
// date.
using TWidokUstawy = std::function<const TUstawa*(const std::string& data)>;

// Shows the dialog over `rodzic` with `data` in the date box, and the view for it unless it is
// empty; returns, when the user closes it, the date to remember: the last text whose view the
// dialog showed ("" once the user showed an empty box), `data` when none was shown.
std::string pokaz_ustawe(QWidget& rodzic, const std::string& data, const TWidokUstawy& widok,
                         const TSeparatory& separatory);

} // namespace zorvan
