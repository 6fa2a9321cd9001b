// One officer's run with its error caught, as both modes of the command line use it, so that a
// single run and a CSV row with the same texts leave the same results and the same error text.
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"

#include <optional>
#include <string>

namespace zorvan::cli {

// Runs the calculation on `pola`. Returns nothing when the run ended normally (with results or
// with a warning), else the text the window's error box would show. The result fields keep
// what the run wrote before the error.
std::optional<std::string> wykonaj_lapiac_blad(TPolaFormularza& pola,
                                               const TSeparatory& separatory);

// The text for an input that holds bytes that are not UTF-8; such a text is never run.
std::string blad_utf8(std::string_view nazwa_pola);

} // namespace zorvan::cli
