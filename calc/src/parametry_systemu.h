// What a pension system is, one row per system: the base, the formula's threshold and rates, its
// cap, which periods of service and which increases count toward the rate, which scenarios show
// a result, the age rule, its fields in the field set, and the words the report and the front
// ends use for them. The formula (oblicz_wariant.cpp), the projections (prognozy.cpp), the field
// set (pola_formularza.cpp), the report and its named breakdown (raport/) and every front end
// read these rows; none of them asks which system it has in hand.
//
// The rows stand in the order of the TSystem values. The first SYSTEMY.size() rows are the
// systems a run shows: each has its 21 fields, its section of the report, its column of the
// tables and its line on the charts. Rows after them are systems a run does not show in the
// field set (a view of their own computes them through the same formula); they leave the field
// columns null. Adding a shown system is its TSystem value, its entry in SYSTEMY, its two members
// of TPolaFormularza, its row here, its chart's line style (ui/raport_qt) and its words;
// everything else loops over the table.
//
// A system's scenario of k further years needs `lata_do_wyniku - k` whole years of police
// service today, but never fewer than `lata_do_prognoz` where the system has that rule:
//   old system: k = 0 needs 15, k = 3 needs 12, k = 6 … 20 need 9 (below 9 years nothing shows)
//   new system: k = 0 needs 25, k = 20 needs 5
#pragma once

#include "rozszerzona/rozszerzona.h"
#include "zorvan/systemy.h"
#include "zorvan/wnetrze/kroki.h"

#include "zorvan/pola_formularza.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zorvan::detail {

// What counts toward the rate besides the police years: the periods of service (steps 4 to 9)
// and the health percentage (step 11). A period that does not count adds nothing, in the
// breakdown as well; the inputs are still read and checked.
struct TCoSieWlicza {
    bool at = true;        // special service: divers, anti-terrorist units
    bool lotnik = true;    // flying and sea-going personnel
    bool szkodliwe = true; // harmful conditions
    bool cywil = true;     // civilian work before the service
    bool szkola = true;    // school and non-contributory years
    bool procenty_zdrowie = true;
};
inline constexpr TCoSieWlicza WSZYSTKO_SIE_WLICZA{};

// The base's words in the report: its line's label and its rule.
struct TSlowaPodstawy {
    std::string_view etykieta;
    std::string_view zasada;
};
inline constexpr TSlowaPodstawy SLOWA_UPOSAZENIA_Z_PODWYZKA{"Podstawa (z 13-stką i ew. podwyżką)",
                                                            "(dochód brutto + podwyżka) × 13 : 12"};

// Step 10's cap of the rate without the health percentage and step 11's cap with it (which an
// age rule gives whole), with the report's words for them.
struct TLimityWyslugi {
    float bez_zdrowia;
    float ze_zdrowiem;
    std::string_view etykieta;             // the cap of step 10 cut in
    std::string_view zasada;               // its rule
    std::string_view zasada_zdrowia;       // the health percentage on top of that cap
    std::string_view zasada_sumy;          // the capped rate and the health percentage
    std::string_view etykieta_ze_zdrowiem; // the cap of step 11 cut in
    std::string_view zasada_ze_zdrowiem;   // its rule
};
inline constexpr TLimityWyslugi LIMITY_75_I_80{
    75.0f,
    80.0f,
    "Obcięto do 75 %",
    "limit 75 % dla wysługi bez procentów za zdrowie",
    "doliczane po limicie 75 %",
    "wysługa po limicie 75 % i procenty za zdrowie",
    "Obcięto do 80 %",
    "limit 80 % łącznie z procentami za zdrowie",
};

struct TParametrySystemu {
    TSystem system;
    // The machine name, the prefix of the system's fields, sections and named texts.
    std::string_view nazwa;
    // The system's name in the chart's legend and the printed table's heading.
    std::string_view podpis;

    // The field set: the field of today's net pension (its name and its member) and the 20 of
    // the further years (the member; their names are `nazwa` and k). Null in a row past SYSTEMY.
    std::string_view nazwa_pola_dzis;
    std::string TPolaFormularza::*pole_dzis;
    std::array<std::string, LATA_PROGNOZY> TPolaFormularza::*pola_dalsze;

    // Step 1, and its words.
    TRodzajPodstawy podstawa;
    TSlowaPodstawy slowa_podstawy;

