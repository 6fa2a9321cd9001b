// The decision "Odejść czy zostać?": the example worked by hand, the edges of the model on real
// runs and on field sets written by hand, the reading of the amounts with every kind of
// separator, and the words.
#include "wypelnij_i_oblicz.h"
#include "zorvan/decyzja.h"

#include <gtest/gtest.h>
#include <map>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;
using testy::Wejscia;

// Pay 6200 + 300, 22 years 4 months, 3 years AT, 5 years of school, age 47.
const Wejscia PRZYKLAD = {{"dochod_brutto", "6200"}, {"podwyzka_brutto", "300"},
                          {"lata_policja", "22"},    {"miesiace_policja", "4"},
                          {"lata_at", "3"},          {"lata_szkola", "5"},
                          {"lata_wiek", "47"}};

struct TPrzebiegDecyzji {
    TPolaFormularza pola;
    std::optional<TDecyzja> decyzja;
    std::map<std::string, std::string> teksty;
};

TPrzebiegDecyzji przebieg(Wejscia wejscia, const TSeparatory& sep = PRZECINEK_SPACJA,
                          TPrzepisyPodatkowe przepisy = TPrzepisyPodatkowe::rok_2026) {
    TPrzebiegDecyzji p{testy::wypelnij(wejscia), {}, {}};
    const TPrzebieg koniec = wykonaj_lapiac_blad(p.pola, sep, przepisy);
    p.decyzja = zbuduj_decyzje(p.pola, koniec.koniec, sep);
    const auto teksty = teksty_decyzji(p.decyzja, sep);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
        p.teksty[std::string(NAZWY_POL_DECYZJI[i])] = teksty[i];
    return p;
}

TEST(Decyzja, TheNamesComeSystemBySystemInTheirOrder) {
    std::size_t i = 0;
    for (TSystem s : SYSTEMY) {
        const std::string p(nazwa_systemu(s));
        EXPECT_EQ(NAZWY_POL_DECYZJI[i++], p + "_decyzja_od");
        EXPECT_EQ(NAZWY_POL_DECYZJI[i++], p + "_najwyzsza_od");
        for (int k = 1; k <= LATA_PROGNOZY; ++k)
            EXPECT_EQ(NAZWY_POL_DECYZJI[i++], p + "_zwrot_" + std::to_string(k));
        for (int h : HORYZONTY_DECYZJI) {
            EXPECT_EQ(NAZWY_POL_DECYZJI[i++], p + "_najlepiej_do_" + std::to_string(h));
            EXPECT_EQ(NAZWY_POL_DECYZJI[i++], p + "_suma_do_" + std::to_string(h));
        }
    }
    EXPECT_EQ(i, LICZBA_POL_DECYZJI);
}

