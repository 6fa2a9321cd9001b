// The software extended arithmetic compared with the x87 unit, operation by operation, on
// operands drawn from a seed: sample i of a run depends only on the seed and i.
#pragma once

#include "operandy.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan::testy {

struct TWynikPorownania {
    std::uint64_t proby = 0;
    std::uint64_t rozne = 0;
    std::string pierwsza_roznica; // the first mismatch: sample index, operands, both results
};

// Samples [od, od + ile) of the operation's stream for `ziarno`.
TWynikPorownania porownaj_dzialanie(TDzialanie d, std::uint64_t ziarno, std::uint64_t od,
                                    std::uint64_t ile);

std::string_view nazwa(TDzialanie d);

} // namespace zorvan::testy
