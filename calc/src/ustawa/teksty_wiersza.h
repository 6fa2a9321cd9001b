// The writing of a batch row's law texts into its block, inline for the row's writer, which
// writes some hundred of them per row.
#pragma once

#include "rozszerzona/bity.h"
#include "zorvan/kopiuj_krotki.h"
#include "zorvan/ustawa.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zorvan {

inline char* TTekstyUstawyWiersza::poczatek_tekstu(char* p) const {
    // All four bytes, whatever the separator's length: one store, and the text overwrites the rest.
    std::memcpy(p, separator_, NAJDLUZSZY_SEPARATOR);
    return p + dlugosc_separatora_;
}

inline std::uint64_t TTekstyUstawyWiersza::bity_progu(float wysluga_wlasna, float wysluga_18e) {
    return std::uint64_t{detail::przepisz_bity<std::uint32_t>(wysluga_wlasna)} << 32 |
           detail::przepisz_bity<std::uint32_t>(wysluga_18e);
}

// A kept text: all of its place, whatever its length, in one copy of a fixed size.
template <std::size_t N>
inline void TTekstyUstawyWiersza::wpisz_zapamietany(char*& p, std::size_t i, const char (&znaki)[N],
                                                    std::size_t n) {
    char* const poczatek = poczatek_tekstu(p);
    std::memcpy(poczatek, znaki, N);
    teksty_[i] = std::string_view(poczatek, n);
    p = poczatek + n;
}

inline void TTekstyUstawyWiersza::wpisz_pusty(char*& p, std::size_t i) {
    p = poczatek_tekstu(p);
    teksty_[i] = {};
}

inline void TTekstyUstawyWiersza::wpisz(char*& p, std::size_t i, std::string_view tekst) {
    char* const poczatek = poczatek_tekstu(p);
    const std::size_t n = std::min(tekst.size(), MIEJSCE_TEKSTU);
    kopiuj_krotki(poczatek, tekst.substr(0, n));
    teksty_[i] = std::string_view(poczatek, n);
    p = poczatek + n;
}

inline void TTekstyUstawyWiersza::wpisz_liczbe(char*& p, std::size_t i, float wartosc) {
    const auto bity = detail::przepisz_bity<std::uint32_t>(wartosc);
    // Fibonacci hashing: the top bits of the product spread neighbouring floats apart.
    constexpr int PRZESUNIECIE = 32 - 12;
    static_assert(MIEJSCA_PAMIECI == std::size_t{1} << 12);
    TZapamietana& z = pamiec_[(bity * 2654435769u) >> PRZESUNIECIE];
    if (z.dlugosc == 0 || z.bity != bity)
        p = wpisz_nowa_liczbe(p, i, wartosc, z);
    else
        wpisz_zapamietany(p, i, z.znaki, z.dlugosc);
}

inline void TTekstyUstawyWiersza::wpisz_prog(char*& p, std::size_t i, float wysluga_wlasna,
                                             float wysluga_18e) {
    const std::uint64_t bity = bity_progu(wysluga_wlasna, wysluga_18e);
    constexpr int PRZESUNIECIE = 64 - 8;
    static_assert(MIEJSCA_PROGOW == std::size_t{1} << 8);
    TZapamietanyProg& z = progi_[(bity * 0x9E3779B97F4A7C15u) >> PRZESUNIECIE];
    if (z.dlugosc == 0 || z.bity != bity)
        p = wpisz_nowy_prog(p, i, wysluga_wlasna, wysluga_18e, z);
    else
        wpisz_zapamietany(p, i, z.znaki, z.dlugosc);
}

} // namespace zorvan
