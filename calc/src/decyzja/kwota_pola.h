// A net pension field read back as the run wrote it: an amount in grosze, "BRAK", or a text
// that is not an amount in the plain form (the exponent form of 10 000 000 and more).
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string_view>

namespace zorvan::detail {

enum class TRodzajKwoty { kwota, brak, poza_zakresem };

struct TKwotaPola {
    TRodzajKwoty rodzaj = TRodzajKwoty::brak;
    std::int64_t grosze = 0; // for TRodzajKwoty::kwota
};

// The field's text read back exactly, with the run's separators: "4 114,69" → 411 469,
// "-0,05" → -5, "BRAK" → brak, "1,234568E7" → poza_zakresem. Any text that is neither "BRAK"
// nor an optional minus, digits grouped as the run groups them, the decimal separator and two
// decimals is poza_zakresem: it cannot be compared. (tests/calc/przyklady_naglowkow_test.cpp
// checks the examples.)
TKwotaPola odczytaj_kwote_pola(std::string_view tekst, const TSeparatory& sep);

} // namespace zorvan::detail
