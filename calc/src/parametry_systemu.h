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
// The rows of the pension law (art_15, art_15a, art_18e) count instead the months of police
// service at leaving, as step 2 of the formula has them in extended precision before it
// subtracts the threshold: a pension from 180 months under art. 15 and 15a, from 300 under
// art. 18e, whatever the whole years today.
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
    constexpr bool operator==(const TCoSieWlicza&) const = default;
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

// Art. 18g ust. 1: at most 75 % of the base, and no health percentage on top.
inline constexpr TLimityWyslugi LIMIT_75_ART_18G{
    75.0f, 75.0f, "Obcięto do 75 %", "limit 75 % podstawy (art. 18g ust. 1)",
    "",    "",    "Obcięto do 75 %", "limit 75 % podstawy (art. 18g ust. 1)",
};

// Art. 15a counts the service as art. 15 does, but not civilian work and school before it: they
// build a pension from ZUS paid beside this one.
inline constexpr TCoSieWlicza BEZ_OKRESOW_PRZED_SLUZBA{.cywil = false, .szkola = false};
// Art. 18e as this calculation takes it: the police years alone (its increases of ust. 2-2a are
// not counted yet).
inline constexpr TCoSieWlicza TYLKO_SLUZBA_W_POLICJI{.at = false,
                                                     .lotnik = false,
                                                     .szkodliwe = false,
                                                     .cywil = false,
                                                     .szkola = false,
                                                     .procenty_zdrowie = false};

// Art. 18f's base is the average pay of ten consecutive calendar years; the calculation knows
// today's pay only and takes the average as equal to it.
inline constexpr TSlowaPodstawy SLOWA_PODSTAWY_ART_18F{
    "Podstawa (średnia z 10 lat przyjęta jako dzisiejsze uposażenie z 13-stką i ew. podwyżką)",
    "(dochód brutto + podwyżka) × 13 : 12, przyjęte za średnie uposażenie z 10 kolejnych lat "
    "kalendarzowych (art. 18f)"};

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
    // In a row of the law: the months of police service at leaving (step 2's value, before the
    // threshold is subtracted) from which the row gives a pension; the whole years above do not
    // apply to it. None in a shown system's row.
    std::optional<int> miesiace_uprawnienia = std::nullopt;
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
    // In a row of the law: one sentence on what the article counts and what it leaves out.
    std::string_view objasnienie = {};
};

// The old system, the calculation's first.
inline constexpr TParametrySystemu WIERSZ_STAREGO = {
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
};

// The words of an article's row where they differ from the system it takes its formula from.
struct TSlowaPrzepisu {
    std::string_view nazwa;
    std::string_view podpis;
    std::string_view tytul_sekcji;
    std::string_view powod_braku;
    std::string_view objasnienie;
};

// An article of the law that counts as the system `s` does, except what `wlicza` leaves out, and
// gives a pension from `miesiace` months of service at leaving: a row past the shown systems.
constexpr TParametrySystemu wiersz_przepisu(const TParametrySystemu& s, TSystem system,
                                            const TSlowaPrzepisu& slowa, TCoSieWlicza wlicza,
                                            int miesiace) {
    // Built whole rather than copied and changed: an optional that had a value and is emptied in
    // a constant expression is one that clang 14 refuses to copy out of it.
    return {
        .system = system,
        .nazwa = slowa.nazwa,
        .podpis = slowa.podpis,
        .nazwa_pola_dzis = {},
        .pole_dzis = nullptr,
        .pola_dalsze = nullptr,
        .podstawa = s.podstawa,
        .slowa_podstawy = s.slowa_podstawy,
        .prog_miesiecy = s.prog_miesiecy,
        .procent_bazowy = s.procent_bazowy,
        .procent_za_rok = s.procent_za_rok,
        .wlicza = wlicza,
        .limity = s.limity,
        .wiek_reguly = s.wiek_reguly,
        .lata_do_wyniku = 0,
        .lata_do_prognoz = std::nullopt,
        .miesiace_uprawnienia = miesiace,
        .dzis_w_grupie_wynikow = false,
        .ostrzezenie_bez_wyniku = {},
        .tytul_sekcji = slowa.tytul_sekcji,
        .etykieta_ponad_prog = s.etykieta_ponad_prog,
        .zasada_ponad_prog = s.zasada_ponad_prog,
        .zasada_procentu_podstawowego = s.zasada_procentu_podstawowego,
        .zasada_reguly_wieku = s.zasada_reguly_wieku,
        .powod_braku = slowa.powod_braku,
        .objasnienie = slowa.objasnienie,
    };
}

