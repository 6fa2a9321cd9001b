// Compares the real reading of a text (StrToFloat, then float storage) with the exact reference
// over a range of the generated corpus, optionally split over threads.
#pragma once

#include "wzorcowy_odczyt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan::weryfikacja {

struct TNiezgodnoscOdczytu {
    std::uint64_t indeks = 0;
    std::string tekst;
    TOdczyt wzorzec;
    TOdczyt faktyczny;
};

struct TWynikPorownaniaOdczytu {
    std::uint64_t sprawdzone = 0;
    std::uint64_t liczby = 0;        // texts the reference reads as a float
    std::uint64_t przepelnienia = 0; // texts the reference reads beyond the single range
    std::uint64_t odrzucone = 0;     // texts the reference rejects
    std::uint64_t dlugie = 0;        // texts with more than 19 digits
    // Mismatches: acceptance differs; or both accept and the float (or overflow) differs, for
    // texts of at most 19 digits and for longer ones.
    std::uint64_t rozne_przyjecie = 0;
    std::uint64_t rozne_krotkie = 0;
    std::uint64_t rozne_dlugie = 0;
    std::vector<TNiezgodnoscOdczytu> pierwsze;

    std::uint64_t niezgodne() const { return rozne_przyjecie + rozne_krotkie + rozne_dlugie; }
    void dolacz(TWynikPorownaniaOdczytu inny);
};

// Corpus texts od ... do_ - 1.
TWynikPorownaniaOdczytu porownaj_odczyt(std::uint64_t od, std::uint64_t do_,
                                        const TSeparatory& sep);

TWynikPorownaniaOdczytu porownaj_odczyt_rownolegle(std::uint64_t ile, const TSeparatory& sep,
                                                   unsigned watki);

} // namespace zorvan::weryfikacja