// The example by hand. Old system: P = 411 469, 425 930, 440 391, then 447 194 from k = 3 on;
// A = 12 · 47 = 564.
//   k = 1: G = 14 461, F = 4 937 628, ⌈F/G⌉ = 342 (341,4…), T = 12 + 342 = 354
//   k = 2: G = 28 922, F = 9 875 256, ⌈F/G⌉ = 342 (341,4…), T = 24 + 342 = 366 (age 77 y 6 m)
//   k = 3: G = 35 725, F = 14 812 884, ⌈F/G⌉ = 415, T = 451
//   to 80: 960 − 564 = 396 months; L0 = 411 469 · 396 = 162 941 724, L2 = 440 391 · 372 =
//          163 825 452, L3 = 447 194 · 360 = 160 989 840: k = 2
//   to 75: 336 months; L0 = 138 253 584, L1 = 425 930 · 324 = 138 001 320, L2 = 137 401 992: k = 0
// New system: BRAK for k = 0 … 2, 447 194 for k = 3 … 7, 475 033 from k = 8 on; k0 = 3.
//   k = 4 … 7: G = 0, NIGDY
//   k = 8: G = 27 839, F = 12 · 5 · 447 194 = 26 831 640, ⌈F/G⌉ = 964 (963,8…), T = 96 + 964 = 1060
//   to 75: L3 = 447 194 · 300 = 134 158 200 beats L8 = 475 033 · 240 = 114 007 920
TEST(Decyzja, TheExampleWorkedByHand) {
    const TPrzebiegDecyzji p = przebieg(PRZYKLAD);
    ASSERT_EQ(p.pola.emerytura_netto, "4 114,69");
    ASSERT_EQ(p.pola.stary[1], "4 403,91");
    const std::pair<const char*, const char*> oczekiwane[] = {
        {"stary_decyzja_od", "0"},
        {"stary_najwyzsza_od", "3"},
        {"stary_zwrot_1", "354"},
        {"stary_zwrot_2", "366"},
        {"stary_zwrot_3", "451"},
        {"stary_najlepiej_do_75", "0"},
        {"stary_suma_do_75", "1 382 535,84"},
        {"stary_najlepiej_do_80", "2"},
        {"stary_suma_do_80", "1 638 254,52"},
        {"nowy_decyzja_od", "3"},
        {"nowy_najwyzsza_od", "8"},
        {"nowy_zwrot_1", "BRAK"},
        {"nowy_zwrot_2", "BRAK"},
        {"nowy_zwrot_3", ""},
        {"nowy_zwrot_4", "NIGDY"},
        {"nowy_zwrot_7", "NIGDY"},
        {"nowy_zwrot_8", "1060"},
        {"nowy_najlepiej_do_75", "3"},
        {"nowy_suma_do_75", "1 341 582,00"},
    };
    for (const auto& [nazwa, tekst] : oczekiwane)
        EXPECT_EQ(p.teksty.at(nazwa), tekst) << nazwa;

    ASSERT_TRUE(p.decyzja);
    const TDecyzja& d = *p.decyzja;
    EXPECT_EQ(d.wiek_miesiecy, 564);
    EXPECT_EQ(d.sluzba_dzis_miesiecy, 268);
    const TDecyzjaSystemu& stary = d.systemy[0];
    const TRokDecyzji& k2 = stary.lata[2];
    EXPECT_EQ(k2.wiek_odejscia_miesiecy, 588);
    EXPECT_EQ(k2.emerytura, 440391);
    EXPECT_EQ(k2.zysk_do_k0, 28922);
    EXPECT_EQ(k2.zysk_rok_do_roku, 14461);
    EXPECT_EQ(k2.niepobrane, 9875256);
    EXPECT_EQ(k2.zwrot_miesiecy, 366);
    EXPECT_EQ(miesiace_slownie(d.wiek_miesiecy + 366), "77 lat i 6 miesięcy");
    EXPECT_EQ(k2.sluzba_odejscia_miesiecy, 292);
    EXPECT_EQ(k2.wiek_zwrotu_miesiecy, 930);

    // The break-even as the views show it: the age, or past 200 years of age the months from
    // today; "NIGDY", "BRAK" and nothing at k0 as the command line prints them.
    struct TZwrot {
        std::size_t system;
        std::size_t k;
        const char* wiek_zwrotu;
        const char* w_zdaniu;
    };
    const TZwrot zwroty[] = {
        {0, 0, "", ""},
        {0, 2, "77 lat i 6 miesięcy", "w wieku 77 lat i 6 miesięcy"},
        {0, 12, "197 lat i 3 miesiące", "w wieku 197 lat i 3 miesięcy"},
        {0, 13, "po 1953 mies.", "po 1953 miesiącach"},
        {1, 1, "BRAK", ""},
        {1, 4, "NIGDY", "nigdy"},
    };
    for (const TZwrot& z : zwroty) {
        const TRokDecyzji& rok = d.systemy[z.system].lata[z.k];
        EXPECT_EQ(rok.wiek_zwrotu, z.wiek_zwrotu) << z.system << " " << z.k;
        EXPECT_EQ(rok.zwrot_w_zdaniu, z.w_zdaniu) << z.system << " " << z.k;
    }
    EXPECT_EQ(stary.horyzonty[1].sumy[0], 162941724);
    EXPECT_EQ(stary.horyzonty[1].sumy[3], 160989840);
    EXPECT_FALSE(stary.lata[0].zysk_do_k0);
    EXPECT_FALSE(stary.lata[0].zysk_rok_do_roku);

    // The chart: leaving now, the best to 80 (k = 2), the highest pension's first year (k = 3).
    ASSERT_EQ(stary.wykres.size(), 3u);
    EXPECT_EQ(stary.wykres[0].lata_dalsze, 0);
    EXPECT_EQ(stary.wykres[0].opis, "odejście teraz");
    EXPECT_EQ(stary.wykres[1].lata_dalsze, 2);
    EXPECT_EQ(stary.wykres[1].od_wieku_miesiecy, 588);
    EXPECT_EQ(stary.wykres[1].emerytura, 440391);
    EXPECT_EQ(stary.wykres[2].lata_dalsze, 3);
    // The new system's best to 80 is its first year, so two lines only.
    ASSERT_EQ(d.systemy[1].wykres.size(), 2u);
    EXPECT_EQ(d.systemy[1].wykres[0].lata_dalsze, 3);
    // Its earliest leaving is three years away, not now.
    EXPECT_EQ(d.systemy[1].wykres[0].opis, "najwcześniejsze odejście");
    EXPECT_EQ(d.systemy[1].wykres[1].lata_dalsze, 8);

    EXPECT_EQ(stary.odpowiedz,
              "Każdy rok służby do 25 lat i 4 miesięcy podnosi emeryturę; później już nie. "
              "Licząc emeryturę do 75 lat, najwięcej w sumie daje odejście teraz; do 80, 85 i 90 "
              "lat — odejście po 2 latach. Odejście po 2 latach daje 289,22 zł więcej co miesiąc; "
              "niepobrane w tym czasie 98 752,56 zł wraca w wieku 77 lat i 6 miesięcy.");
    EXPECT_EQ(d.systemy[1].odpowiedz,
              "Emerytura przysługuje dopiero po 3 latach dalszej służby. Dalsza służba podnosi "
              "ją, choć nie co rok, do 30 lat i 4 miesięcy służby; później już nie. Licząc "
              "emeryturę do 75, 80, 85 i 90 lat, najwięcej w sumie daje odejście po 3 latach.");
    EXPECT_NE(d.zastrzezenie.find("samych emerytur"), std::string::npos);
}

