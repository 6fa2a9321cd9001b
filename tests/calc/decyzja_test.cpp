// The decision "Odejść czy zostać?": the example worked by hand, the edges of the model on real
// runs and on field sets written by hand, the reading of the amounts with every kind of
// separator, and the words.
#include "../wspolne/przyklad_decyzji.h"
#include "wypelnij_i_oblicz.h"
#include "zorvan/decyzja.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;
using testy::Wejscia;

// The worked example: pay 6200 + 300, 22 years 4 months, 3 years AT, 5 years of school, age 47.
const auto& PRZYKLAD = testy::WEJSCIA_PRZYKLADU_DECYZJI;

struct TPrzebiegDecyzji {
    TPolaFormularza pola;
    std::optional<TDecyzja> decyzja;
    std::map<std::string, std::string> teksty;
};

template <class TPary>
TPrzebiegDecyzji przebieg(const TPary& wejscia, const TSeparatory& sep = PRZECINEK_SPACJA,
                          TPrzepisyPodatkowe przepisy = TPrzepisyPodatkowe::rok_2026) {
    TPrzebiegDecyzji p{testy::wypelnij(wejscia), {}, {}};
    const TPrzebieg koniec = wykonaj_lapiac_blad(p.pola, sep, przepisy);
    p.decyzja = zbuduj_decyzje(p.pola, koniec.koniec, sep);
    const auto teksty = teksty_decyzji(p.decyzja, sep);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
        p.teksty[std::string(nazwy_pol_decyzji()[i])] = teksty[i];
    return p;
}

TEST(Decyzja, TheNamesStandWhereTheirIndexSaysForEverySystem) {
    const auto& nazwy = nazwy_pol_decyzji();
    for (std::size_t s = 0; s < SYSTEMY.size(); ++s) {
        const std::string p(nazwa_systemu(SYSTEMY[s]));
        const std::size_t i = pierwsze_pole_systemu(s);
        EXPECT_EQ(nazwy[i + POLE_PIERWSZYCH_LAT], p + "_decyzja_od");
        EXPECT_EQ(nazwy[i + POLE_LAT_NAJWYZSZEJ], p + "_najwyzsza_od");
        EXPECT_EQ(nazwy[i + pole_zwrotu(1)], p + "_zwrot_1");
        EXPECT_EQ(nazwy[i + pole_zwrotu(LATA_PROGNOZY)], p + "_zwrot_20");
        EXPECT_EQ(nazwy[i + pole_najlepszych(1)], p + "_najlepiej_do_80");
        EXPECT_EQ(nazwy[i + pole_sumy(3)], p + "_suma_do_90");
    }
    EXPECT_EQ(nazwy.back(), "nowy_suma_do_90");
    EXPECT_EQ(std::set<std::string_view>(nazwy.begin(), nazwy.end()).size(), LICZBA_POL_DECYZJI);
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
    for (const auto& [nazwa, tekst] : testy::TEKSTY_PRZYKLADU_DECYZJI)
        EXPECT_EQ(p.teksty.at(std::string(nazwa)), tekst) << nazwa;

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

    // The break-even as the views show it: the age, or past 100 years of age that it comes no
    // sooner; "NIGDY", "BRAK" and nothing at k0 as the command line prints them.
    struct TZwrot {
        std::size_t system;
        std::size_t k;
        const char* wiek_zwrotu;
        const char* w_zdaniu;
    };
    const TZwrot zwroty[] = {
        {0, 0, "", ""},
        {0, 2, "77 lat i 6 miesięcy", "w wieku 77 lat i 6 miesięcy"},
        {0, 12, "nie wcześniej niż w wieku 100 lat", "nie wcześniej niż w wieku 100 lat"},
        {0, 13, "nie wcześniej niż w wieku 100 lat", "nie wcześniej niż w wieku 100 lat"},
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

    // The chart: leaving now, the best to 80 (k = 2), the highest pension's first year (k = 3),
    // each how much more it has drawn than leaving now. k = 2 leaves at 588 months, having given
    // up 24 · 411 469 = 9 875 256; by 90 (1080 months) it has drawn 492 · 440 391 against
    // 516 · 411 469: 4 354 368 more.
    const TWykresDecyzji& w = stary.wykres;
    EXPECT_EQ(w.od_wieku_miesiecy, 564);
    EXPECT_EQ(w.do_wieku_miesiecy, 1080);
    ASSERT_EQ(w.linie.size(), 3u);
    EXPECT_EQ(w.linie[0].opis, "odejście teraz");
    const std::vector<std::pair<int, std::int64_t>> zero = {{564, 0}, {1080, 0}};
    const std::vector<std::pair<int, std::int64_t>> linia_k2 = {
        {564, 0}, {588, -9875256}, {1080, 4354368}};
    const auto punkty = [](const TLiniaWykresuDecyzji& l) {
        std::vector<std::pair<int, std::int64_t>> p;
        for (const TPunktWykresuDecyzji& q : l.punkty)
            p.emplace_back(q.wiek_miesiecy, q.roznica);
        return p;
    };
    EXPECT_EQ(punkty(w.linie[0]), zero);
    EXPECT_EQ(w.linie[1].lata_dalsze, 2);
    EXPECT_EQ(punkty(w.linie[1]), linia_k2);
    EXPECT_EQ(w.linie[1].zwrot_na_osi_miesiecy, 930);
    EXPECT_EQ(w.linie[1].legenda, "najlepiej licząc do 80 lat (odejście w wieku 49 lat, zwrot w "
                                  "wieku 77 lat i 6 miesięcy)");
    EXPECT_EQ(w.linie[2].lata_dalsze, 3);
    EXPECT_FALSE(w.linie[0].zwrot_na_osi_miesiecy);
    EXPECT_EQ(w.opis_osi_kwot, "zł więcej niż przy odejściu teraz");
    // The amounts from -14 812 884 (k = 3 at 600 months) to 4 354 368 grosze: steps of 50 000 zł.
    ASSERT_FALSE(w.kwoty.empty());
    EXPECT_EQ(w.kwoty.front().tekst, "-150 000");
    EXPECT_EQ(w.kwoty.back().tekst, "50 000");
    EXPECT_EQ(w.od_grosze, -15000000);
    EXPECT_EQ(w.do_grosze, 5000000);
    // Every fifth year from 50 to 90, the four horizons among them.
    ASSERT_EQ(w.wieki.size(), 9u);
    EXPECT_EQ(w.wieki.front().lata, 50);
    EXPECT_EQ(w.wieki.back().lata, 90);
    EXPECT_TRUE(w.wieki.back().horyzont);
    EXPECT_FALSE(w.wieki.front().horyzont);
    // The new system's best to 80 is its first year, so two lines only, the first on zero.
    const TWykresDecyzji& w_nowy = d.systemy[1].wykres;
    ASSERT_EQ(w_nowy.linie.size(), 2u);
    EXPECT_EQ(w_nowy.linie[0].lata_dalsze, 3);
    EXPECT_EQ(w_nowy.linie[0].opis, "najwcześniejsze odejście");
    EXPECT_EQ(w_nowy.linie[1].lata_dalsze, 8);
    // The highest pension keeps its look when the best to 80 is the earliest leaving.
    EXPECT_EQ(w_nowy.linie[1].styl, 2u);
    EXPECT_EQ(w.linie[1].styl, 1u);
    EXPECT_EQ(w_nowy.opis_osi_kwot, "zł więcej niż przy najwcześniejszym odejściu");

    // The words of the tables: each row names the horizons it is best for.
    EXPECT_EQ(stary.lata[0].podpis, "dziś");
    EXPECT_EQ(stary.lata[2].podpis, "2 lata");
    EXPECT_EQ(stary.lata[0].najlepszy_do_slownie, "75 lat");
    EXPECT_EQ(stary.lata[2].najlepszy_do_slownie, "80, 85 i 90 lat");
    EXPECT_EQ(stary.lata[2].najlepszy_do, (std::vector<int>{80, 85, 90}));
    EXPECT_TRUE(stary.lata[1].najlepszy_do_slownie.empty());
    EXPECT_EQ(stary.horyzonty[1].podpis, "do 80 lat");
    EXPECT_EQ(stary.horyzonty[1].najlepsze_slownie, "za 2 lata (49 lat)");
    EXPECT_EQ(stary.horyzonty[0].najlepsze_slownie, "teraz (47 lat)");
    EXPECT_EQ(stary.pierwsze_slownie, "teraz (47 lat)");
    EXPECT_EQ(d.systemy[1].najwyzszej_slownie, "za 8 lat (55 lat)");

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
        EXPECT_EQ(teksty[i], "POZA ZAKRESEM") << nazwy_pol_decyzji()[i];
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
        EXPECT_EQ(d.lata[1].bez_zwrotu, !p.zwrot_1) << p.opis;
        EXPECT_EQ(d.horyzonty[0].najlepsze_lata, p.najlepiej_do_75) << p.opis;
    }
}

