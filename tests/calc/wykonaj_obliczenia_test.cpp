#include "wypelnij_i_oblicz.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace zorvan {
namespace {

using testy::wypelnij_i_oblicz;

const char* const UWAGA = "U W A G A   ! ! !";

// Valid inputs that every check passes, with one or more overridden.
TPolaFormularza z_poprawnymi(testy::Wejscia zmiany) {
    TPolaFormularza pola =
        testy::wypelnij({{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}});
    testy::uzupelnij(pola, zmiany);
    wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
    return pola;
}

// The result fields that are not empty, by name.
std::map<std::string, std::string> niepuste(const TPolaFormularza& pola) {
    std::map<std::string, std::string> w;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        if (!pole_wynikowe(pola, i).empty())
            w[std::string(NAZWY_POL_WYNIKOWYCH[i])] = pole_wynikowe(pola, i);
    return w;
}

using Ostrzezenie = std::map<std::string, std::string>;

Ostrzezenie uwaga(const char* linia2, const char* linia3 = nullptr) {
    Ostrzezenie o{{"podstawa", UWAGA}, {"wysluga", linia2}};
    if (linia3)
        o["emerytura_brutto"] = linia3;
    return o;
}

const Ostrzezenie SWOJ_WIEK = {{"podstawa", "WPISZ SWÓJ WIEK"},
                               {"wysluga", "WPISZ SWÓJ WIEK"},
                               {"emerytura_brutto", "WPISZ SWÓJ WIEK"},
                               {"kasa_chorych", "WPISZ SWÓJ WIEK"},
                               {"podatek_dochodowy", "WPISZ SWÓJ WIEK"}};

struct PrzypadekKontroli {
    const char* nazwa;
    testy::Wejscia zmiany;
    Ostrzezenie oczekiwane; // empty: every check passes
};

// A case is named by its name, in test listings and failure messages alike (not by its bytes).
void PrintTo(const PrzypadekKontroli& p, std::ostream* os) {
    *os << p.nazwa;
}

const PrzypadekKontroli PRZYPADKI[] = {
    {"income_1000_passes", {{"dochod_brutto", "1000"}}, {}},
    {"income_20000_passes", {{"dochod_brutto", "20000"}}, {}},
    {"income_999_9999_fails",
     {{"dochod_brutto", "999,9999"}},
     uwaga("WPISZ LOGICZNY DOCHÓD BRUTTO")},
    {"income_999_99999_held_as_1000", {{"dochod_brutto", "999,99999"}}, {}},
    {"income_20000_001_fails",
     {{"dochod_brutto", "20000,001"}},
     uwaga("WPISZ LOGICZNY DOCHÓD BRUTTO")},
    {"income_20000_0001_held_as_20000", {{"dochod_brutto", "20000,0001"}}, {}},
    {"raise", {{"podwyzka_brutto", "10000,5"}}, uwaga("WPISZ LOGICZNĄ PODWYŻKĘ")},
    {"health_100_passes", {{"procenty_zdrowie", "100"}}, {}},
    {"health_minus_20_passes", {{"procenty_zdrowie", "-20"}}, {}},
    {"health", {{"procenty_zdrowie", "100,01"}}, uwaga("WPISZ LOGICZNE PROCENTY", "ZA ZDROWIE")},
    {"years_60_000001_held_as_60", {{"lata_policja", "60,000001"}, {"lata_wiek", "98"}}, {}},
    {"service_years", {{"lata_policja", "60,5"}}, uwaga("WPISZ LOGICZNE LATA SŁUŻBY")},
    {"months_11_passes", {{"miesiace_policja", "11"}}, {}},
    {"service_months_11_5",
     {{"miesiace_policja", "11,5"}},
     uwaga("WPISZ LOGICZNE MIESIĄCE SŁUŻBY")},
    {"service_months_11_000001",
     {{"miesiace_policja", "11,000001"}},
     uwaga("WPISZ LOGICZNE MIESIĄCE SŁUŻBY")},
    {"at_years", {{"lata_at", "61"}}, uwaga("WPISZ LOGICZNE LATA W AT")},
    {"at_months", {{"miesiace_at", "12"}}, uwaga("WPISZ LOGICZNE MIESIĄCE W AT")},
    {"flying_years", {{"lata_lotnik", "61"}}, uwaga("WPISZ LOGICZNE LATA", "W LOTNICTWIE")},
    {"flying_months",
     {{"miesiace_lotnik", "12"}},
     uwaga("WPISZ LOGICZNE MIESIĄCE", "W LOTNICTWIE")},
    {"harmful_years",
     {{"lata_szkodliwe", "61"}},
     uwaga("WPISZ LOGICZNE LATA", "W WARUNKACH SZKODLIWYCH")},
    {"harmful_months",
     {{"miesiace_szkodliwe", "12"}},
     uwaga("WPISZ LOGICZNE MIESIĄCE", "W WARUNKACH SZKODLIWYCH")},
    {"civilian_years", {{"lata_cywil", "61"}}, uwaga("WPISZ LOGICZNE LATA", "Z CYWILA")},
    {"civilian_months", {{"miesiace_cywil", "12"}}, uwaga("WPISZ LOGICZNE MIESIĄCE", "Z CYWILA")},
    {"age_98_passes", {{"lata_wiek", "98"}}, {}},
    {"age_98_5", {{"lata_wiek", "98,5"}}, uwaga("WPISZ LOGICZNY WIEK")},
    {"age_33_service_15_passes", {{"lata_wiek", "33"}}, {}},
    {"age_32_5_service_15", {{"lata_wiek", "32,5"}}, SWOJ_WIEK},
    {"age_left_at_zero", {{"lata_wiek", "0"}}, SWOJ_WIEK},
    {"negative_service_age_zero_passes", {{"lata_policja", "-20"}, {"lata_wiek", "0"}}, {}},
    // The difference is compared as the extended subtraction rounds it: 18 - 1E-18 is held as
    // 18 - 2^-59 (a unit there) and fails; 18 - 1E-19 lies within half a unit (2^-60 = 8.7E-19)
    // of 18, is held as 18 and passes. A single-precision difference would pass both.
    {"age_18_service_1e_18", {{"lata_wiek", "18"}, {"lata_policja", "1E-18"}}, SWOJ_WIEK},
    {"age_18_service_1e_19_passes", {{"lata_wiek", "18"}, {"lata_policja", "1E-19"}}, {}},
    {"school_years", {{"lata_szkola", "61"}}, uwaga("WPISZ LOGICZNE LATA SZKOŁY")},
    {"school_months", {{"miesiace_szkola", "12"}}, uwaga("WPISZ LOGICZNE MIESIĄCE SZKOŁY")},
    // Only the first failing check shows.
    {"service_years_before_months",
     {{"lata_policja", "70"}, {"miesiace_policja", "15"}},
     uwaga("WPISZ LOGICZNE LATA SŁUŻBY")},
    {"age_difference_before_school",
     {{"lata_wiek", "30"}, {"lata_policja", "20"}, {"lata_szkola", "70"}},
     SWOJ_WIEK},
    {"failed_check_hides_unreadable_later_field",
     {{"dochod_brutto", "500"}, {"lata_szkola", "abc"}},
     uwaga("WPISZ LOGICZNY DOCHÓD BRUTTO")},
};

class SprawdzDane : public ::testing::TestWithParam<PrzypadekKontroli> {};

TEST_P(SprawdzDane, WritesOnlyTheFailedChecksLines) {
    const PrzypadekKontroli& p = GetParam();
    const TPolaFormularza pola = z_poprawnymi(p.zmiany);
    if (p.oczekiwane.empty()) {
        // Passed every check: the run went on to the results, which a failed check never
        // writes.
        EXPECT_FALSE(pola.emerytura_netto.empty());
        EXPECT_FALSE(pola.nowy[19].empty());
    } else {
        EXPECT_EQ(niepuste(pola), p.oczekiwane);
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, SprawdzDane, ::testing::ValuesIn(PRZYPADKI),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(WykonajObliczenia, FreshWindowsFirstPressShowsTwoTexts) {
    const TPolaFormularza pola = wypelnij_i_oblicz({});
    EXPECT_EQ(niepuste(pola), uwaga("WPISZ LOGICZNY DOCHÓD BRUTTO"));
}

TEST(WykonajObliczenia, FailedCheckAfterResultsLeavesOnlyTheWarning) {
    TPolaFormularza pola =
        testy::wypelnij({{"dochod_brutto", "4000"}, {"lata_policja", "20"}, {"lata_wiek", "45"}});
    wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
    ASSERT_EQ(niepuste(pola).size(), 47u);
    pola.miesiace_at = "12";
    wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
    EXPECT_EQ(niepuste(pola), uwaga("WPISZ LOGICZNE MIESIĄCE W AT"));
}

TEST(WykonajObliczenia, TwoRunsOnTheSameTextsAgree) {
    TPolaFormularza pola =
        testy::wypelnij({{"dochod_brutto", "5200"}, {"lata_policja", "28"}, {"lata_wiek", "50"}});
    wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
    const TPolaFormularza pierwszy = pola;
    pola.stary[3] = "typed by the user";
    wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        EXPECT_EQ(pole_wynikowe(pola, i), pole_wynikowe(pierwszy, i)) << NAZWY_POL_WYNIKOWYCH[i];
}

// Errors end the run at once. The checks read every input before any result is written, so an
// unreadable or too large input leaves all results blank, and the first one in check order is
// reported (lata_wiek comes before the school fields).
TEST(WykonajObliczenia, FirstUnreadableInputInCheckOrderIsReported) {
    struct Przypadek {
        testy::Wejscia zmiany;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {{{"dochod_brutto", ""}}, "'' is not a valid floating point value"},
        {{{"dochod_brutto", "abc"}, {"podwyzka_brutto", "x"}},
         "'abc' is not a valid floating point value"},
        {{{"podwyzka_brutto", ""}}, "'' is not a valid floating point value"},
        {{{"miesiace_szkola", "1.5"}, {"lata_wiek", " 40,0 x"}},
         "' 40,0 x' is not a valid floating point value"},
        {{{"lata_szkola", "1E39"}, {"miesiace_szkola", "zz"}}, "Floating point overflow"},
        {{{"dochod_brutto", "1E39"}}, "Floating point overflow"},
        {{{"miesiace_cywil", "-1E39"}}, "Floating point overflow"},
    };
    for (const auto& p : przypadki) {
        TPolaFormularza pola = testy::wypelnij(
            {{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}});
        pola.stary[0] = "left from an earlier run";
        testy::uzupelnij(pola, p.zmiany);
        try {
            wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
            ADD_FAILURE() << "no error, expected " << p.komunikat;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), p.komunikat);
        }
        EXPECT_TRUE(niepuste(pola).empty()) << p.komunikat;
    }
}

// The given fields, and "BRAK" in the first `stare` old-system and `nowe` new-system scenarios.
std::map<std::string, std::string> z_brakami(std::map<std::string, std::string> pola, int stare,
                                             int nowe) {
    for (int k = 1; k <= stare; ++k)
        pola["stary" + std::to_string(k)] = "BRAK";
    for (int k = 1; k <= nowe; ++k)
        pola["nowy" + std::to_string(k)] = "BRAK";
    return pola;
}

// Absurd sizes pass the checks, which have no lower limits, and must end in an error from the
// formula rather than a wrong number. The fields written before the failing step keep their
// texts.
TEST(WykonajObliczenia, AbsurdInputsEndInAnErrorFromTheFormula) {
    struct Przypadek {
        const char* nazwa;
        testy::Wejscia wejscia;
        const char* komunikat;
        std::map<std::string, std::string> zostaje;
    };
    const Przypadek przypadki[] = {
        // The tax of today's result is beyond 2^63: nothing was written yet.
        {"school_years_minus_1e20",
         {{"dochod_brutto", "4000"},
          {"lata_policja", "15"},
          {"lata_wiek", "40"},
          {"lata_szkola", "-1E20"}},
         "Invalid floating point operation",
         {}},
        // Civilian years times 12 leave the single range in the first scenario.
        {"civilian_years_minus_3e37",
         {{"dochod_brutto", "4000"},
          {"lata_policja", "15"},
          {"lata_wiek", "40"},
          {"lata_cywil", "-3E37"}},
         "Floating point overflow",
         {}},
        // Below 15 years today's warning is written first; below 9 years no old-system
        // scenario is computed, so the first error comes from the new system's nowy18.
        {"error_in_new_system_keeps_old_fields",
         {{"dochod_brutto", "4000"},
          {"lata_policja", "7"},
          {"lata_wiek", "30"},
          {"lata_at", "-1E20"}},
         "Invalid floating point operation",
         z_brakami({{"podstawa", UWAGA},
                    {"wysluga", "NIE MASZ 15-STU LAT SŁUŻBY"},
                    {"emerytura_netto", "BRAK"},
                    {"emerytura_netto_nowa", "BRAK"}},
                   20, 17)},
    };
    for (const auto& p : przypadki) {
        TPolaFormularza pola = testy::wypelnij(p.wejscia);
        try {
            wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
            ADD_FAILURE() << p.nazwa << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), p.komunikat) << p.nazwa;
        }
        EXPECT_EQ(niepuste(pola), p.zostaje) << p.nazwa;
    }
}

} // namespace
} // namespace zorvan
