// The chart of one system's decision, in the model's units.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/separatory.h"

namespace zorvan::detail {

// The age axis's end: the last horizon, or a year past today for an officer older than that, so
// that the axis always has a length.
int koniec_osi_wieku(int wiek_dzis);

// The chart of `d` (complete but for its chart; amounts in it) for an officer of `wiek_dzis`
// months today.
TWykresDecyzji zbuduj_wykres(const TDecyzjaSystemu& d, int wiek_dzis, const TSeparatory& sep);

} // namespace zorvan::detail
