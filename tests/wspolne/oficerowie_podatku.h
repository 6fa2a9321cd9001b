// The three officers of the tax rules with their figures under every set of rules
// (oficerowie_podatku.inc, which the page's tests read as well).
#pragma once

#include "zorvan/przepisy_podatkowe.h"

#include <array>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::testy {

// The sets of rules the table has a column for, in its order.
#define PRZEPISY_PODATKU(...) inline constexpr std::array KOLUMNY_PRZEPISOW = {__VA_ARGS__};
#define OFICER_PODATKU(...)
#include "oficerowie_podatku.inc"
#undef OFICER_PODATKU
#undef PRZEPISY_PODATKU

// One column per set of the calculation's table, in its order: a further set needs its column.
consteval bool kolumna_dla_kazdych_przepisow() {
    if (KOLUMNY_PRZEPISOW.size() != LICZBA_PRZEPISOW_PODATKOWYCH)
        return false;
    for (std::size_t i = 0; i < KOLUMNY_PRZEPISOW.size(); ++i)
        if (std::string_view(KOLUMNY_PRZEPISOW[i]) != PRZEPISY_PODATKOWE[i].nazwa)
            return false;
    return true;
}
static_assert(kolumna_dla_kazdych_przepisow(),
              "oficerowie_podatku.inc has a column for every set of tax rules, in their order");

// An officer's figures under one set of rules.
struct TKwotyPodatku {
    const char* kasa_chorych;
    const char* podatek;
    const char* netto;
};

struct TOficerPodatku {
    const char* nazwa;
    const char* wejscia; // FIELD=TEXT, separated by blanks
    const char* brutto;  // the same under every set: the pension's rules do not change
    // For each set in the table's order: health contribution, tax, net.
    std::array<const char*, 3 * LICZBA_PRZEPISOW_PODATKOWYCH> kwoty;

    TKwotyPodatku pod(TPrzepisyPodatkowe przepisy) const {
        const std::size_t i = 3 * static_cast<std::size_t>(przepisy);
        return {kwoty[i], kwoty[i + 1], kwoty[i + 2]};
    }

    // The inputs as zorvan-calc's arguments.
    std::vector<std::string> argumenty() const {
        std::vector<std::string> w;
        std::istringstream tekst(wejscia);
        for (std::string a; tekst >> a;)
            w.push_back(a);
        return w;
    }
};

#define PRZEPISY_PODATKU(...)
#define OFICER_PODATKU(nazwa, wejscia, brutto, ...)                                                \
    TOficerPodatku{nazwa, wejscia, brutto, {{__VA_ARGS__}}},
inline constexpr std::array OFICEROWIE_PODATKU = {
#include "oficerowie_podatku.inc"
};
#undef OFICER_PODATKU
#undef PRZEPISY_PODATKU

// Every row has its three figures under every set.
consteval bool wiersze_pelne() {
    for (const TOficerPodatku& o : OFICEROWIE_PODATKU)
        for (const char* kwota : o.kwoty)
            if (kwota == nullptr)
                return false;
    return true;
}
static_assert(wiersze_pelne(), "every officer has a health contribution, tax and net per set");

} // namespace zorvan::testy
