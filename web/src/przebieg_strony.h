// One press of START on the page, from the texts of its input boxes to the texts of its result
// boxes and of its error box.
#pragma once

#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"

#include <optional>
#include <string>

namespace zorvan::web {

struct TWynikStrony {
    TPolaFormularza pola; // the results as the run left them
    // How the run ended without an error: with results (which have a report) or a warning.
    TStanObliczen stan = TStanObliczen::ostrzezenie;
    std::optional<std::string> blad; // the error box's text when the run ended with an error
};

// Runs the calculation on `pola` (its sixteen inputs as typed) with the browser's separators.
// An error of the run is not thrown on: it becomes the text of the error box, and the results
// stay as the run left them, as in the window.
TWynikStrony przelicz_strone(TPolaFormularza pola, const TSeparatory& separatory);

} // namespace zorvan::web
