// Generated officers for comparing zorvan-calc's batch output across machines: the sixteen
// input texts of one CSV row, realistic or extreme, some built where the extended steps' last
// bit decides a stored float.
#pragma once

#include "losowe.h"
#include "zorvan/pola_formularza.h"

#include <array>
#include <string>

namespace zorvan::testy {

// The sixteen input texts of one officer; the result texts stay empty.
using TOficer = TPolaFormularza;

// One officer; `dziesietny` is the decimal separator the texts are written with.
TOficer oficer(TLosowe& los, char dziesietny);

} // namespace zorvan::testy
