// The law view's reference against the figures worked by hand in docs/ustawa.md, its art. 15
// and 15a against the old system the product computes today, which art. 15 is and which art. 15a
// is for an officer with no civilian work and no school before the service, and the product's law
// view against the reference on generated officers and dates of joining.
#include "oficerowie.h"
#include "ustawa_wzorcowa.h"
#include "wypelnij_pola.h"
#include "zorvan/obliczenia.h"
#include "zorvan/systemy.h"
#include "zorvan/ustawa.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zorvan::weryfikacja {
namespace {

const TSeparatory POLSKI{",", " "};

using TPary = std::vector<std::pair<std::string, std::string>>;

// Pay 6200 + 300, 22 years 4 months, 3 years in an anti-terrorist unit, 5 years of school, 47.
const TPary OFICER_2005 = {{"dochod_brutto", "6200"}, {"podwyzka_brutto", "300"},
                           {"lata_policja", "22"},    {"miesiace_policja", "4"},
                           {"lata_at", "3"},          {"lata_szkola", "5"},
                           {"lata_wiek", "47"}};
// Pay 5800 + 200, 13 years 4 months, 2 years of aircrew, 5 years of school, 36.
const TPary OFICER_2013 = {{"dochod_brutto", "5800"}, {"podwyzka_brutto", "200"},
                           {"lata_policja", "13"},    {"miesiace_policja", "4"},
                           {"lata_lotnik", "2"},      {"lata_szkola", "5"},
                           {"lata_wiek", "36"}};

constexpr TPodatekWzorca T26 = TPodatekWzorca::rok_2026;
constexpr TPodatekWzorca T09 = TPodatekWzorca::rok_2009;

struct TPrzyklad {
    const TPary* oficer;
    const char* data;
    TPodatekWzorca podatek;
    int k;
    const char* przepis;
    TRokUstawyWzorca oczekiwany;
};

// docs/ustawa.md's three examples, step by step there, and the figures they lead to.
// clang-format off
const TPrzyklad PRZYKLADY[] = {
    // Art. 15a: 40 + 88/12 · 2,6 + 6 (the unit); school is left to the ZUS pension. Three further
    // years reach 25 years 4 months: art. 18e gives 61 against the own 72,87.
    {&OFICER_2005, "01.09.2005", T26, 0, "art. 15a", {"3 919,42", "65,07", "", ""}},
    {&OFICER_2005, "01.09.2005", T09, 0, "art. 15a", {"3 746,42", "65,07", "", ""}},
    {&OFICER_2005, "2005-09-01", T26, 2, "art. 15a", {"4 208,63", "70,27", "", ""}},
    {&OFICER_2005, "01.09.2005", T26, 3, "art. 15a", {"4 353,24", "72,87", "3 693,83", "19,5"}},
    // Art. 15: the old system, school included; at k = 3 the cap of 75 against 61.
    {&OFICER_2005, "1995-09-01", T26, 0, "art. 15", {"4 114,69", "68,57", "", ""}},
    {&OFICER_2005, "1995-09-01", T09, 0, "art. 15", {"3 944,69", "68,57", "", ""}},
    {&OFICER_2005, "1995-09-01", T26, 3, "art. 15", {"4 471,94", "75,00", "3 693,83", "23,0"}},
    // Art. 18e: nothing before 25 years, then 60 + 3 a year, 75 from 30 years on.
    {&OFICER_2013, "2013-09-01", T26, 11, "art. 18e", {"BRAK", "BRAK", "", ""}},
    {&OFICER_2013, "2013-09-01", T26, 12, "art. 18e", {"3 432,15", "61,00", "", ""}},
    {&OFICER_2013, "01.09.2013", T09, 12, "art. 18e", {"3 248,15", "61,00", "", ""}},
    {&OFICER_2013, "2013-09-01", T26, 13, "art. 18e", {"3 586,60", "64,00", "", ""}},
    {&OFICER_2013, "2013-09-01", T26, 14, "art. 18e", {"3 740,05", "67,00", "", ""}},
    {&OFICER_2013, "2013-09-01", T26, 15, "art. 18e", {"3 894,50", "70,00", "", ""}},
    {&OFICER_2013, "2013-09-01", T26, 16, "art. 18e", {"4 048,95", "73,00", "", ""}},
    {&OFICER_2013, "2013-09-01", T26, 17, "art. 18e", {"4 151,25", "75,00", "", ""}},
};
// clang-format on

TEST(UstawaWzorcowa, TheWorkedExamples) {
    for (const TPrzyklad& p : PRZYKLADY) {
        const TUstawaWzorca u =
            ustawa_wzorcowa(testy::wypelnij(*p.oficer), p.data, p.podatek, POLSKI);
        const TRokUstawyWzorca& r = u.lata[static_cast<std::size_t>(p.k)];
        const std::string gdzie = std::string(p.data) + ", k = " + std::to_string(p.k);
        EXPECT_EQ(u.przepis, p.przepis) << gdzie;
        EXPECT_EQ(r.netto, p.oczekiwany.netto) << gdzie;
        EXPECT_EQ(r.wysluga, p.oczekiwany.wysluga) << gdzie;
        EXPECT_EQ(r.wybor, p.oczekiwany.wybor) << gdzie;
        EXPECT_EQ(r.wybor_prog, p.oczekiwany.wybor_prog) << gdzie;
    }
}

TEST(UstawaWzorcowa, NoDateNoView) {
    const TUstawaWzorca u =
        ustawa_wzorcowa(testy::wypelnij(OFICER_2005), "  ", TPodatekWzorca::rok_2026, POLSKI);
    EXPECT_EQ(u.przepis, "BRAK DATY PRZYJĘCIA");
    for (const TRokUstawyWzorca& r : u.lata)
        EXPECT_TRUE(r.netto.empty() && r.wysluga.empty() && r.wybor.empty() &&
                    r.wybor_prog.empty());
}

struct TFormat {
    char dziesietny;
    TSeparatory sep;
};

// Calls `sprawdz(pola, los, i, format, przepisy, podatek)` for `ile` realistic officers under each
// tax rule and each of three number formats, from a seed of its own for each pair.
template <class F> void na_oficerach(std::uint64_t ziarno, int ile, F&& sprawdz) {
    const TFormat formaty[] = {{',', {",", " "}}, {'.', {".", ","}}, {',', {",", ""}}};
    for (const auto& [przepisy, podatek] :
         {std::pair{TPrzepisyPodatkowe::rok_2009, TPodatekWzorca::rok_2009},
          std::pair{TPrzepisyPodatkowe::rok_2026, TPodatekWzorca::rok_2026}})
        for (const TFormat& f : formaty) {
            testy::TLosowe los(ziarno + static_cast<std::uint64_t>(przepisy) * 5 +
                               static_cast<std::uint64_t>(f.dziesietny));
            for (int i = 0; i < ile; ++i) {
                TPolaFormularza pola = testy::realistyczny(los, f.dziesietny);
                sprawdz(pola, los, i, f, przepisy, podatek);
            }
        }
}

// Where the old system shows an amount, art. 15 gives the same, and so does art. 15a for an
// officer whose civilian work and school are zero. (The old system withholds some amounts the
// law gives: below 9 whole years it projects nothing, whatever k.)
TEST(UstawaWzorcowa, ArticlesFifteenAreTheOldSystemOnGeneratedOfficers) {
    std::map<std::string, int> widziane;
    na_oficerach(
        33, 600,
        [&](TPolaFormularza& pola, testy::TLosowe&, int i, const TFormat& f,
            TPrzepisyPodatkowe przepisy, TPodatekWzorca podatek) {
            const bool bez_okresow_przed_sluzba = i % 2 == 1;
            if (bez_okresow_przed_sluzba)
                for (std::string* p : {&pola.lata_cywil, &pola.miesiace_cywil, &pola.lata_szkola,
                                       &pola.miesiace_szkola})
                    *p = "0";
            const TPrzebieg przebieg = wykonaj_lapiac_blad(pola, f.sep, przepisy);
            if (przebieg.koniec != TKoniecPrzebiegu::wyniki) {
                ++widziane["bez wynikow"];
                return;
            }
            const char* data = bez_okresow_przed_sluzba ? "15.06.2004" : "1998-06-15";
            const TUstawaWzorca u = ustawa_wzorcowa(pola, data, podatek, f.sep);
            for (int k = 0; k <= LATA_PROGNOZY; ++k) {
                const std::string& stary = pole_netto(pola, TSystem::stary, k);
                const std::string& ustawa = u.lata[static_cast<std::size_t>(k)].netto;
                if (stary == "BRAK") {
                    ++widziane[ustawa == "BRAK" ? "oba BRAK" : "tylko ustawa"];
                    continue;
                }
                ASSERT_EQ(ustawa, stary) << "officer " << i << ", k = " << k << ", " << data;
                if (k == 0) {
                    ASSERT_EQ(u.lata[0].wysluga, pola.wysluga) << "officer " << i;
                }
                ++widziane[u.lata[static_cast<std::size_t>(k)].wybor.empty() ? "kwota"
                                                                             : "kwota z wyborem"];
            }
        });
    for (const char* rodzaj : {"kwota", "kwota z wyborem", "oba BRAK", "tylko ustawa"})
        EXPECT_GT(widziane[rodzaj], 0) << rodzaj;
}

// A date of joining as a user may give it: at each article's boundary or a day off it, in either
// form, with blanks around it or none at all, or any day of the years officers serving today
// joined in.
std::string data_losowa(testy::TLosowe& los) {
    constexpr int GRANICE[][3] = {{1999, 1, 1},   {1998, 12, 31}, {1999, 1, 2},
                                  {2012, 12, 31}, {2012, 12, 30}, {2013, 1, 1},
                                  {2013, 1, 2},   {2000, 2, 29},  {2012, 2, 29}};
    int r, m, d;
    switch (los.ponizej(4)) {
    case 0:
        return los.moneta() ? "" : "   ";
    case 1: {
        const auto& g = GRANICE[los.ponizej(std::size(GRANICE))];
        r = g[0], m = g[1], d = g[2];
        break;
    }
    default:
        r = static_cast<int>(los.z_przedzialu(1980, 2026));
        m = static_cast<int>(los.z_przedzialu(1, 12));
        d = static_cast<int>(los.z_przedzialu(1, 28));
    }
    char tekst[16];
    if (los.moneta())
        std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02d", r, m, d);
    else
        std::snprintf(tekst, sizeof tekst, "%02d.%02d.%04d", d, m, r);
    const std::string odstep(static_cast<std::size_t>(los.ponizej(3)), ' ');
    return odstep + tekst + (los.moneta() ? odstep : "");
}

// The row's texts joined as a batch's writer gets them, each with the CSV separator before it.
std::string zlaczone(std::span<const std::string_view> teksty, std::string_view separator) {
    std::string razem;
    for (const std::string_view t : teksty)
        razem.append(separator).append(t);
    return razem;
}

// Every text of the product's law view, through the model and through a batch's row, equals the
// reference's, for generated officers (some with the periods and the health percentage art. 18e
// leaves out) and dates, under both tax rules and three number formats. The rows go through one
// batch's texts, as a batch keeps them from row to row and from one number format to the next
// (the third differs from the first only in the thousands separator), the decision's asked for in
// every other row, joined with CSV separators of one and two bytes.
TEST(UstawaWzorcowa, TheProductsViewOnGeneratedOfficersAndDates) {
    std::map<std::string, int> widziane;
    TTekstyUstawyWiersza wiersz;
    na_oficerach(
        1999, 800,
        [&](TPolaFormularza& pola, testy::TLosowe& los, int i, const TFormat& f,
            TPrzepisyPodatkowe przepisy, TPodatekWzorca podatek) {
            if (los.ponizej(3) == 0) {
                pola.procenty_zdrowie = std::to_string(los.z_przedzialu(1, 15));
                pola.lata_at = std::to_string(los.z_przedzialu(0, 6));
                pola.lata_cywil = std::to_string(los.z_przedzialu(0, 8));
            }
            const std::string data = data_losowa(los);
            TPolaFormularza pola_wiersza = pola;
            const TPrzebieg przebieg = wykonaj_lapiac_blad(pola, f.sep, przepisy);
            const std::string_view separator = i % 3 == 0 ? "\u00a7" : ";";
            const bool z_decyzja = i % 2 == 0;
            ASSERT_TRUE(wiersz.lacz_separatorem(separator));
            const TPrzebieg przebieg_wiersza =
                wykonaj_z_ustawa(pola_wiersza, data, f.sep, przepisy, z_decyzja, wiersz);
            ASSERT_EQ(przebieg_wiersza.koniec, przebieg.koniec) << "officer " << i;
            ASSERT_EQ(wiersz.blok(),
                      zlaczone(std::span(wiersz.wszystkie)
                                   .first(LICZBA_POL_USTAWY +
                                          (z_decyzja ? LICZBA_POL_DECYZJI_SYSTEMU : 0)),
                               separator))
                << "officer " << i;
            const std::optional<TUstawa> ustawa =
                przebieg.koniec == TKoniecPrzebiegu::wyniki
                    ? zbuduj_ustawe(pola, przebieg.koniec, data, f.sep, przepisy)
                    : std::nullopt;
            const auto decyzja = teksty_decyzji_ustawy(z_decyzja ? ustawa : std::nullopt, f.sep);
            ASSERT_TRUE(std::equal(decyzja.begin(), decyzja.end(), wiersz.decyzja.begin()))
                << "officer " << i << ", '" << data << "'";
            const auto model = teksty_ustawy(ustawa);
            ASSERT_TRUE(std::equal(model.begin(), model.end(), wiersz.ustawa.begin()))
                << "officer " << i << ", '" << data << "'";
            if (przebieg.koniec != TKoniecPrzebiegu::wyniki) {
                ++widziane["bez wynikow"];
                return;
            }
            const TUstawaWzorca u = ustawa_wzorcowa(pola, data, podatek, f.sep);
            const std::string gdzie = "officer " + std::to_string(i) + ", '" + data + "'";
            ASSERT_EQ(model[0], u.przepis) << gdzie;
            ++widziane[u.przepis];
            for (std::size_t k = 0; k <= LATA_PROGNOZY; ++k) {
                const TRokUstawyWzorca& r = u.lata[k];
                ASSERT_EQ(model[1 + k], r.netto) << gdzie << ", k = " << k;
                ASSERT_EQ(model[22 + k], r.wysluga) << gdzie << ", k = " << k;
                ASSERT_EQ(model[43 + k], r.wybor) << gdzie << ", k = " << k;
                ASSERT_EQ(model[64 + k], r.wybor_prog) << gdzie << ", k = " << k;
                if (r.netto == "BRAK")
                    ++widziane["BRAK"];
                if (!r.wybor.empty())
                    ++widziane[r.wybor_prog == "0" + std::string(f.sep.separator_dziesietny) + "0"
                                   ? "wybor rowny"
                                   : "wybor"];
            }
        });
    for (const char* rodzaj :
         {"art. 15", "art. 15a", "art. 18e", "BRAK DATY PRZYJĘCIA", "BRAK", "wybor", "wybor rowny"})
        EXPECT_GT(widziane[rodzaj], 0) << rodzaj;
}

} // namespace
} // namespace zorvan::weryfikacja