inline constexpr std::array<TParametrySystemu, LICZBA_SYSTEMOW> PARAMETRY_SYSTEMOW = {{
    WIERSZ_STAREGO,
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
        // The new system's rules are the calculation's own: the law gives officers who joined
        // from 2013 art. 18e (60 %, 3 %, 75 %, no age rule), which the law view computes.
        .zasada_procentu_podstawowego = "65 % za 25 lat, 3 % za rok; nie art. 18e, zob. „Według "
                                        "ustawy”",
        .zasada_reguly_wieku = "ukończone ponad 54 lata dają 80 % niezależnie od służby",
        .powod_braku = "nowy system wymaga dziś 25 pełnych lat służby",
    },
    // Art. 15 is the old system whole; art. 15a the same without the periods before the service.
    wiersz_przepisu(WIERSZ_STAREGO, TSystem::art_15,
                    {"art_15", "art. 15", "Art. 15 ustawy",
                     "art. 15 wymaga 15 lat służby w chwili odejścia",
                     "Art. 15 to stary system w całości: liczą się dalsza służba, służba "
                     "szczególna, procenty za zdrowie, praca cywilna i nauka przed służbą."},
                    WSZYSTKO_SIE_WLICZA, 180),
    wiersz_przepisu(WIERSZ_STAREGO, TSystem::art_15a,
                    {"art_15a", "art. 15a", "Art. 15a ustawy",
                     "art. 15a wymaga 15 lat służby w chwili odejścia",
                     "Art. 15a liczy służbę jak art. 15, ale bez pracy cywilnej i nauki przed "
                     "służbą: z nich ZUS wypłaca obok tej emerytury osobną."},
                    BEZ_OKRESOW_PRZED_SLUZBA, 180),
    {
        .system = TSystem::art_18e,
        .nazwa = "art_18e",
        .podpis = "art. 18e",
        .nazwa_pola_dzis = "",
        .pole_dzis = nullptr,
        .pola_dalsze = nullptr,
        .podstawa = TRodzajPodstawy::uposazenie_z_podwyzka,
        .slowa_podstawy = SLOWA_PODSTAWY_ART_18F,
        .prog_miesiecy = TRozszerzona(300),
        .procent_bazowy = TRozszerzona(60),
        .procent_za_rok = TRozszerzona(3.0f),
        .wlicza = TYLKO_SLUZBA_W_POLICJI,
        .limity = LIMIT_75_ART_18G,
        .wiek_reguly = std::nullopt,
        .lata_do_wyniku = 0,
        .lata_do_prognoz = std::nullopt,
        .miesiace_uprawnienia = 300,
        .dzis_w_grupie_wynikow = false,
        .ostrzezenie_bez_wyniku = "",
        .tytul_sekcji = "Art. 18e ustawy",
        .etykieta_ponad_prog = "Służba ponad 25 lat",
        .zasada_ponad_prog = "służba − 300 miesięcy",
        .zasada_procentu_podstawowego = "60 % za 25 lat służby, 3 % za każdy dalszy rok",
        .zasada_reguly_wieku = "",
        .powod_braku = "art. 18e wymaga 25 lat służby w chwili odejścia",
        .objasnienie =
            "Art. 18e daje 60 % podstawy za 25 lat służby i 3 % za każdy dalszy rok, najwyżej "
            "75 %; za podstawę, średnie uposażenie z 10 kolejnych lat kalendarzowych, przyjęto "
            "dzisiejsze uposażenie, a zwiększeń emerytury z art. 18e ust. 2–2a (służba "
            "szczególna, procenty za zdrowie) jeszcze nie liczymy.",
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

// A row past the shown systems has no fields and no age rule, and counts months of service at
// leaving; a shown row counts whole years today.
constexpr bool wiersze_ustawy_pelne() {
    for (std::size_t i = 0; i < PARAMETRY_SYSTEMOW.size(); ++i) {
        const TParametrySystemu& s = PARAMETRY_SYSTEMOW[i];
        const bool pokazywany = i < SYSTEMY.size();
        if (s.miesiace_uprawnienia.has_value() == pokazywany ||
            s.objasnienie.empty() == !pokazywany)
            return false;
        if (!pokazywany &&
            (s.pole_dzis != nullptr || s.pola_dalsze != nullptr || !s.nazwa_pola_dzis.empty() ||
             s.wiek_reguly.has_value() || s.dzis_w_grupie_wynikow))
            return false;
    }
    return true;
}
static_assert(wiersze_ustawy_pelne(), "the rows of the law have their months and words, no fields");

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

// The net field of the shown row `s` for k further years (0 … LATA_PROGNOZY, unchecked): today's
// for k = 0, else the further year's.
template <class Pola>
auto& pole_netto_wiersza(Pola& pola, const TParametrySystemu& s, int lata_dalsze) {
    if (lata_dalsze == 0)
        return pola.*s.pole_dzis;
    return (pola.*s.pola_dalsze)[static_cast<std::size_t>(lata_dalsze - 1)];
}

// Whether two rows take every scenario to the same rate: the same steps 2 to 12 with the same
// constants, whatever they are named and whoever is entitled under them.
constexpr bool ta_sama_wysluga(const TParametrySystemu& a, const TParametrySystemu& b) {
    return a.prog_miesiecy == b.prog_miesiecy && a.procent_bazowy == b.procent_bazowy &&
           a.procent_za_rok == b.procent_za_rok && a.wlicza == b.wlicza &&
           a.limity.bez_zdrowia == b.limity.bez_zdrowia &&
           a.limity.ze_zdrowiem == b.limity.ze_zdrowiem && a.wiek_reguly == b.wiek_reguly;
}
static_assert(ta_sama_wysluga(parametry_systemu(TSystem::art_15), WIERSZ_STAREGO) &&
                  !ta_sama_wysluga(parametry_systemu(TSystem::art_15a), WIERSZ_STAREGO),
              "art. 15 is the old system's formula; art. 15a leaves periods out of it");

// The whole years of police service today that the scenario of `lata_dalsze` further years
// needs.
constexpr int lata_wymagane(const TParametrySystemu& s, int lata_dalsze) {
    const int lata = s.lata_do_wyniku - lata_dalsze;
    return s.lata_do_prognoz ? std::max(lata, *s.lata_do_prognoz) : lata;
}

} // namespace zorvan::detail