// Every separator the run may write with: the same decision, the sums grouped like the fields.
TEST(Decyzja, ReadsTheAmountsWithTheRunsSeparators) {
    struct Przypadek {
        TSeparatory sep;
        const char* suma_do_80;
    };
    const Przypadek przypadki[] = {
        {{",", " "}, "1 638 254,52"},
        {{",", "\u202f"}, "1\u202f638\u202f254,52"},
        {{",", "\u00a0"}, "1\u00a0638\u00a0254,52"},
        {{",", ""}, "1638254,52"},
        {{".", ","}, "1,638,254.52"},
        {{"\u066b", "\u066c"}, "1\u066c638\u066c254\u066b52"},
    };
    for (const Przypadek& p : przypadki) {
        const TPrzebiegDecyzji r = przebieg(PRZYKLAD, p.sep);
        EXPECT_EQ(r.teksty.at("stary_suma_do_80"), p.suma_do_80) << p.suma_do_80;
        EXPECT_EQ(r.teksty.at("stary_zwrot_2"), "366") << p.suma_do_80;
        EXPECT_EQ(r.teksty.at("nowy_zwrot_8"), "1060") << p.suma_do_80;
    }
}

// The edges on real runs, each with the named texts that show it.
TEST(Decyzja, EdgesOnRealRuns) {
    struct Przypadek {
        const char* opis;
        Wejscia wejscia;
        std::vector<std::pair<const char*, const char*>> teksty;
    };
    const Przypadek przypadki[] = {
        {"no pension in either system: 4 years of service",
         {{"dochod_brutto", "5000"}, {"lata_policja", "4"}, {"lata_wiek", "30"}},
         {{"stary_decyzja_od", "BRAK"},
          {"stary_zwrot_1", "BRAK"},
          {"stary_suma_do_90", "BRAK"},
          {"nowy_najwyzsza_od", "BRAK"},
          {"nowy_najlepiej_do_75", "BRAK"}}},
        {"the cap reached today: a gain of 0 every year",
         {{"dochod_brutto", "4000"},
          {"procenty_zdrowie", "10"},
          {"lata_policja", "35"},
          {"lata_wiek", "60"}},
         {{"stary_decyzja_od", "0"},
          {"stary_najwyzsza_od", "0"},
          {"stary_zwrot_1", "NIGDY"},
          {"stary_zwrot_20", "NIGDY"},
          {"stary_najlepiej_do_90", "0"},
          // 3 038,67 · (1080 − 720) months
          {"stary_suma_do_90", "1 093 921,20"},
          {"nowy_zwrot_5", "NIGDY"}}},
        {"a negative pension: the pension not drawn is no cost, the gain pays at once",
         {{"dochod_brutto", "6200"},
          {"lata_policja", "20"},
          {"lata_at", "-60"},
          {"lata_wiek", "45"}},
         {{"stary_decyzja_od", "0"},
          {"stary_zwrot_1", "12"},
          {"stary_zwrot_20", "240"},
          {"stary_najwyzsza_od", "20"},
          {"nowy_decyzja_od", "5"},
          {"nowy_zwrot_4", "BRAK"},
          {"nowy_zwrot_5", ""},
          {"nowy_zwrot_6", "72"}}},
        {"amounts in the exponent form in both systems",
         {{"dochod_brutto", "6200"},
          {"lata_policja", "20"},
          {"lata_at", "-1E6"},
          {"lata_wiek", "45"}},
         {{"stary_decyzja_od", "POZA ZAKRESEM"},
          {"stary_zwrot_7", "POZA ZAKRESEM"},
          {"stary_suma_do_85", "POZA ZAKRESEM"},
          {"nowy_najwyzsza_od", "POZA ZAKRESEM"}}},
        {"age 78: the horizon of 75 is past",
         {{"dochod_brutto", "5000"}, {"lata_policja", "30"}, {"lata_wiek", "78"}},
         {{"stary_najlepiej_do_75", "BRAK"},
          {"stary_suma_do_75", "BRAK"},
          {"stary_najlepiej_do_80", "0"},
          {"nowy_najlepiej_do_75", "BRAK"}}},
        {"age 75 exactly: nothing left to count to 75",
         {{"dochod_brutto", "5000"}, {"lata_policja", "30"}, {"lata_wiek", "75"}},
         {{"stary_najlepiej_do_75", "BRAK"}, {"stary_najlepiej_do_80", "0"}}},
        {"age 98: every horizon is past",
         {{"dochod_brutto", "5000"}, {"lata_policja", "30"}, {"lata_wiek", "98"}},
         {{"stary_decyzja_od", "0"},
          {"stary_najlepiej_do_90", "BRAK"},
          {"stary_suma_do_90", "BRAK"},
          {"nowy_najlepiej_do_90", "BRAK"}}},
        {"a warning: no decision",
         {{"dochod_brutto", "500"}, {"lata_policja", "30"}, {"lata_wiek", "50"}},
         {{"stary_decyzja_od", ""}, {"stary_zwrot_1", ""}, {"nowy_suma_do_90", ""}}},
        {"an error: no decision",
         {{"dochod_brutto", "5000"}, {"lata_policja", "3O"}, {"lata_wiek", "50"}},
         {{"stary_decyzja_od", ""}, {"nowy_najwyzsza_od", ""}}},
    };
    for (const Przypadek& p : przypadki)
        for (const auto& [nazwa, tekst] : p.teksty)
            EXPECT_EQ(przebieg(p.wejscia).teksty.at(nazwa), tekst) << p.opis << ": " << nazwa;
}

