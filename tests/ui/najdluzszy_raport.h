// The officer with the longest report: every special service and civilian period at once, under
// both systems. The page tests fit it on A4; bench/raport_bench.cpp times writing it as a PDF.
#pragma once

#include <array>
#include <utility>

namespace zorvan::testy {

inline constexpr std::array<std::pair<const char*, const char*>, 16> WSZYSTKO_NARAZ = {{
    {"dochod_brutto", "6543,21"},
    {"podwyzka_brutto", "456,78"},
    {"procenty_zdrowie", "4"},
    {"lata_policja", "26"},
    {"miesiace_policja", "11"},
    {"lata_at", "3"},
    {"miesiace_at", "7"},
    {"lata_lotnik", "2"},
    {"miesiace_lotnik", "5"},
    {"lata_szkodliwe", "1"},
    {"miesiace_szkodliwe", "9"},
    {"lata_cywil", "4"},
    {"miesiace_cywil", "10"},
    {"lata_szkola", "5"},
    {"miesiace_szkola", "3"},
    {"lata_wiek", "52"},
}};

} // namespace zorvan::testy
