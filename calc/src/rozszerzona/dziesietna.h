// A decimal number of any length, rounded once to the extended format (ties to even), with
// the extended range: beyond it infinite, below it subnormal or zero. The C library's strtold
// does this only where long double is the extended format itself; this works everywhere.
#pragma once

#include "rozszerzona/pola_rozszerzonej.h"

#include <cstdint>
#include <string_view>

namespace zorvan::detail {

// The non-negative value of the digits of `calkowite` followed by those of `ulamek`, read as one
// integer, times 10^wykladnik. Only the characters '0' to '9'.
TPolaRozszerzonej dziesietna_na_rozszerzona(std::string_view calkowite, std::string_view ulamek,
                                            std::int64_t wykladnik);

} // namespace zorvan::detail