TEST(Decyzja, NoneAfterAWarningOrAnError) {
    TPolaFormularza pola = testy::wypelnij(PRZYKLAD);
    ASSERT_EQ(wykonaj_obliczenia(pola, PRZECINEK_SPACJA), TStanObliczen::wyniki);
    EXPECT_TRUE(zbuduj_decyzje(pola, TKoniecPrzebiegu::wyniki, PRZECINEK_SPACJA));
    for (TKoniecPrzebiegu k :
         {TKoniecPrzebiegu::ostrzezenie, TKoniecPrzebiegu::blad, TKoniecPrzebiegu::blad_wewnetrzny})
        EXPECT_FALSE(zbuduj_decyzje(pola, k, PRZECINEK_SPACJA));
    for (const std::string& t : teksty_decyzji(std::nullopt, PRZECINEK_SPACJA))
        EXPECT_EQ(t, "");
}

// Field sets written by hand: the old system's 21 amounts from a list (BRAK for the rest), the new
// system none, the age given.
TPolaFormularza reczne(const std::vector<std::string>& stary, const char* wiek) {
    TPolaFormularza pola;
    pola.lata_wiek = wiek;
    pola.lata_policja = "20";
    for (int k = 0; k <= LATA_PROGNOZY; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        pole_netto(pola, TSystem::stary, k) = i < stary.size() ? stary[i] : std::string("BRAK");
        pole_netto(pola, TSystem::nowy, k) = "BRAK";
    }
    return pola;
}

