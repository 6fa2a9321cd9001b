// Generated officers for comparing zorvan-calc's batch output across machines: the sixteen
// input texts of one CSV row, realistic or extreme, some built where the extended steps' last
// bit decides a stored float.
#pragma once

#include "losowe.h"

#include <array>
#include <string>

namespace zorvan::testy {

using TOficer = std::array<std::string, 16>; // in the order of the input fields

// One officer; `dziesietny` is the decimal separator the texts are written with.
TOficer oficer(TLosowe& los, char dziesietny);

} // namespace zorvan::testy
