// A second, independent FloatToStrF(ffNumber, 7, 2) for single-precision values, written with
// integer arithmetic only: the binary value m * 2^e is scaled and divided exactly in 128 bits,
// rounded half away from zero at the second decimal or at the seventh significant digit
// (whichever lies further left), and laid out by the fixed or the general form.
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string>

namespace zorvan::weryfikacja {

// The text for the float whose bits are `bity`; NaN and infinities are not handled (the caller
// skips exponent field 255).
std::string wzorcowy_format(std::uint32_t bity, const TSeparatory& sep);

// Whether the bits encode NaN or an infinity.
constexpr bool nie_liczba(std::uint32_t bity) {
    return (bity & 0x7F800000u) == 0x7F800000u;
}

} // namespace zorvan::weryfikacja
