// What differs between the pension systems, one row per system in the order of SYSTEMY: the
// formula's threshold and rates, which scenarios show a result, the age rule, and the words the
// report uses for them. The formula (oblicz_wariant.cpp), the projections (prognozy.cpp), the
// report and its named breakdown (raport/) all read these rows; none of them asks which system
// it has in hand.
//
// A system's scenario of k further years needs `lata_do_wyniku - k` whole years of police
// service today, but never fewer than `lata_do_prognoz` where the system has that rule:
//   old system: k = 0 needs 15, k = 3 needs 12, k = 6 … 20 need 9 (below 9 years nothing shows)
//   new system: k = 0 needs 25, k = 20 needs 5
#pragma once

#include "rozszerzona/rozszerzona.h"
#include "zorvan/systemy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zorvan::detail {

struct TParametrySystemu {
    TSystem system;
    // The machine name, the prefix of the system's fields, sections and named texts.
    std::string_view nazwa;
    // The system's name in the chart's legend and the printed table's heading.
    std::string_view podpis;

    // Steps 2 and 3 of the formula: the months of service at which the base rate applies, that
    // rate, and the rate per year of service beyond (or below) the threshold. The decimal rates
    // enter the arithmetic as the doubles nearest to them.
    TRozszerzona prog_miesiecy;
    TRozszerzona procent_bazowy;
    TRozszerzona procent_za_rok;
    // Step 12, the age rule: an age number above this one, lowered by one for every further
    // year, gives the full 80 % whatever the service gave. The old system has no such rule.
    std::optional<int> wiek_reguly;

    // The whole years of police service today's scenario needs to show a result.
    int lata_do_wyniku;
    // Below this many years the system projects nothing at all, whatever k (the old system's
    // closing rule of its years 6 to 20).
    std::optional<int> lata_do_prognoz;
    // Today's scenario fills the six boxes of the group `wyniki` (base, rate, gross, contribution,
    // tax, net); otherwise it shows its net pension alone, and every line of its breakdown
    // explains that one box.
    bool dzis_w_grupie_wynikow;

    // The warning in the group's rate box when today's result is withheld; only with the group.
    std::string_view ostrzezenie_bez_wyniku;

    // The report's words.
    std::string_view tytul_sekcji;
    std::string_view etykieta_ponad_prog;
    std::string_view zasada_ponad_prog;
    std::string_view zasada_procentu_podstawowego;
    std::string_view zasada_reguly_wieku; // empty without the age rule
    std::string_view powod_braku;         // why today's result is withheld ("BRAK")
};

inline constexpr std::array<TParametrySystemu, SYSTEMY.size()> PARAMETRY_SYSTEMOW = {{
    {
        TSystem::stary,
        "stary",
        "stary system",
        TRozszerzona(180),
        TRozszerzona(40),
        TRozszerzona(2.6),
        std::nullopt,
        15,
        9,
        true,
        "NIE MASZ 15-STU LAT SŁUŻBY",
        "Stary system na dzień dzisiejszy",
        "Służba ponad 15 lat",
        "służba − 180 miesięcy",
        "40 % za 15 lat służby, 2,6 % za każdy dalszy rok",
        "",
        "stary system wymaga dziś 15 pełnych lat służby",
    },
    {
        TSystem::nowy,
        "nowy",
        "nowy system",
        TRozszerzona(300),
        TRozszerzona(65),
        TRozszerzona(3),
        54,
        25,
        std::nullopt,
        false,
        "",
        "Nowy system na dzień dzisiejszy",
        "Służba ponad 25 lat",
        "służba − 300 miesięcy",
        "65 % za 25 lat służby, 3 % za każdy dalszy rok",
        "ukończone ponad 54 lata dają 80 % niezależnie od służby",
        "nowy system wymaga dziś 25 pełnych lat służby",
    },
}};

constexpr bool wiersze_w_kolejnosci_systemow() {
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i)
        if (PARAMETRY_SYSTEMOW[i].system != SYSTEMY[i] || indeks_systemu(SYSTEMY[i]) != i)
            return false;
    return true;
}
static_assert(wiersze_w_kolejnosci_systemow(), "one row per system, in the order of SYSTEMY");

// Throws std::out_of_range: a TSystem value that names no system. Out of line, so that the
// formula's every look-up of its row stays a compare and a load.
[[noreturn]] void nieznany_system();

// The system's row. Throws std::out_of_range for a value that names no system.
constexpr const TParametrySystemu& parametry_systemu(TSystem system) {
    if (indeks_systemu(system) >= PARAMETRY_SYSTEMOW.size()) [[unlikely]]
        nieznany_system();
    return PARAMETRY_SYSTEMOW[indeks_systemu(system)];
}

// The whole years of police service today that the scenario of `lata_dalsze` further years
// needs.
constexpr int lata_wymagane(const TParametrySystemu& s, int lata_dalsze) {
    const int lata = s.lata_do_wyniku - lata_dalsze;
    return s.lata_do_prognoz ? std::max(lata, *s.lata_do_prognoz) : lata;
}

} // namespace zorvan::detail
