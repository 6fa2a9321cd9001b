// The officer whose run writes an amount into every one of the 47 result boxes, for the tests and
// benchmarks that need each box filled: 28 years and 7 months of police service, which both
// systems pay for today and after every further year. It is the calculation's worked example (b),
// where the cap of 75 cuts in before the health percentage is added (tests/calc/przyklady.h);
// zorvan_oficerowie_tests checks that every box holds an amount.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace zorvan::testy {

inline constexpr std::array<std::pair<const char*, const char*>, 8> KWOTA_W_KAZDYM_POLU = {{
    {"dochod_brutto", "5200"},
    {"podwyzka_brutto", "300"},
    {"procenty_zdrowie", "3"},
    {"lata_policja", "28"},
    {"miesiace_policja", "7"},
    {"lata_at", "2"},
    {"miesiace_at", "6"},
    {"lata_wiek", "50"},
}};

// The same officer with five years and three months of civilian work and four years of school
// as well, so that every step of the formula has something to do: the engine's measure
// (bench/silnik_bench.cpp, zorvan_pomiar_silnika).
inline constexpr auto KAZDY_KROK_WZORU = [] {
    using TPara = std::pair<const char*, const char*>;
    const TPara dodane[] = {{"lata_cywil", "5"}, {"miesiace_cywil", "3"}, {"lata_szkola", "4"}};
    std::array<TPara, KWOTA_W_KAZDYM_POLU.size() + std::size(dodane)> w{};
    std::copy(std::begin(dodane), std::end(dodane),
              std::copy(KWOTA_W_KAZDYM_POLU.begin(), KWOTA_W_KAZDYM_POLU.end(), w.begin()));
    return w;
}();

} // namespace zorvan::testy
