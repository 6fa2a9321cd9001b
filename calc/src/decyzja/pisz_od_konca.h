// Numbers written backwards into a buffer, ending where the caller says: a batch writes the
// decision's numbers for every row, and so two digits at a time, without a std::string.
#pragma once

#include "zorvan/separatory.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan::detail {

// The two digits of n < 100, just before `koniec`; returns where they start.
inline char* dwie_cyfry(std::uint64_t n, char* koniec) {
    *--koniec = static_cast<char>('0' + n % 10);
    *--koniec = static_cast<char>('0' + n / 10);
    return koniec;
}

// The digits of `n`, written backwards from `koniec`; returns where they start.
inline char* cyfry_od_konca(std::uint64_t n, char* koniec) {
    while (n >= 100) {
        koniec = dwie_cyfry(n % 100, koniec);
        n /= 100;
    }
    if (n >= 10)
        return dwie_cyfry(n, koniec);
    *--koniec = static_cast<char>('0' + n);
    return koniec;
}

// `s` written just before `p`; returns where it starts.
inline char* przed(char* p, const std::string& s) {
    for (std::size_t i = s.size(); i-- > 0;)
        *--p = s[i];
    return p;
}

// The magnitude unsigned, so that the smallest 64-bit value has one too.
inline std::uint64_t wartosc_bezwzgledna(std::int64_t n) {
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// An integer ending at `koniec`, at most 20 bytes.
inline std::string_view napisz_liczbe(std::int64_t n, char* const koniec) {
    char* p = cyfry_od_konca(wartosc_bezwzgledna(n), koniec);
    if (n < 0)
        *--p = '-';
    return {p, static_cast<std::size_t>(koniec - p)};
}

// Whole złoty ending at `p`, in groups of three after the thousands separator if `sep` has one;
// returns where they start.
inline char* zlote_od_konca(std::uint64_t zlote, const TSeparatory& sep, char* p) {
    if (!sep.separator_tysiecy.empty()) {
        // Full groups of three, each after its separator, then the first group.
        for (; zlote >= 1000; zlote /= 1000) {
            const std::uint64_t grupa = zlote % 1000;
            p = dwie_cyfry(grupa % 100, p);
            *--p = static_cast<char>('0' + grupa / 100);
            p = przed(p, sep.separator_tysiecy);
        }
    }
    return cyfry_od_konca(zlote, p);
}

// An amount in grosze as the results write it, ending at `koniec`: "1 638 254,52".
inline std::string_view napisz_grosze(std::int64_t grosze, const TSeparatory& sep,
                                      char* const koniec) {
    const std::uint64_t wartosc = wartosc_bezwzgledna(grosze);
    char* p = dwie_cyfry(wartosc % 100, koniec);
    p = przed(p, sep.separator_dziesietny);
    p = zlote_od_konca(wartosc / 100, sep, p);
    if (grosze < 0)
        *--p = '-';
    return {p, static_cast<std::size_t>(koniec - p)};
}

} // namespace zorvan::detail