    // Steps 2 and 3 of the formula: the months of service at which the base rate applies, that
    // rate, and the rate per year of service beyond (or below) the threshold. The decimal rates
    // enter the arithmetic as the doubles nearest to them.
    TRozszerzona prog_miesiecy;
    TRozszerzona procent_bazowy;
    TRozszerzona procent_za_rok;
    // Steps 4 to 11: what adds to the rate.
    TCoSieWlicza wlicza;
    // Steps 10 and 11.
    TLimityWyslugi limity;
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

inline constexpr std::array<TParametrySystemu, LICZBA_SYSTEMOW> PARAMETRY_SYSTEMOW = {{
    {
        .system = TSystem::stary,
        .nazwa = "stary",
        .podpis = "stary system",
        .nazwa_pola_dzis = "emerytura_netto",
        .pole_dzis = &TPolaFormularza::emerytura_netto,
        .pola_dalsze = &TPolaFormularza::stary,
        .podstawa = TRodzajPodstawy::uposazenie_z_podwyzka,
        .slowa_podstawy = SLOWA_UPOSAZENIA_Z_PODWYZKA,
        .prog_miesiecy = TRozszerzona(180),
        .procent_bazowy = TRozszerzona(40),
        .procent_za_rok = TRozszerzona(2.6),
        .wlicza = WSZYSTKO_SIE_WLICZA,
        .limity = LIMITY_75_I_80,
        .wiek_reguly = std::nullopt,
        .lata_do_wyniku = 15,
        .lata_do_prognoz = 9,
        .dzis_w_grupie_wynikow = true,
        .ostrzezenie_bez_wyniku = "NIE MASZ 15-STU LAT SŁUŻBY",
        .tytul_sekcji = "Stary system na dzień dzisiejszy",
        .etykieta_ponad_prog = "Służba ponad 15 lat",
        .zasada_ponad_prog = "służba − 180 miesięcy",
        .zasada_procentu_podstawowego = "40 % za 15 lat służby, 2,6 % za każdy dalszy rok",
        .zasada_reguly_wieku = "",
        .powod_braku = "stary system wymaga dziś 15 pełnych lat służby",
    },
    {
        .system = TSystem::nowy,
        .nazwa = "nowy",
        .podpis = "nowy system",
        .nazwa_pola_dzis = "emerytura_netto_nowa",
        .pole_dzis = &TPolaFormularza::emerytura_netto_nowa,
        .pola_dalsze = &TPolaFormularza::nowy,
        .podstawa = TRodzajPodstawy::uposazenie_z_podwyzka,
        .slowa_podstawy = SLOWA_UPOSAZENIA_Z_PODWYZKA,
        .prog_miesiecy = TRozszerzona(300),
        .procent_bazowy = TRozszerzona(65),
        .procent_za_rok = TRozszerzona(3),
        .wlicza = WSZYSTKO_SIE_WLICZA,
        .limity = LIMITY_75_I_80,
        .wiek_reguly = 54,
        .lata_do_wyniku = 25,
        .lata_do_prognoz = std::nullopt,
        .dzis_w_grupie_wynikow = false,
        .ostrzezenie_bez_wyniku = "",
        .tytul_sekcji = "Nowy system na dzień dzisiejszy",
        .etykieta_ponad_prog = "Służba ponad 25 lat",
        .zasada_ponad_prog = "służba − 300 miesięcy",
        .zasada_procentu_podstawowego = "65 % za 25 lat służby, 3 % za każdy dalszy rok",
        .zasada_reguly_wieku = "ukończone ponad 54 lata dają 80 % niezależnie od służby",
        .powod_braku = "nowy system wymaga dziś 25 pełnych lat służby",
    },
}};

constexpr bool wiersze_w_kolejnosci_systemow() {
    for (std::size_t i = 0; i < PARAMETRY_SYSTEMOW.size(); ++i)
        if (indeks_systemu(PARAMETRY_SYSTEMOW[i].system) != i)
            return false;
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i)
        if (PARAMETRY_SYSTEMOW[i].system != SYSTEMY[i])
            return false;
    return true;
}
static_assert(wiersze_w_kolejnosci_systemow(),
              "one row per TSystem value in its order, the shown systems of SYSTEMY first");

// A shown system has its fields and its words; exactly one shows today's result in the group.
constexpr bool wiersze_pokazywane_pelne() {
    std::size_t w_grupie = 0;
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        const TParametrySystemu& s = PARAMETRY_SYSTEMOW[i];
        if (s.nazwa.empty() || s.podpis.empty() || s.nazwa_pola_dzis.empty() ||
            s.pole_dzis == nullptr || s.pola_dalsze == nullptr || s.tytul_sekcji.empty() ||
            s.wiek_reguly.has_value() == s.zasada_reguly_wieku.empty())
            return false;
        w_grupie += s.dzis_w_grupie_wynikow ? 1 : 0;
    }
    return w_grupie == 1;
}
static_assert(wiersze_pokazywane_pelne(),
              "every shown system has its fields and words, and one of them the group `wyniki`");

// Throws std::out_of_range: a TSystem value that names no system. Out of line, so that the
// formula's every look-up of its row stays a compare and a load.
[[noreturn]] void nieznany_system();

// The system's row. Throws std::out_of_range for a value that names no system.
constexpr const TParametrySystemu& parametry_systemu(TSystem system) {
    if (indeks_systemu(system) >= PARAMETRY_SYSTEMOW.size()) [[unlikely]]
        nieznany_system();
    return PARAMETRY_SYSTEMOW[indeks_systemu(system)];
}

// The rows of the shown systems, in the order of SYSTEMY.
constexpr std::span<const TParametrySystemu> wiersze_pokazywane() {
    return std::span<const TParametrySystemu>(PARAMETRY_SYSTEMOW).first(SYSTEMY.size());
}

// The whole years of police service today that the scenario of `lata_dalsze` further years
// needs.
constexpr int lata_wymagane(const TParametrySystemu& s, int lata_dalsze) {
    const int lata = s.lata_do_wyniku - lata_dalsze;
    return s.lata_do_prognoz ? std::max(lata, *s.lata_do_prognoz) : lata;
}

} // namespace zorvan::detail
