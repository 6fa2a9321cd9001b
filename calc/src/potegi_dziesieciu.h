// Powers of ten that the extended format holds exactly: 10^0 ... 10^27 (5^27 < 2^64).
#pragma once

#include <array>

namespace zorvan::detail {

inline constexpr int NAJWIEKSZA_DOKLADNA_POTEGA = 27;

inline constexpr std::array<long double, NAJWIEKSZA_DOKLADNA_POTEGA + 1> POTEGI_DZIESIECIU = [] {
    std::array<long double, NAJWIEKSZA_DOKLADNA_POTEGA + 1> t{};
    long double p = 1.0L;
    for (auto& x : t) {
        x = p;
        p *= 10.0L;
    }
    return t;
}();

} // namespace zorvan::detail
