// An expected value of the number services written as a long double literal.
#pragma once

#include <cmath>

namespace zorvan::testy {

// A literal as the extended format holds it: rounded to a 64-bit significand, ties to even.
// Where long double is that format (x87) this changes nothing; where it is binary128 (aarch64)
// the literal carries 113 bits, which StrToFloat's extended result does not have.
inline long double rozszerzona(long double x) {
    if (x == 0 || !std::isfinite(x))
        return x;
    int e = 0;
    const long double znaczaca = std::ldexp(std::frexp(x, &e), 64);
    return std::ldexp(std::nearbyint(znaczaca), e - 64);
}

} // namespace zorvan::testy
