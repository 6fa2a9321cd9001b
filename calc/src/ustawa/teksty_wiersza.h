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

inline char* TTekstyUstawyWiersza::poczatek_tekstu() {
    // All four bytes, whatever the separator's length: one store, and the text overwrites the rest.
    char* const p = koniec_;
    std::memcpy(p, separator_, NAJDLUZSZY_SEPARATOR);
    return p + dlugosc_separatora_;
}

inline void TTekstyUstawyWiersza::zamknij(std::size_t i, char* poczatek, std::size_t n) {
    teksty_[i] = std::string_view(poczatek, n);
    koniec_ = poczatek + n;
}

inline std::uint64_t TTekstyUstawyWiersza::bity_progu(float wysluga_wlasna, float wysluga_18e) {
    return std::uint64_t{detail::przepisz_bity<std::uint32_t>(wysluga_wlasna)} << 32 |
           detail::przepisz_bity<std::uint32_t>(wysluga_18e);
}

// A kept text: all of its place, whatever its length, in one copy of a fixed size.
template <std::size_t N>
inline void TTekstyUstawyWiersza::wpisz_zapamietany(std::size_t i, const char (&znaki)[N],
                                                    std::size_t n) {
    char* const p = poczatek_tekstu();
    std::memcpy(p, znaki, N);
    zamknij(i, p, n);
}

inline void TTekstyUstawyWiersza::wpisz_pusty(std::size_t i) {
    zamknij(i, poczatek_tekstu(), 0);
}

inline void TTekstyUstawyWiersza::wpisz(std::size_t i, std::string_view tekst) {
    char* const p = poczatek_tekstu();
    const std::size_t n = std::min(tekst.size(), MIEJSCE_TEKSTU);
    kopiuj_krotki(p, tekst.substr(0, n));
    zamknij(i, p, n);
}

inline void TTekstyUstawyWiersza::wpisz_liczbe(std::size_t i, float wartosc) {
    const auto bity = detail::przepisz_bity<std::uint32_t>(wartosc);
    // Fibonacci hashing: the top bits of the product spread neighbouring floats apart.
    constexpr int PRZESUNIECIE = 32 - 9;
    static_assert(MIEJSCA_PAMIECI == std::size_t{1} << 9);
    TZapamietana& z = pamiec_[(bity * 2654435769u) >> PRZESUNIECIE];
    if (z.dlugosc == 0 || z.bity != bity) {
        wpisz_nowa_liczbe(i, wartosc, z);
        return;
    }
    wpisz_zapamietany(i, z.znaki, z.dlugosc);
}

inline void TTekstyUstawyWiersza::powtorz(std::size_t i) {
    const std::string_view przed = teksty_[i - 1];
    char* const p = poczatek_tekstu();
    // A short text through a copy of a fixed size, taken whole before it is written: it may reach
    // into the bytes it is written over, all of them inside the block.
    constexpr std::size_t KROTKI = 32;
    if (przed.size() <= KROTKI) {
        char t[KROTKI];
        std::memcpy(t, przed.data(), KROTKI);
        std::memcpy(p, t, KROTKI);
    } else {
        std::memcpy(p, przed.data(), przed.size());
    }
    zamknij(i, p, przed.size());
}

inline void TTekstyUstawyWiersza::wpisz_prog(std::size_t i, float wysluga_wlasna,
                                             float wysluga_18e) {
    const std::uint64_t bity = bity_progu(wysluga_wlasna, wysluga_18e);
    constexpr int PRZESUNIECIE = 64 - 8;
    static_assert(MIEJSCA_PROGOW == std::size_t{1} << 8);
    TZapamietanyProg& z = progi_[(bity * 0x9E3779B97F4A7C15u) >> PRZESUNIECIE];
    if (z.dlugosc == 0 || z.bity != bity) {
        wpisz_nowy_prog(i, wysluga_wlasna, wysluga_18e, z);
        return;
    }
    wpisz_zapamietany(i, z.znaki, z.dlugosc);
}

} // namespace zorvan
