// Exact constants for either extended type, given by their bits.
#pragma once

#include <cstdint>

namespace zorvan::detail {

// m * 2^k, exact while it stays in the normal range: only powers of two multiply it.
template <class T> constexpr T razy_potega_dwojki(std::uint64_t m, int k) {
    T p(m);
    const T dwa(k < 0 ? 0.5 : 2.0);
    for (int i = k < 0 ? -k : k; i > 0; --i)
        p = p * dwa;
    return p;
}

} // namespace zorvan::detail
