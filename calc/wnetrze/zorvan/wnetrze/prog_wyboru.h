// The threshold of the art. 18h choice: by how many percent the average pay of ten years would
// have to exceed the base of art. 15 or 15a for art. 18e to give the same gross pension, from
// the two rates as stored. Internal to the calculation, for the law view and its tests.
//
//   prog_wyboru(72.87f, 61.0f)     → 195    (19,46… % → "19,5")
//   prog_wyboru(62.53125f, 62.5f)  → 1      (exactly 0,05 % → away from zero → "0,1")
//   prog_wyboru(62.46875f, 62.5f)  → -1     ("-0,1")
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string>

namespace zorvan {

// (wlasna / w18e − 1) · 100, exact, rounded half away from zero, in tenths of a percent, for an
// own rate above -128 (it is at most 80). Art. 18e's rate is at least 60 wherever the choice
// applies.
std::int64_t prog_wyboru(float wysluga_wlasna, float wysluga_18e);

// Tenths as the view writes them, with the run's decimal separator and no grouping (the
// threshold stays within -100 and a few hundred percent): 195 → "19,5", -30 → "-3,0", 0 → "0,0".
void wpisz_prog(std::string& tekst, std::int64_t dziesiate, const TSeparatory& sep);

// The threshold's text for any own rate: prog_wyboru's, written by wpisz_prog, above -128, and
// below that (only absurd negative periods of service, which pass the checks, give one) the same
// rule carried out on integers of any size, whose tenths may need far more than 64 bits:
//   wpisz_prog_wyboru(t, -128.0f, 60.0f, sep)  → "-313,3"
//   wpisz_prog_wyboru(t, -1e10f, 60.0f, sep)   → "-16666666766,7"
void wpisz_prog_wyboru(std::string& tekst, float wysluga_wlasna, float wysluga_18e,
                       const TSeparatory& sep);

} // namespace zorvan
