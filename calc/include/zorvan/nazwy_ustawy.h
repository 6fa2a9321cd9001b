// The names of the law view's texts, as the command line, the batch and the page will carry
// them, made when this compiles from the counts they depend on.
//
// The view itself (NAZWY_POL_USTAWY), in this order:
//   ustawa_przepis                     the article, or TEKST_BRAK_DATY
//   ustawa0 … ustawa20                 the net pension under that article after k further years
//   ustawa_wysluga0 … ustawa_wysluga20 its rate
//   wybor0 … wybor20                   the net under art. 18e where the art. 18h choice applies
//   wybor_prog0 … wybor_prog20         by how many percent the average pay would have to exceed
//                                      the base for art. 18e to give as much
// The decision over the law's series (NAZWY_POL_DECYZJI_USTAWY) has the texts the decision has
// for one system, S_decyzja_od … S_suma_do_90, with "ustawa" for S: the decision's other names
// repeat that block once per system, so one block is all a further series adds.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/systemy.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvan {

namespace detail {

// Calls `nazwa(rdzen, liczba)` for every name of the view in order; a negative number means a
// name without one.
template <class F> constexpr void kazda_nazwa_ustawy(F&& nazwa) {
    nazwa("ustawa_przepis", -1);
    for (const std::string_view rdzen : {"ustawa", "ustawa_wysluga", "wybor", "wybor_prog"})
        for (int k = 0; k <= LATA_PROGNOZY; ++k)
            nazwa(rdzen, k);
}

// The same for the decision over the law's series, in NAZWY_POL_DECYZJI's order for one system.
template <class F> constexpr void kazda_nazwa_decyzji_ustawy(F&& nazwa) {
    nazwa("ustawa_decyzja_od", -1);
    nazwa("ustawa_najwyzsza_od", -1);
    for (int k = 1; k <= LATA_PROGNOZY; ++k)
        nazwa("ustawa_zwrot_", k);
    for (const int h : HORYZONTY_DECYZJI) {
        nazwa("ustawa_najlepiej_do_", h);
        nazwa("ustawa_suma_do_", h);
    }
}

constexpr std::size_t cyfr(int n) {
    std::size_t c = 1;
    for (; n >= 10; n /= 10)
        ++c;
    return c;
}

// How many names a generator gives, and how many characters they have together.
template <class G> constexpr std::size_t liczba_nazw(G generator) {
    std::size_t n = 0;
    generator([&](std::string_view, int) { ++n; });
    return n;
}
template <class G> constexpr std::size_t liczba_znakow(G generator) {
    std::size_t z = 0;
    generator([&](std::string_view rdzen, int liczba) {
        z += rdzen.size() + (liczba < 0 ? 0 : cyfr(liczba));
    });
    return z;
}

// Every name's characters one after another, and where each one ends.
template <std::size_t N, std::size_t Z> struct TZnakiNazw {
    std::array<char, Z> znaki{};
    std::array<std::size_t, N + 1> granice{};
};

template <std::size_t N, std::size_t Z, class G>
constexpr TZnakiNazw<N, Z> zapisz_nazwy(G generator) {
    TZnakiNazw<N, Z> w;
    std::size_t z = 0, i = 0;
    generator([&](std::string_view rdzen, int liczba) {
        for (const char c : rdzen)
            w.znaki[z++] = c;
        if (liczba >= 0) {
            z += cyfr(liczba);
            std::size_t p = z;
            for (int n = liczba; p == z || n > 0; n /= 10)
                w.znaki[--p] = static_cast<char>('0' + n % 10);
        }
        w.granice[++i] = z;
    });
    return w;
}

template <std::size_t N, std::size_t Z>
constexpr std::array<std::string_view, N> widoki_nazw(const TZnakiNazw<N, Z>& zapis) {
    std::array<std::string_view, N> nazwy{};
    for (std::size_t i = 0; i < N; ++i)
        nazwy[i] = std::string_view(zapis.znaki.data() + zapis.granice[i],
                                    zapis.granice[i + 1] - zapis.granice[i]);
    return nazwy;
}

inline constexpr auto generator_ustawy = [](auto&& f) { kazda_nazwa_ustawy(f); };
inline constexpr auto generator_decyzji_ustawy = [](auto&& f) { kazda_nazwa_decyzji_ustawy(f); };

inline constexpr TZnakiNazw<liczba_nazw(generator_ustawy), liczba_znakow(generator_ustawy)>
    ZNAKI_NAZW_USTAWY =
        zapisz_nazwy<liczba_nazw(generator_ustawy), liczba_znakow(generator_ustawy)>(
            generator_ustawy);
inline constexpr TZnakiNazw<liczba_nazw(generator_decyzji_ustawy),
                            liczba_znakow(generator_decyzji_ustawy)>
    ZNAKI_NAZW_DECYZJI_USTAWY =
        zapisz_nazwy<liczba_nazw(generator_decyzji_ustawy),
                     liczba_znakow(generator_decyzji_ustawy)>(generator_decyzji_ustawy);

} // namespace detail

inline constexpr std::size_t LICZBA_POL_USTAWY = 1 + 4 * (LATA_PROGNOZY + 1);
inline constexpr std::array<std::string_view, LICZBA_POL_USTAWY> NAZWY_POL_USTAWY =
    detail::widoki_nazw(detail::ZNAKI_NAZW_USTAWY);

inline constexpr std::array<std::string_view, LICZBA_POL_DECYZJI_SYSTEMU> NAZWY_POL_DECYZJI_USTAWY =
    detail::widoki_nazw(detail::ZNAKI_NAZW_DECYZJI_USTAWY);

} // namespace zorvan
