#include "przyklady.h"
#include "wypelnij_i_oblicz.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

namespace zorvan {
namespace {

using testy::liczby;
using testy::PRZYKLAD_A;
using testy::PRZYKLAD_B;
using testy::PRZYKLAD_C;
using testy::PRZYKLAD_D;
using testy::PRZYKLAD_E;
using testy::PRZYKLAD_F;
using testy::PRZYKLAD_G;
using testy::PRZYKLAD_H;
using testy::PRZYKLAD_I;
using testy::PRZYKLAD_J;
using testy::wypelnij_i_oblicz;

struct PrzykladDzis {
    const char* nazwa;
    testy::Wejscia wejscia;
    const char* podstawa;
    const char* wysluga;
    const char* emerytura_brutto;
    const char* kasa_chorych;
    const char* podatek_dochodowy;
    const char* emerytura_netto;
};

// A case is named by its name, in test listings and failure messages alike (not by its bytes).
void PrintTo(const PrzykladDzis& p, std::ostream* os) {
    *os << p.nazwa;
}

// Today's old-system result for worked examples; each pins one rule of the formula.
const PrzykladDzis PRZYKLADY[] = {
    {"a_exactly_15_years", PRZYKLAD_A, "4 333,33", "40,00", "1 733,33", "156,00", "131,00",
     "1 446,33"},
    {"b_cap_75_before_health", PRZYKLAD_B, "5 958,33", "78,00", "4 647,50", "418,27", "430,00",
     "3 799,23"},
    {"c_civilian_over_36_months", PRZYKLAD_C, "4 333,33", "72,59", "3 145,64", "283,11", "276,00",
     "2 586,53"},
    {"d_numeric_model_decides_the_cent", PRZYKLAD_D, "3 406,00", "75,00", "2 554,50", "229,90",
     "215,00", "2 109,59"},
    {"e_negative_tax", PRZYKLAD_E, "1 083,33", "40,00", "433,33", "39,00", "-2,00", "396,33"},
    {"f_cap_80_with_health", PRZYKLAD_F, "4 333,33", "80,00", "3 466,67", "312,00", "309,00",
     "2 845,67"},
    {"g_tax_half_to_even_down", PRZYKLAD_G, "19 240,00", "40,00", "7 696,00", "692,64", "742,00",
     "6 261,36"},
    {"h_tax_half_to_even_up", PRZYKLAD_H, "6 240,00", "40,00", "2 496,00", "224,64", "210,00",
     "2 061,36"},
    {"i_subnormal_rate", PRZYKLAD_I, "1 300,00", "0,00", "0,00", "0,00", "-46,00", "46,00"},
    {"j_harmful_conditions", PRZYKLAD_J, "4 333,33", "42,50", "1 841,67", "165,75", "142,00",
     "1 533,92"},
};

class WynikStaryDzis : public ::testing::TestWithParam<PrzykladDzis> {};

TEST_P(WynikStaryDzis, ShowsTheSixTexts) {
    const PrzykladDzis& p = GetParam();
    const TPolaFormularza pola = wypelnij_i_oblicz(p.wejscia);
    EXPECT_EQ(pola.podstawa, p.podstawa);
    EXPECT_EQ(pola.wysluga, p.wysluga);
    EXPECT_EQ(pola.emerytura_brutto, p.emerytura_brutto);
    EXPECT_EQ(pola.kasa_chorych, p.kasa_chorych);
    EXPECT_EQ(pola.podatek_dochodowy, p.podatek_dochodowy);
    EXPECT_EQ(pola.emerytura_netto, p.emerytura_netto);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, WynikStaryDzis, ::testing::ValuesIn(PRZYKLADY),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Today's old-system scenario of a worked example, straight from the formula.
TWynikWariantu dzis(const testy::Wejscia& przyklad) {
    const TLiczbyFormularza d = liczby(przyklad);
    return oblicz_wariant(d, TSystem::stary, 0, d.lata_wiek);
}

// The stored single-precision values behind the texts, where the numeric model shows.
TEST(ObliczWariant, StoredValuesOfTheWorkedExamples) {
    const TWynikWariantu a = dzis(PRZYKLAD_A);
    EXPECT_EQ(a.podstawa, 4333.33349609375f);
    EXPECT_EQ(a.wysluga, 40.0f);

    const TWynikWariantu b = dzis(PRZYKLAD_B);
    EXPECT_EQ(b.wysluga, 78.0f);
    EXPECT_EQ(b.kasa_chorych, 418.274993896484375f); // shown as 418,27, not 418,28

    EXPECT_EQ(dzis(PRZYKLAD_C).wysluga, 72.59166717529296875f);

    const TWynikWariantu d = dzis(PRZYKLAD_D);
    EXPECT_EQ(d.emerytura_brutto, 2554.5f);
    EXPECT_EQ(d.kasa_chorych, 229.904998779296875f);
    EXPECT_EQ(d.netto, 2109.594970703125f);

    // (i): 0.09 is a double a little below it, so 1950 · 0.09 is 175.4999999999999935. The
    // extended product keeps it below the half and stores 175 smallest subnormals; a product
    // rounded to double first would be exactly 175.5 and go to the even 176. Every text shows
    // 0,00 either way, and the tax (-46) and the net (46) cannot see it.
    const TWynikWariantu i = dzis(PRZYKLAD_I);
    EXPECT_EQ(i.wysluga, 150 * 0x1p-149f);
    EXPECT_EQ(i.emerytura_brutto, 1950 * 0x1p-149f);
    EXPECT_EQ(i.kasa_chorych, 175 * 0x1p-149f);
    EXPECT_EQ(i.netto, 46.0f);
}

// Example (d) is where other arithmetic shows other cents: exact decimals give 229.905 and
// 2109.595, which would show 229,91 and 2 109,60; the single-precision stores give 229,90 and
// 2 109,59.
TEST(ObliczWariant, ExampleDShowsTheCentsOfTheNumericModel) {
    const TPolaFormularza pola = wypelnij_i_oblicz(PRZYKLAD_D);
    EXPECT_EQ(pola.kasa_chorych, "229,90");
    EXPECT_EQ(pola.emerytura_netto, "2 109,59");
}

// In (g) and (h) the tax before rounding is exactly a half: 742.5 goes down to 742 and 209.5 up
// to 210, the even neighbours.
TEST(ObliczWariant, TaxHalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(dzis(PRZYKLAD_G).podatek_dochodowy, 742.0f); // (g): 742.5 goes down
    EXPECT_EQ(dzis(PRZYKLAD_H).podatek_dochodowy, 210.0f); // (h): 209.5 goes up
}

// The first three civilian years count 2.6 per year, each month beyond them 1.3 per year; at
// exactly 36 months both rules give 7.8. Beside the base rate of 40 at exactly 15 years:
TEST(ObliczWariant, CivilianMonthsAroundThreeYears) {
    TLiczbyFormularza d =
        liczby({{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}});
    const std::pair<float, float> przypadki[] = {
        {35, 40.0f + 7.583333492279052734375f},
        {36, 40.0f + 7.80000019073486328125f},
        {37, 40.0f + 7.908333301544189453125f},
        {-12, 40.0f - 2.6f},
    };
    for (const auto& [miesiace, wysluga] : przypadki) {
        d.miesiace_cywil = miesiace;
        EXPECT_EQ(oblicz_wariant(d, TSystem::stary, 0, 40).wysluga, wysluga) << miesiace;
    }
}

// No floor below the threshold: six months short of 15 years lower the base rate to 38.7.
TEST(ObliczWariant, NegativeMonthsLowerTheRate) {
    const TPolaFormularza pola = wypelnij_i_oblicz({{"dochod_brutto", "4000"},
                                                    {"lata_policja", "15"},
                                                    {"miesiace_policja", "-6"},
                                                    {"lata_wiek", "40"}});
    EXPECT_EQ(pola.wysluga, "38,70");
    const TWynikWariantu w = oblicz_wariant(liczby({{"dochod_brutto", "4000"},
                                                    {"lata_policja", "15"},
                                                    {"miesiace_policja", "-6"},
                                                    {"lata_wiek", "40"}}),
                                            TSystem::stary, 0, 40);
    EXPECT_EQ(w.wysluga, 38.700000762939453125f);
}

TEST(ObliczWariant, CapsAtSeventyFiveThenEighty) {
    TLiczbyFormularza d = liczby({{"dochod_brutto", "4000"},
                                  {"lata_policja", "28"},
                                  {"miesiace_policja", "4"},
                                  {"lata_wiek", "50"}});
    // 40 + 2.6 * (160 / 12) = 74.666...; with one AT year (+2) the sum 76.67 is cut to 75.
    struct Przypadek {
        float lata_at;
        float zdrowie;
        float wysluga;
    };
    const Przypadek przypadki[] = {
        {0, 0, 74.66666412353515625f}, {1, 0, 75}, {1, 3, 78}, {1, 10, 80}, {1, -20, 55},
    };
    for (const auto& p : przypadki) {
        d.lata_at = p.lata_at;
        d.procenty_zdrowie = p.zdrowie;
        EXPECT_EQ(oblicz_wariant(d, TSystem::stary, 0, 50).wysluga, p.wysluga)
            << p.lata_at << ' ' << p.zdrowie;
    }
}

// A scenario depends on its inputs alone. Whatever came before it in the process (other
// officers, the shared steps of a run, and above all errors, which leave a step half done on
// the x87 stack or in the extended arithmetic's state) may not change a bit of it: the
// scenario evaluated first is compared, as bytes, with the same scenario after each of those.
TEST(ObliczWariant, NothingEvaluatedBeforeAScenarioChangesItsBits) {
    const TLiczbyFormularza d = liczby({{"dochod_brutto", "3850,77"},
                                        {"podwyzka_brutto", "150,1"},
                                        {"lata_policja", "22"},
                                        {"lata_wiek", "50"}});
    const TWynikWariantu pierwszy = oblicz_wariant(d, TSystem::nowy, 7, 50);

    struct Poprzednik {
        const char* nazwa;
        testy::Wejscia wejscia;
        const char* komunikat; // nullptr: the run computes
    };
    const Poprzednik poprzednicy[] = {
        {"another officer's run", PRZYKLAD_D, nullptr},
        {"an overflow in a scenario",
         {{"dochod_brutto", "4000"},
          {"lata_policja", "15"},
          {"lata_wiek", "40"},
          {"lata_cywil", "-3E37"}},
         "Floating point overflow"},
        {"an invalid operation in the tax",
         {{"dochod_brutto", "4000"},
          {"lata_policja", "15"},
          {"lata_wiek", "40"},
          {"lata_szkola", "-1E20"}},
         "Invalid floating point operation"},
        {"an overflow while reading", {{"dochod_brutto", "1E39"}}, "Floating point overflow"},
        {"an unreadable text",
         {{"dochod_brutto", "4000,00 zł"}},
         "'4000,00 zł' is not a valid floating point value"},
    };
    for (const Poprzednik& p : poprzednicy) {
        SCOPED_TRACE(p.nazwa);
        TPolaFormularza pola = testy::wypelnij(p.wejscia);
        std::string komunikat;
        try {
            wykonaj_obliczenia(pola, testy::PRZECINEK_SPACJA);
        } catch (const Exception& e) {
            komunikat = e.Message();
        }
        EXPECT_EQ(komunikat, p.komunikat ? p.komunikat : "");

        const TWynikWariantu potem = oblicz_wariant(d, TSystem::nowy, 7, 50);
        EXPECT_EQ(std::memcmp(&potem, &pierwszy, sizeof pierwszy), 0);
        // And through the shared steps, after the scenarios a run asks for first.
        TWarianty warianty(d);
        for (int k = 0; k < 7; ++k)
            warianty.oblicz(TSystem::nowy, k, 50);
        const TWynikWariantu wspolnie = warianty.oblicz(TSystem::nowy, 7, 50);
        EXPECT_EQ(std::memcmp(&wspolnie, &pierwszy, sizeof pierwszy), 0);
    }
}

TEST(WynikStaryDzis, BelowFifteenYearsShowsTheWarning) {
    for (const char* lata : {"14", "14,999999"}) {
        const TPolaFormularza pola = wypelnij_i_oblicz({{"dochod_brutto", "4000"},
                                                        {"lata_policja", lata},
                                                        {"miesiace_policja", "11"},
                                                        {"lata_wiek", "40"}});
        EXPECT_EQ(pola.podstawa, "U W A G A   ! ! !") << lata;
        EXPECT_EQ(pola.wysluga, "NIE MASZ 15-STU LAT SŁUŻBY");
        EXPECT_EQ(pola.emerytura_brutto, "");
        EXPECT_EQ(pola.kasa_chorych, "");
        EXPECT_EQ(pola.podatek_dochodowy, "");
        EXPECT_EQ(pola.emerytura_netto, "BRAK");
        EXPECT_NE(pola.stary[0], ""); // the projections still follow
    }
    // Within half a single-precision step of 15 the service is held as 15 and passes.
    const TPolaFormularza pola = wypelnij_i_oblicz(
        {{"dochod_brutto", "4000"}, {"lata_policja", "14,9999999"}, {"lata_wiek", "40"}});
    EXPECT_EQ(pola.emerytura_netto, "1 446,33");
}

} // namespace
} // namespace zorvan