TDecyzjaSystemu stary_z(const TPolaFormularza& pola, const TSeparatory& sep = PRZECINEK_SPACJA) {
    return zbuduj_decyzje(pola, TKoniecPrzebiegu::wyniki, sep)->systemy[0];
}

TEST(Decyzja, ReadsAnAmountBackExactlyOrNotAtAll) {
    struct Przypadek {
        const char* tekst;
        TSeparatory sep;
        std::optional<std::int64_t> grosze; // nothing: beyond the plain form
    };
    const Przypadek przypadki[] = {
        {"4 114,69", PRZECINEK_SPACJA, 411469},
        {"0,00", PRZECINEK_SPACJA, 0},
        {"-0,05", PRZECINEK_SPACJA, -5},
        {"-3 587,15", PRZECINEK_SPACJA, -358715},
        {"9 999 999,00", PRZECINEK_SPACJA, 999999900},
        {"1\u202f234,50", {",", "\u202f"}, 123450},
        {"1234,50", {",", ""}, 123450},
        {"1,234.50", {".", ","}, 123450},
        {"1,234568E7", PRZECINEK_SPACJA, std::nullopt},
        {"-1,084712E8", PRZECINEK_SPACJA, std::nullopt},
        {"2E7", PRZECINEK_SPACJA, std::nullopt},
        {"1 234,5", PRZECINEK_SPACJA, std::nullopt},  // one decimal
        {"1234,50", PRZECINEK_SPACJA, std::nullopt},  // not grouped as the run groups
        {"12 34,50", PRZECINEK_SPACJA, std::nullopt}, // a group of two
        {"1 234.50", PRZECINEK_SPACJA, std::nullopt}, // the other decimal separator
        {"INF", PRZECINEK_SPACJA, std::nullopt},
        {"", PRZECINEK_SPACJA, std::nullopt},
        {"U W A G A   ! ! !", PRZECINEK_SPACJA, std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        const TDecyzjaSystemu d = stary_z(reczne({p.tekst}, "40"), p.sep);
        if (p.grosze) {
            EXPECT_EQ(d.stan, TStanDecyzji::kwoty) << p.tekst;
            EXPECT_EQ(d.lata[0].emerytura, p.grosze) << p.tekst;
        } else {
            EXPECT_EQ(d.stan, TStanDecyzji::poza_zakresem) << p.tekst;
        }
    }
}

TEST(Decyzja, OneAmountBeyondThePlainFormTakesTheWholeSystem) {
    TPolaFormularza pola = reczne({"4 000,00", "4 100,00", "4 200,00"}, "50");
    pole_netto(pola, TSystem::stary, 15) = "1,234568E7";
    pole_netto(pola, TSystem::nowy, 20) = "3 000,00";
    const auto d = zbuduj_decyzje(pola, TKoniecPrzebiegu::wyniki, PRZECINEK_SPACJA);
    const auto teksty = teksty_decyzji(d, PRZECINEK_SPACJA);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI_SYSTEMU; ++i)
        EXPECT_EQ(teksty[i], "POZA ZAKRESEM") << NAZWY_POL_DECYZJI[i];
    EXPECT_EQ(teksty[LICZBA_POL_DECYZJI_SYSTEMU], "20"); // nowy_decyzja_od
}

