// The decision's example worked by hand, its inputs and named texts (przyklad_decyzji.inc, which
// the page's tests read as well).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan::testy {

using TParaPrzykladu = std::pair<std::string_view, std::string_view>;

inline constexpr std::array WEJSCIA_PRZYKLADU_DECYZJI = {
#define WEJSCIE_PRZYKLADU(pole, tekst) TParaPrzykladu{pole, tekst},
#define TEKST_PRZYKLADU(nazwa, tekst)
#include "przyklad_decyzji.inc"
#undef WEJSCIE_PRZYKLADU
#undef TEKST_PRZYKLADU
};

inline constexpr std::array TEKSTY_PRZYKLADU_DECYZJI = {
#define WEJSCIE_PRZYKLADU(pole, tekst)
#define TEKST_PRZYKLADU(nazwa, tekst) TParaPrzykladu{nazwa, tekst},
#include "przyklad_decyzji.inc"
#undef WEJSCIE_PRZYKLADU
#undef TEKST_PRZYKLADU
};

// The inputs as zorvan-calc's arguments, FIELD=TEXT.
inline std::vector<std::string> argumenty_przykladu_decyzji() {
    std::vector<std::string> a;
    for (const auto& [pole, tekst] : WEJSCIA_PRZYKLADU_DECYZJI)
        a.push_back(std::string(pole) + "=" + std::string(tekst));
    return a;
}

// A named text with its thousands written with `tysiecy` instead of the table's blank.
inline std::string z_separatorem_tysiecy(std::string_view tekst, std::string_view tysiecy) {
    std::string t;
    for (const char z : tekst)
        t += z == ' ' ? std::string(tysiecy) : std::string(1, z);
    return t;
}

} // namespace zorvan::testy
