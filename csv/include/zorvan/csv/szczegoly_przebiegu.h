// The breakdown that --szczegoly adds to a run: today's scenario under both systems, as the
// report model names and formats it.
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"
#include "zorvan/separatory.h"

#include <array>
#include <string>

namespace zorvan::csv {

using TSzczegoly = std::array<std::string, LICZBA_SZCZEGOLOW>;

// The 55 texts in NAZWY_SZCZEGOLOW's order for the inputs of `pola`, whose run has already ended
// without an error. A run that ended with a warning computed no scenario: every text is empty,
// as after an error, so that a script always gets the same names in the same places.
TSzczegoly szczegoly_przebiegu(const TPolaFormularza& pola, const TSeparatory& separatory,
                               TPrzepisyPodatkowe przepisy);

} // namespace zorvan::csv
