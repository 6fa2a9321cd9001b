#include "wypelnij_i_oblicz.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zorvan {
namespace {

using testy::wypelnij_i_oblicz;

// Net pension under the old system for pay 3600 and nothing else, after 15, 16, ... years of
// service: from 29 years on the rate 40 + 2.6 per year is cut to 75.
std::string stary_netto_po_latach(int lata) {
    static const char* const SERIA[] = {"1 305,60", "1 387,87", "1 470,15", "1 551,42", "1 633,70",
                                        "1 714,97", "1 797,24", "1 879,52", "1 960,79", "2 043,07",
                                        "2 125,34", "2 206,61", "2 288,89", "2 370,16", "2 408,75"};
    return SERIA[std::min(lata - 15, 14)];
}

// The shared inputs of the projection examples; `lata` is the police service.
TPolaFormularza wspolne(const char* lata, const char* wiek, const char* miesiace = "0") {
    return wypelnij_i_oblicz({{"dochod_brutto", "3600"},
                              {"lata_policja", lata},
                              {"miesiace_policja", miesiace},
                              {"lata_wiek", wiek}});
}

TEST(PrognozyStary, FieldOfKShowsTheServiceOfLPlusK) {
    // stary<k> shows an amount exactly when the service reaches max(15 - k, 9) years, and then
    // the amount of L + k years today.
    for (int lata : {9, 10, 12, 14, 15, 20, 40}) {
        const TPolaFormularza pola = wspolne(std::to_string(lata).c_str(), "60");
        for (int k = 1; k <= 20; ++k) {
            const std::string oczekiwane =
                lata >= std::max(15 - k, 9) ? stary_netto_po_latach(lata + k) : "BRAK";
            EXPECT_EQ(pole_netto(pola, TSystem::stary, k), oczekiwane)
                << lata << " years, stary" << k;
        }
    }
}

TEST(PrognozyStary, WithCapReachedTodayEveryFieldEqualsTodaysNet) {
    const TPolaFormularza pola = wspolne("40", "60");
    EXPECT_EQ(pola.emerytura_netto, "2 408,75");
    for (const std::string& pole : pola.stary)
        EXPECT_EQ(pole, pola.emerytura_netto);
}

TEST(PrognozyStary, BelowNineYearsEveryFieldReadsBrak) {
    for (const char* lata : {"8", "0", "-5", "8,9999"}) {
        const TPolaFormularza pola = wspolne(lata, "60", "11");
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(pole_netto(pola, TSystem::stary, k), "BRAK") << lata << " years, stary" << k;
    }
}

TEST(PrognozyStary, FractionalServiceCountsInTheTests) {
    const TPolaFormularza pola = wspolne("13,5", "60");
    EXPECT_EQ(pola.stary[0], "BRAK");
    for (int k = 2; k <= 20; ++k)
        EXPECT_NE(pole_netto(pola, TSystem::stary, k), "BRAK") << k;
    // Within half a single-precision step below 14 the service is held as 14.
    EXPECT_EQ(wspolne("13,9999999", "60").stary[0], "1 305,60");
}

struct PrzypadekNowy {
    const char* nazwa;
    const char* lata;
    const char* miesiace;
    const char* wiek;
    std::vector<std::string> pola; // emerytura_netto_nowa, nowy1 ... nowy20
};

// A case is named by its name, in test listings and failure messages alike (not by its bytes).
void PrintTo(const PrzypadekNowy& p, std::ostream* os) {
    *os << p.nazwa;
}

std::vector<std::string> powtorz(const std::string& tekst, int ile) {
    return std::vector<std::string>(static_cast<std::size_t>(ile), tekst);
}

std::vector<std::string> polacz(std::initializer_list<std::vector<std::string>> czesci) {
    std::vector<std::string> w;
    for (const auto& c : czesci)
        w.insert(w.end(), c.begin(), c.end());
    return w;
}

const std::string KOREKTA_75 = "2 408,75"; // rate cut to 75
const std::string WIEK_80 = "2 566,20";    // rate 80 by the age rule
const std::string KWOTA = "*";             // any amount: neither empty nor "BRAK"

class PrognozyNowy : public ::testing::TestWithParam<PrzypadekNowy> {};

TEST_P(PrognozyNowy, ShowsTheTwentyOneFields) {
    const PrzypadekNowy& p = GetParam();
    const TPolaFormularza pola = wspolne(p.lata, p.wiek, p.miesiace);
    ASSERT_EQ(p.pola.size(), 21u);
    for (int k = 0; k <= 20; ++k) {
        const std::string& pole = pole_netto(pola, TSystem::nowy, k);
        if (p.pola[k] == KWOTA)
            EXPECT_TRUE(pole != "" && pole != "BRAK") << "k = " << k << ": " << pole;
        else
            EXPECT_EQ(pole, p.pola[k]) << "k = " << k;
    }
}

const PrzypadekNowy PRZYPADKI_NOWY[] = {
    {"age_45", "25", "0", "45",
     polacz({{"2 093,85", "2 188,32", "2 282,79", "2 377,26"},
             powtorz(KOREKTA_75, 6),
             powtorz(WIEK_80, 11)})},
    {"age_54_is_not_above_54", "25", "0", "54", polacz({{"2 093,85"}, powtorz(WIEK_80, 20)})},
    {"age_55", "25", "0", "55", powtorz(WIEK_80, 21)},
    {"age_54_and_a_half", "25", "0", "54,5", powtorz(WIEK_80, 21)},
    // nowy1 to nowy3 hold amounts between the base rate and the cap (checked below).
    {"months_do_not_count_in_the_test", "24", "11", "45",
     polacz({{"BRAK", KWOTA, KWOTA, KWOTA}, powtorz(KOREKTA_75, 6), powtorz(WIEK_80, 11)})},
    // 5 + 20 years are exactly 300 months: the base rate of 65, as today at 25 years.
    {"only_nowy20_at_5_years", "5", "0", "23", polacz({powtorz("BRAK", 20), {"2 093,85"}})},
    {"negative_service", "-3", "0", "90", powtorz("BRAK", 21)},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrognozyNowy, ::testing::ValuesIn(PRZYPADKI_NOWY),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(PrognozyNowyTesty, FieldOfKNeedsTwentyFiveMinusKYears) {
    const std::pair<const char*, float> przypadki[] = {
        {"5", 5},        {"8", 8},           {"12", 12}, {"16", 16}, {"24", 24},
        {"24,5", 24.5f}, {"24,9999999", 25}, {"25", 25}, {"30", 30},
    };
    for (const auto& [lata, l] : przypadki) {
        const TPolaFormularza pola = wspolne(lata, "98");
        for (int k = 0; k <= 20; ++k) {
            const std::string& pole = pole_netto(pola, TSystem::nowy, k);
            EXPECT_EQ(pole == "BRAK", l < 25 - k) << lata << " years, k = " << k;
        }
    }
}

// 24 years and 11 months after one more year are 311 months: 11 past the threshold.
TEST(PrognozyNowyTesty, MonthsCountInTheRateButNotInTheTest) {
    TPolaFormularza pola = testy::wypelnij({{"dochod_brutto", "3600"},
                                            {"lata_policja", "24"},
                                            {"miesiace_policja", "11"},
                                            {"lata_wiek", "45"}});
    const auto dane = sprawdz_dane(pola, testy::PRZECINEK_SPACJA);
    ASSERT_TRUE(dane);
    const std::pair<int, float> przypadki[] = {{1, 67.75f}, {2, 70.75f}, {3, 73.75f}, {4, 75.0f}};
    for (const auto& [k, wysluga] : przypadki)
        EXPECT_EQ(oblicz_wariant(*dane, TSystem::nowy, k, 45).wysluga, wysluga) << k;
}

TEST(PrognozyNowyTesty, AgeRuleHidesServiceAndHealth) {
    // Past the age threshold every field shows the same amount whatever the other inputs.
    const TPolaFormularza a =
        wypelnij_i_oblicz({{"dochod_brutto", "3600"}, {"lata_policja", "37"}, {"lata_wiek", "55"}});
    const TPolaFormularza b = wypelnij_i_oblicz({{"dochod_brutto", "3600"},
                                                 {"lata_policja", "37"},
                                                 {"miesiace_policja", "-11"},
                                                 {"procenty_zdrowie", "-40"},
                                                 {"lata_at", "3"},
                                                 {"lata_szkola", "5"},
                                                 {"lata_wiek", "55"}});
    EXPECT_EQ(a.emerytura_netto_nowa, WIEK_80);
    EXPECT_EQ(b.emerytura_netto_nowa, WIEK_80);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(pole_netto(a, TSystem::nowy, k), WIEK_80);
        EXPECT_EQ(pole_netto(b, TSystem::nowy, k), WIEK_80);
    }
}

TEST(PrognozyNowyTesty, BaseRateOfSixtyFiveAtThreeHundredMonths) {
    // 28 years and 4 months are 340 months: 40 past the threshold, 65 + 10 = 75, not cut.
    struct Przypadek {
        const char* zdrowie;
        float wysluga;
    };
    for (const auto& p : {Przypadek{"0", 75.0f}, Przypadek{"3", 78.0f}, Przypadek{"10", 80.0f}}) {
        TPolaFormularza pola = testy::wypelnij({{"dochod_brutto", "3600"},
                                                {"lata_policja", "28"},
                                                {"miesiace_policja", "4"},
                                                {"procenty_zdrowie", p.zdrowie},
                                                {"lata_wiek", "50"}});
        const auto dane = sprawdz_dane(pola, testy::PRZECINEK_SPACJA);
        ASSERT_TRUE(dane);
        EXPECT_EQ(oblicz_wariant(*dane, TSystem::nowy, 0, 50).wysluga, p.wysluga) << p.zdrowie;
    }
}

} // namespace
} // namespace zorvan
