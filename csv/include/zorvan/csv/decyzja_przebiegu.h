// The decision that --decyzja adds to a run: "Odejść czy zostać?" for both systems, as the
// decision model names and writes it.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"

#include <array>
#include <string>

namespace zorvan::csv {

using TTekstyDecyzji = std::array<std::string, LICZBA_POL_DECYZJI>;

// The 60 texts in NAZWY_POL_DECYZJI's order for the run that has just left `pola` and ended as
// `koniec`. After a warning or an error every text is empty, so that a script always gets the
// same names in the same places.
TTekstyDecyzji decyzja_przebiegu(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                 const TSeparatory& separatory);

} // namespace zorvan::csv
