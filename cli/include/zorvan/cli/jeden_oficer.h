// The single mode of the command line: one officer's texts from FIELD=TEXT, the 47 result lines.
#pragma once

#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan::cli {

struct TWynikJednegoOficera {
    // "FIELD\tTEXT\n" for each result field, in clearing order, then with `szczegoly`
    // "NAME\tTEXT\n" for each name of NAZWY_SZCZEGOLOW, then with `decyzja` for each name of
    // NAZWY_POL_DECYZJI (empty texts after a warning or an error), then with `ustawa` for each
    // name of NAZWY_POL_USTAWY and, with `decyzja` as well, of NAZWY_POL_DECYZJI_USTAWY
    std::string wiersze;
    std::optional<std::string> blad; // the error text, when the run ended with an error
};

// Runs the calculation with the given input texts (position of the input field, text); every
// other input holds "0". A text that is not UTF-8 is not run: the results stay empty. The tax
// follows `przepisy`. With `ustawa` the date of joining (empty when not given) is read before the
// checks: a wrong one is the run's error, a text that is not UTF-8 is not run.
TWynikJednegoOficera oblicz_jednego_oficera(
    const std::vector<std::pair<std::size_t, std::string>>& teksty, const TSeparatory& separatory,
    bool szczegoly = false, TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE,
    bool decyzja = false, bool ustawa = false, std::string_view data_przyjecia = {});

} // namespace zorvan::cli
