// Compares the real FloatToStrF(ffNumber, 7, 2) with the reference on single-precision bit
// patterns, optionally split over threads.
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan::weryfikacja {

struct TNiezgodnoscFormatu {
    std::uint32_t bity = 0;
    std::string wzorzec;   // the reference's text
    std::string faktyczny; // FloatToStrF's text
};

struct TWynikPorownaniaFormatu {
    std::uint64_t sprawdzone = 0; // patterns compared (NaN and infinities not counted)
    std::uint64_t niezgodne = 0;
    std::vector<TNiezgodnoscFormatu> pierwsze; // the first few, by bit pattern

    void dolacz(TWynikPorownaniaFormatu inny); // keeps the first few mismatches
};

inline constexpr std::size_t ZAPAMIETANE_NIEZGODNOSCI = 10;

// Patterns od, od + krok, ... below do_ (up to 2^32).
TWynikPorownaniaFormatu porownaj_format(std::uint64_t od, std::uint64_t do_, std::uint64_t krok,
                                        const TSeparatory& sep);

// The same for a list of patterns.
TWynikPorownaniaFormatu porownaj_format(const std::vector<std::uint32_t>& wzorce,
                                        const TSeparatory& sep);

// Every pattern below do_, split into interleaved blocks over `watki` threads.
TWynikPorownaniaFormatu porownaj_format_rownolegle(std::uint64_t do_, const TSeparatory& sep,
                                                   unsigned watki);

} // namespace zorvan::weryfikacja