// The arithmetic's corners, on amounts written by hand.
TEST(Decyzja, BreakEvenAndBestLeavingAtTheirCorners) {
    struct Przypadek {
        const char* opis;
        std::vector<std::string> stary;
        const char* wiek;
        std::optional<std::int64_t> zwrot_1; // nothing: NIGDY
        std::optional<int> najlepiej_do_75;
    };
    const Przypadek przypadki[] = {
        // 12 + ⌈1200 / 100⌉ = 24, exactly
        {"a division without remainder", {"1,00", "2,00"}, "40", 24, 1},
        // 12 + ⌈1200 / 99⌉ = 12 + 13
        {"a remainder rounds up", {"1,00", "1,99"}, "40", 25, 1},
        {"a pension of 0 today: nothing not drawn", {"0,00", "0,01"}, "40", 12, 1},
        {"a lower pension later", {"5,00", "4,99"}, "40", std::nullopt, 0},
        // age 73: 24 months to 75; 1,00 · 24 = 2,00 · 12, the tie to the smaller k
        {"a tie goes to the earlier leaving", {"1,00", "2,00"}, "73", 12 + 12, 0},
        // 12 · 73,5 = 882: 18 months to 75, so k = 1 counts only 6
        {"half a year of age", {"1,00", "2,00"}, "73,5", 24, 0},
    };
    for (const Przypadek& p : przypadki) {
        const TDecyzjaSystemu d = stary_z(reczne(p.stary, p.wiek));
        EXPECT_EQ(d.lata[1].zwrot_miesiecy, p.zwrot_1) << p.opis;
        EXPECT_EQ(d.lata[1].zwrot_nigdy, !p.zwrot_1) << p.opis;
        EXPECT_EQ(d.horyzonty[0].najlepsze_lata, p.najlepiej_do_75) << p.opis;
    }
}

TEST(Decyzja, TheAgeInWholeMonthsAsTheChecksReadIt) {
    struct Przypadek {
        const char* wiek;
        int miesiace;
    };
    // 47,9 is held as the float 47,900001525…, 12 times that 574,80001…
    const Przypadek przypadki[] = {{"47", 564},    {"47,9", 574},    {"47,99999", 575},
                                   {"4,7E1", 564}, {" +47,5 ", 570}, {"47,083333", 564}};
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(
            zbuduj_decyzje(reczne({"1,00"}, p.wiek), TKoniecPrzebiegu::wyniki, PRZECINEK_SPACJA)
                ->wiek_miesiecy,
            p.miesiace)
            << p.wiek;
}

