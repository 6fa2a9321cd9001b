// The three officers of the tax rules with their figures (oficerowie_podatku.inc, which the
// page's tests read as well).
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace zorvan::testy {

struct TOficerPodatku {
    const char* nazwa;
    const char* wejscia; // FIELD=TEXT, separated by blanks
    const char* brutto;
    const char* kasa_chorych;
    const char* podatek_2009;
    const char* netto_2009;
    const char* podatek_2026;
    const char* netto_2026;

    // The inputs as zorvan-calc's arguments.
    std::vector<std::string> argumenty() const {
        std::vector<std::string> w;
        std::istringstream tekst(wejscia);
        for (std::string a; tekst >> a;)
            w.push_back(a);
        return w;
    }
};

inline constexpr std::array OFICEROWIE_PODATKU = {
#define OFICER_PODATKU(...) TOficerPodatku{__VA_ARGS__},
#include "oficerowie_podatku.inc"
#undef OFICER_PODATKU
};

} // namespace zorvan::testy
