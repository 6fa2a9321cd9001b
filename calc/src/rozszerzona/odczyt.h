// Reading a text as an extended number in the calculation's own type: what StrToFloat does,
// without passing through long double.
#pragma once

#include "rozszerzona/rozszerzona.h"
#include "zorvan/separatory.h"

#include <string_view>

namespace zorvan::detail {

// false when the text is not a number (also beyond the extended range).
bool odczytaj_rozszerzona(std::string_view tekst, const TSeparatory& separatory,
                          TRozszerzona& wynik);

} // namespace zorvan::detail