TEST(Decyzja, AmountsAsTheResultsWriteThem) {
    struct Przypadek {
        std::int64_t grosze;
        TSeparatory sep;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {163825452, PRZECINEK_SPACJA, "1 638 254,52"},
        {-5, PRZECINEK_SPACJA, "-0,05"},
        {0, PRZECINEK_SPACJA, "0,00"},
        {99999, PRZECINEK_SPACJA, "999,99"},
        {100000, PRZECINEK_SPACJA, "1 000,00"},
        {-123456789, {".", ","}, "-1,234,567.89"},
        {123456789, {",", ""}, "1234567,89"},
        {INT64_MIN, {",", ""}, "-92233720368547758,08"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(tekst_grosze(p.grosze, p.sep), p.tekst);
}

TEST(Decyzja, MonthsInWords) {
    struct Przypadek {
        int miesiace;
        const char* mianownik;
        const char* dopelniacz;
    };
    const Przypadek przypadki[] = {
        {930, "77 lat i 6 miesięcy", "77 lat i 6 miesięcy"},
        {564, "47 lat", "47 lat"},
        {13, "1 rok i 1 miesiąc", "1 roku i 1 miesiąca"},
        {304, "25 lat i 4 miesiące", "25 lat i 4 miesięcy"},
        {266, "22 lata i 2 miesiące", "22 lat i 2 miesięcy"},
        {144 + 12 * 0, "12 lat", "12 lat"},
        {12 * 14 + 5, "14 lat i 5 miesięcy", "14 lat i 5 miesięcy"},
        {6, "6 miesięcy", "6 miesięcy"},
        {0, "0 miesięcy", "0 miesięcy"},
        {-14, "minus 1 rok i 2 miesiące", "minus 1 roku i 2 miesięcy"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(miesiace_slownie(p.miesiace), p.mianownik);
        EXPECT_EQ(miesiace_slownie_dopelniacz(p.miesiace), p.dopelniacz);
    }
}

// 1 000,00, 1 001,00, … 1 020,00: a rise in every year of the table.
std::vector<std::string> rosnace_do_konca() {
    std::vector<std::string> kwoty;
    for (int k = 0; k <= LATA_PROGNOZY; ++k)
        kwoty.push_back("1 0" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ",00");
    return kwoty;
}

// The answer in words for each kind of system, on amounts written by hand (service 20 years).
TEST(Decyzja, TheAnswerInWords) {
    struct Przypadek {
        std::vector<std::string> stary;
        const char* poczatek;
    };
    const Przypadek przypadki[] = {
        {{}, "W tym systemie emerytura nie przysługuje ani dziś, ani po 20 latach dalszej służby."},
        {{"1,234568E7"}, "Kwoty w tym systemie wychodzą poza zakres"},
        {{"1 000,00", "1 000,00"},
         "Dalsza służba nie podnosi emerytury: odchodząc teraz, dostaniesz tyle samo."},
        {{"1 000,00", "1 100,00", "1 200,00", "1 200,00"},
         "Każdy rok służby do 22 lat podnosi emeryturę; później już nie."},
        {{"1 000,00", "1 000,00", "1 200,00"},
         "Dalsza służba podnosi emeryturę, choć nie co rok, do 22 lat służby; później już nie."},
        {{"BRAK", "1 000,00", "1 100,00"},
         "Emerytura przysługuje dopiero po roku dalszej służby. Każdy następny rok do 22 lat "
         "służby ją podnosi; później już nie."},
        {{"BRAK", "BRAK", "1 000,00"},
         "Emerytura przysługuje dopiero po 2 latach dalszej służby. Dalsza służba ponad to już "
         "jej nie podnosi."},
        {rosnace_do_konca(), "Każdy rok służby do 40 lat, dokąd sięga tabela, podnosi emeryturę."},
    };
    for (const Przypadek& p : przypadki) {
        const std::string odpowiedz = stary_z(reczne(p.stary, "45")).odpowiedz;
        EXPECT_TRUE(odpowiedz.starts_with(p.poczatek)) << odpowiedz;
    }
}

} // namespace
} // namespace zorvan
