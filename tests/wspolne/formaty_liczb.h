// The number formats the tests and the benchmarks run under, each named by its two characters:
// the decimal separator, then the thousands separator. Polish is written three ways: with a
// blank as a user types it, with U+00A0 as browsers and Windows group it, and with U+202F as
// glibc's pl_PL locale does.
#pragma once

#include "zorvan/separatory.h"

#include <string>

namespace zorvan::testy {

inline const std::string NBSP = "\u00A0";       // no-break space
inline const std::string WASKA_NBSP = "\u202F"; // narrow no-break space

inline const TSeparatory PRZECINEK_SPACJA{",", " "};
inline const TSeparatory PRZECINEK_NBSP{",", NBSP};
inline const TSeparatory PRZECINEK_WASKA_NBSP{",", WASKA_NBSP};
inline const TSeparatory PRZECINEK_BEZ_GRUP{",", ""};
inline const TSeparatory KROPKA_PRZECINEK{".", ","};

} // namespace zorvan::testy
