// A generated corpus of number texts for the parser comparison. Text number i is the same on
// every run and every machine, so a range of indices can be split over threads and a mismatch
// can be reproduced from its index alone.
//
// The texts cover every form of the accepted syntax (blanks, sign, digits before and after the
// separator, exponent with and without sign, leading zeros), 1 to 25 digits, exponents around
// the single and the extended limits and around the exponent's 500 cut-off, values at and next
// to every limit of the checks, exact midpoints between neighbouring floats and texts broken by
// one foreign character.
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string>

namespace zorvan::weryfikacja {

std::string tekst_z_korpusu(std::uint64_t indeks, const TSeparatory& sep);

// How many digits the text's number has before the exponent (0 for texts without).
int liczba_cyfr(const std::string& tekst);

} // namespace zorvan::weryfikacja
