// Reading a field's text as a single-precision number, twice: through the real StrToFloat and
// float storage, and through an independent exact conversion (the decimal value as a big
// rational, rounded to the nearest 64-bit significand with ties to even, then to the nearest
// float with ties to even).
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string_view>

namespace zorvan::weryfikacja {

enum class TRodzajOdczytu {
    liczba,        // a float
    nie_liczba,    // EConvertError
    przepelnienie, // EOverflow on storing in single precision
};

struct TOdczyt {
    TRodzajOdczytu rodzaj = TRodzajOdczytu::nie_liczba;
    std::uint32_t bity = 0; // the float's bits when rodzaj is liczba

    bool operator==(const TOdczyt&) const = default;
};

TOdczyt wzorcowy_odczyt(std::string_view tekst, const TSeparatory& sep);
TOdczyt faktyczny_odczyt(std::string_view tekst, const TSeparatory& sep);

} // namespace zorvan::weryfikacja
