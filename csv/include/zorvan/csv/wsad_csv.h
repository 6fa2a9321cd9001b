// The batch mode of the command line: one run of the calculation per CSV row, results written
// as CSV.
#pragma once

#include "zorvan/separatory.h"

#include <cstdio>
#include <string>

namespace zorvan::csv {

enum class TStanWsadu {
    bez_bledow,        // every row ran to its end (results or a warning)
    bledy_w_wierszach, // at least one row reports an error in its `blad` column
    przerwany,         // a bad header, or the input could not be read or the output written
};

struct TWynikWsadu {
    TStanWsadu stan = TStanWsadu::bez_bledow;
    std::string komunikat;   // for przerwany: what went wrong
    std::size_t wiersze = 0; // rows written after the header
};

// Reads the CSV from `wejscie` (a header naming input fields, then one row per officer) and
// writes to `wyjscie` a header of the 47 result fields and `blad`, then one row per input row.
// With `szczegoly` the names of NAZWY_SZCZEGOLOW follow `blad`, so that no column a script
// already reads moves; their texts are empty in a row with a warning or an error.
TWynikWsadu oblicz_wsad_csv(std::FILE* wejscie, std::FILE* wyjscie, const TSeparatory& separatory,
                            const std::string& separator_csv, bool szczegoly = false);

} // namespace zorvan::csv
