// The powers of ten the number services scale by: 10^0 ... 10^N in the type they compute in,
// each exact. Reading multiplies in the extended format, which holds 10^27 exactly (5^27 < 2^64);
// formatting cuts its 18 digits with 64-bit integers, which hold up to 10^19.
#pragma once

#include "rozszerzona/rozszerzona.h"

#include <array>
#include <cstdint>

namespace zorvan::detail {

// The largest k for which 10^k is exact in T.
template <class T> inline constexpr int NAJWIEKSZA_DOKLADNA_POTEGA = 0;
template <> inline constexpr int NAJWIEKSZA_DOKLADNA_POTEGA<TRozszerzona> = 27;
template <> inline constexpr int NAJWIEKSZA_DOKLADNA_POTEGA<std::uint64_t> = 19;

template <class T>
inline constexpr std::array<T, NAJWIEKSZA_DOKLADNA_POTEGA<T> + 1> POTEGI_DZIESIECIU = [] {
    std::array<T, NAJWIEKSZA_DOKLADNA_POTEGA<T> + 1> t{};
    T p(1);
    for (auto& x : t) {
        x = p;
        p = p * T(10);
    }
    return t;
}();

} // namespace zorvan::detail
