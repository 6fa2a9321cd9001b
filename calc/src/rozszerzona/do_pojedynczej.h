// Storing an extended step's value in single precision, as every numbered step of the formula
// and every reading of a field does.
#pragma once

#include "rozszerzona/rozszerzona.h"
#include "zorvan/bledy.h"

namespace zorvan::detail {

// Rounds to nearest with ties to even; throws EOverflow when the value rounds beyond the single
// range. Underflow gives zero or a tiny value.
inline float do_pojedynczej(TRozszerzona wartosc) {
    const float f = wartosc.na_float();
    if (f - f != 0.0f) [[unlikely]] // only an infinity (or NaN) fails this
        throw EOverflow();
    return f;
}

} // namespace zorvan::detail
