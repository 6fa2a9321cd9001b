// The number services' public interface speaks long double, which holds every extended value
// exactly wherever it has at least the extended format's 64 significand and 15 exponent bits:
// the x87 format itself, and binary128 on aarch64 and WebAssembly. These convert at that
// boundary; into the extended format they round to nearest, ties to even (only a narrower
// long double, like MSVC's binary64, loses anything the other way).
#pragma once

#include "rozszerzona/rozszerzona.h"

namespace zorvan::detail {

#ifdef ZORVAN_ROZSZERZONA_X87
inline TRozszerzona z_long_double(long double v) {
    return TRozszerzona(v);
}
inline long double na_long_double(TRozszerzona v) {
    return v.surowa();
}
#else
TRozszerzona z_long_double(long double v);
long double na_long_double(TRozszerzona v);
#endif

} // namespace zorvan::detail
