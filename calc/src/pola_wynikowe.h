// Where each result field stands in clearing order, and its name, both from the systems' rows:
// the group's five boxes, each shown system's today, then each shown system's further years.
// The names are written when the calculation compiles, so no system's field can be left out of
// NAZWY_POL_WYNIKOWYCH nor named twice.
#pragma once

#include "parametry_systemu.h"
#include "zorvan/pola_formularza.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace zorvan::detail {

// The group's boxes besides its net pension, in clearing order, with their names.
inline constexpr std::array<std::pair<std::string_view, std::string TPolaFormularza::*>,
                            LICZBA_POL_GRUPY_WYNIKOW>
    POLA_GRUPY_WYNIKOW = {{
        {"podstawa", &TPolaFormularza::podstawa},
        {"wysluga", &TPolaFormularza::wysluga},
        {"emerytura_brutto", &TPolaFormularza::emerytura_brutto},
        {"kasa_chorych", &TPolaFormularza::kasa_chorych},
        {"podatek_dochodowy", &TPolaFormularza::podatek_dochodowy},
    }};

// The position in clearing order of the field of the shown system `i` (its place in SYSTEMY)
// after `lata_dalsze` (0 … 20) further years.
constexpr std::size_t pozycja_pola_netto(std::size_t i, int lata_dalsze) {
    if (lata_dalsze == 0)
        return LICZBA_POL_GRUPY_WYNIKOW + i;
    return LICZBA_POL_GRUPY_WYNIKOW + SYSTEMY.size() + i * LATA_PROGNOZY +
           static_cast<std::size_t>(lata_dalsze - 1);
}

// The shown system (its place in SYSTEMY) and the further years of the field at position `i`,
// or nothing for one of the group's five boxes.
struct TPolozeniePolaNetto {
    std::size_t system;
    int lata_dalsze;
};
constexpr std::optional<TPolozeniePolaNetto> polozenie_pola_netto(std::size_t i) {
    if (i < LICZBA_POL_GRUPY_WYNIKOW || i >= LICZBA_POL_WYNIKOWYCH)
        return std::nullopt;
    i -= LICZBA_POL_GRUPY_WYNIKOW;
    if (i < SYSTEMY.size())
        return TPolozeniePolaNetto{i, 0};
    i -= SYSTEMY.size();
    const auto lat = static_cast<std::size_t>(LATA_PROGNOZY);
    return TPolozeniePolaNetto{i / lat, static_cast<int>(i % lat) + 1};
}

constexpr std::size_t liczba_cyfr(int k) {
    std::size_t n = 1;
    for (; k >= 10; k /= 10)
        ++n;
    return n;
}

// The characters of every result name together.
constexpr std::size_t dlugosc_nazw_wynikow() {
    std::size_t n = 0;
    for (const auto& [nazwa, pole] : POLA_GRUPY_WYNIKOW)
        n += nazwa.size();
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        n += PARAMETRY_SYSTEMOW[i].nazwa_pola_dzis.size();
        for (int k = 1; k <= LATA_PROGNOZY; ++k)
            n += PARAMETRY_SYSTEMOW[i].nazwa.size() + liczba_cyfr(k);
    }
    return n;
}

// The names as one block of characters and each name's start and length in it.
struct TNazwyWynikow {
    std::array<char, dlugosc_nazw_wynikow()> znaki{};
    std::array<std::pair<std::size_t, std::size_t>, LICZBA_POL_WYNIKOWYCH> zakresy{};

    constexpr std::string_view operator[](std::size_t i) const {
        return {znaki.data() + zakresy[i].first, zakresy[i].second};
    }
};

constexpr TNazwyWynikow zloz_nazwy_wynikow() {
    TNazwyWynikow w;
    std::size_t koniec = 0;
    const auto dopisz = [&](std::size_t pozycja, std::string_view przedrostek, int k) {
        const std::size_t poczatek = koniec;
        for (const char c : przedrostek)
            w.znaki[koniec++] = c;
        if (k > 0) {
            koniec += liczba_cyfr(k);
            for (std::size_t j = koniec; k > 0; k /= 10)
                w.znaki[--j] = static_cast<char>('0' + k % 10);
        }
        w.zakresy[pozycja] = {poczatek, koniec - poczatek};
    };
    for (std::size_t i = 0; i < LICZBA_POL_GRUPY_WYNIKOW; ++i)
        dopisz(i, POLA_GRUPY_WYNIKOW[i].first, 0);
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        dopisz(pozycja_pola_netto(i, 0), PARAMETRY_SYSTEMOW[i].nazwa_pola_dzis, 0);
        for (int k = 1; k <= LATA_PROGNOZY; ++k)
            dopisz(pozycja_pola_netto(i, k), PARAMETRY_SYSTEMOW[i].nazwa, k);
    }
    return w;
}

inline constexpr TNazwyWynikow NAZWY_WYNIKOW = zloz_nazwy_wynikow();

// Every position has its name, and no two fields share one.
constexpr bool nazwy_wynikow_rozne() {
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i) {
        if (NAZWY_WYNIKOW[i].empty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (NAZWY_WYNIKOW[i] == NAZWY_WYNIKOW[j])
                return false;
    }
    return true;
}
static_assert(nazwy_wynikow_rozne(), "every result field has a name of its own");

} // namespace zorvan::detail
