// zorvan-calc's --podatek: every set of tax and health-contribution rules (2009's the default), in
// a single run, in the batch and in the breakdown, driven through the real executable.

#include "../wspolne/nazwy_wierszy.h"
#include "../wspolne/oficerowie_podatku.h"
#include "../wspolne/wypelnij_pola.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/raport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zorvan::testy {

// In the namespace of the row's type, where GoogleTest looks for it.
void PrintTo(const TOficerPodatku& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

namespace {

std::vector<std::string> argumenty(const std::vector<std::string>& wejscia,
                                   std::vector<std::string> opcje) {
    opcje.insert(opcje.end(), FORMAT_POLSKI.begin(), FORMAT_POLSKI.end());
    opcje.insert(opcje.end(), wejscia.begin(), wejscia.end());
    return opcje;
}

std::string tekst(const std::vector<std::string>& t, std::string_view pole) {
    return t.at(pozycja_pola_wynikowego(pole).value());
}

class TaxRules : public testing::TestWithParam<TOficerPodatku> {};

TEST_P(TaxRules, SingleRunUnderEveryRules) {
    const TOficerPodatku& o = GetParam();
    const auto domyslne = wywolaj_zorvan_calc(argumenty(o.argumenty(), {}));
    EXPECT_EQ(domyslne.status, 0);
    std::vector<std::string> pierwsze;
    for (const TOpisPrzepisowPodatkowych& p : PRZEPISY_PODATKOWE) {
        const auto w =
            wywolaj_zorvan_calc(argumenty(o.argumenty(), {"--podatek=" + std::string(p.nazwa)}));
        EXPECT_EQ(w.status, 0) << p.nazwa;
        EXPECT_EQ(w.bledy, "") << p.nazwa;
        if (p.przepisy == DOMYSLNE_PRZEPISY_PODATKOWE) {
            EXPECT_EQ(domyslne.wyjscie, w.wyjscie);
        }
        const auto t = teksty_wynikow(w.wyjscie);
        ASSERT_EQ(t.size(), LICZBA_POL_WYNIKOWYCH) << p.nazwa;
        const TKwotyPodatku k = o.pod(p.przepisy);
        EXPECT_EQ(tekst(t, "emerytura_brutto"), o.brutto) << p.nazwa;
        EXPECT_EQ(tekst(t, "kasa_chorych"), k.kasa_chorych) << p.nazwa;
        EXPECT_EQ(tekst(t, "podatek_dochodowy"), k.podatek) << p.nazwa;
        EXPECT_EQ(tekst(t, "emerytura_netto"), k.netto) << p.nazwa;
        // The pension rules are 2009's under every set: the base and the rate do not move.
        if (pierwsze.empty())
            pierwsze = t;
        for (const char* pole : {"podstawa", "wysluga", "emerytura_brutto"})
            EXPECT_EQ(tekst(t, pole), tekst(pierwsze, pole)) << pole << ", " << p.nazwa;
    }
}

INSTANTIATE_TEST_SUITE_P(Officers, TaxRules, testing::ValuesIn(OFICEROWIE_PODATKU), NazwaWiersza{});

// The batch with --podatek=2026 gives the single runs' texts row by row; --szczegoly keeps its
// 55 names and order and shows the 2026 tax in its tax items.
TEST(TaxRules, BatchAndBreakdownFollowTheChoice) {
    // The officers as rows of all sixteen inputs.
    std::string csv;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        (csv += i == 0 ? "" : ";") += NAZWY_POL_WEJSCIOWYCH[i];
    csv += "\r\n";
    for (const TOficerPodatku& o : OFICEROWIE_PODATKU) {
        const TPolaFormularza pola = wypelnij_z_argumentow(o.argumenty());
        for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
            (csv += i == 0 ? "" : ";") += pole_wejsciowe(pola, i);
        csv += "\r\n";
    }
    const auto w = wywolaj_zorvan_calc(
        {"--csv", "--decimal=,", "--thousands= ", "--podatek=2026", "--szczegoly"}, csv);
    ASSERT_EQ(w.status, 0) << w.bledy;
    const auto wiersze = czytaj_csv(w.wyjscie, ';');
    ASSERT_EQ(wiersze.size(), OFICEROWIE_PODATKU.size() + 1);
    ASSERT_EQ(wiersze[0].size(), LICZBA_POL_WYNIKOWYCH + 1 + LICZBA_SZCZEGOLOW);
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        EXPECT_EQ(wiersze[0][LICZBA_POL_WYNIKOWYCH + 1 + i], NAZWY_SZCZEGOLOW[i]);
    const auto kolumna = [&](std::string_view nazwa) {
        for (std::size_t i = 0; i < wiersze[0].size(); ++i)
            if (wiersze[0][i] == nazwa)
                return i;
        ADD_FAILURE() << nazwa;
        return std::size_t{0};
    };
    for (std::size_t r = 0; r < OFICEROWIE_PODATKU.size(); ++r) {
        const TOficerPodatku& o = OFICEROWIE_PODATKU[r];
        const TKwotyPodatku k = o.pod(TPrzepisyPodatkowe::rok_2026);
        EXPECT_EQ(wiersze[r + 1][kolumna("podatek_dochodowy")], k.podatek) << o.nazwa;
        EXPECT_EQ(wiersze[r + 1][kolumna("emerytura_netto")], k.netto) << o.nazwa;
        EXPECT_EQ(wiersze[r + 1][kolumna("stary_podatek_dochodowy")], k.podatek) << o.nazwa;
        EXPECT_EQ(wiersze[r + 1][kolumna("stary_skladka_odliczana")], "0,00") << o.nazwa;
    }
}

struct TZlyPodatek {
    const char* nazwa;
    std::vector<std::string> argumenty;
    const char* komunikat;
};

void PrintTo(const TZlyPodatek& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class BadTaxOption : public testing::TestWithParam<TZlyPodatek> {};

TEST_P(BadTaxOption, UsageErrorWithStatusTwo) {
    const auto w = wywolaj_zorvan_calc(GetParam().argumenty);
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wyjscie, "");
    // The first line, whatever ends it (CR LF on Windows).
    EXPECT_EQ(w.bledy.substr(0, w.bledy.find_first_of("\r\n")),
              std::string("zorvan-calc: ") + GetParam().komunikat);
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, BadTaxOption,
    testing::Values(
        TZlyPodatek{"another year", {"--podatek=2025"}, "--podatek needs 2009 or 2026, not '2025'"},
        TZlyPodatek{"empty", {"--podatek="}, "--podatek needs 2009 or 2026, not ''"},
        TZlyPodatek{"without a value", {"--podatek"}, "unknown option '--podatek'"},
        TZlyPodatek{"twice", {"--podatek=2026", "--podatek=2026"}, "--podatek given twice"},
        TZlyPodatek{
            "with csv", {"--csv", "--podatek=1999"}, "--podatek needs 2009 or 2026, not '1999'"}),
    NazwaWiersza{});

// --help's paragraph of --podatek is written from the table of the rules and wrapped there: it
// names every set, the default's marked, and carries every set's own words, in lines that keep to
// the description's column and the width, with no no-break space left in them.
TEST(TaxRules, HelpNamesEverySetWithItsWordsWithinTheColumns) {
    const auto pomoc = wywolaj_zorvan_calc({"--help"});
    ASSERT_EQ(pomoc.status, 0);
    std::istringstream linie(pomoc.wyjscie);
    std::string linia;
    std::string akapit;
    bool w_akapicie = false;
    while (std::getline(linie, linia)) {
        if (!linia.empty() && linia.back() == '\r')
            linia.pop_back();
        if (linia.starts_with("  --podatek=R     ")) {
            w_akapicie = true;
        } else if (w_akapicie && !linia.starts_with(std::string(18, ' '))) {
            break;
        }
        if (!w_akapicie)
            continue;
        EXPECT_LE(linia.size(), 79u) << linia;
        EXPECT_EQ(linia.find("\u00a0"), std::string::npos) << linia;
        EXPECT_NE(linia[18], ' ') << linia;
        akapit += (akapit.empty() ? "" : " ") + linia.substr(18);
    }
    ASSERT_FALSE(akapit.empty()) << pomoc.wyjscie;
    std::string nazwy;
    for (std::size_t i = 0; i < LICZBA_PRZEPISOW_PODATKOWYCH; ++i) {
        const TOpisPrzepisowPodatkowych& p = PRZEPISY_PODATKOWE[i];
        nazwy += i == 0 ? "" : i + 1 == LICZBA_PRZEPISOW_PODATKOWYCH ? " or " : ", ";
        nazwy += p.nazwa;
        if (p.przepisy == DOMYSLNE_PRZEPISY_PODATKOWE)
            nazwy += " (default)";
        std::string slowa(p.slowa.w_pomocy);
        for (std::size_t j = slowa.find("\u00a0"); j != std::string::npos; j = slowa.find("\u00a0"))
            slowa.replace(j, 2, " ");
        EXPECT_NE(akapit.find(slowa), std::string::npos) << p.nazwa << ": " << akapit;
    }
    EXPECT_TRUE(akapit.starts_with("the tax and health-contribution rules: " + nazwy + ". "))
        << akapit;
}

} // namespace
} // namespace zorvan::testy