// A break-even is said as an age up to 100 years of age, and past them as not coming sooner:
// 1,00 then 2,00 pays back 24 months from today.
TEST(Decyzja, ABreakEvenPastAHundredYearsIsNotSaidAsAnAge) {
    struct Przypadek {
        const char* wiek;
        const char* wiek_zwrotu;
        const char* w_zdaniu;
    };
    const Przypadek przypadki[] = {
        {"97,5", "99 lat i 6 miesięcy", "w wieku 99 lat i 6 miesięcy"},
        {"98", "100 lat", "w wieku 100 lat"},
        {"98,25", "nie wcześniej niż w wieku 100 lat", "nie wcześniej niż w wieku 100 lat"},
    };
    for (const Przypadek& p : przypadki) {
        const TDecyzjaSystemu d = stary_z(reczne({"1,00", "2,00"}, p.wiek));
        EXPECT_EQ(d.lata[1].wiek_zwrotu, p.wiek_zwrotu) << p.wiek;
        EXPECT_EQ(d.lata[1].zwrot_w_zdaniu, p.w_zdaniu) << p.wiek;
        // The named text keeps the months, as zorvan-calc prints them.
        EXPECT_EQ(d.lata[1].tekst_zwrotu, "24") << p.wiek;
    }
    // Past the last horizon the chart's age axis runs a year beyond today: 12 · 98 + 12.
    EXPECT_EQ(stary_z(reczne({"1,00", "2,00"}, "98")).wykres.do_wieku_miesiecy, 1188);
}

// The pay-back sentence follows the best leaving counted to 80, also where 85 has another: the
// README's officer (a) is best after 12 years counted to 80 and after 13 counted to 85.
TEST(Decyzja, ThePayBackSentenceIsTheBestCountedToEighty) {
    const TPrzebiegDecyzji p =
        przebieg(Wejscia{{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}},
                 PRZECINEK_SPACJA, TPrzepisyPodatkowe::rok_2009);
    ASSERT_EQ(p.teksty.at("stary_najlepiej_do_80"), "12");
    ASSERT_EQ(p.teksty.at("stary_najlepiej_do_85"), "13");
    const std::string& odpowiedz = p.decyzja->systemy[0].odpowiedz;
    EXPECT_NE(odpowiedz.find("Odejście po 12 latach daje"), std::string::npos) << odpowiedz;
    EXPECT_EQ(p.decyzja->systemy[0].wykres.linie[1].lata_dalsze, 12);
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
