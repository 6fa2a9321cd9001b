// zorvan-calc's single mode (FIELD=TEXT), driven through the real executable.

#include "../wspolne/nazwy_wierszy.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"

#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace zorvan::testy {
namespace {

std::vector<std::string> z_formatem(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), FORMAT_POLSKI.begin(), FORMAT_POLSKI.end());
    return argumenty;
}

const std::vector<std::string> PRZYKLAD_A = {"dochod_brutto=4000", "lata_policja=15",
                                             "lata_wiek=40"};

// The line of the result field `nazwa` in the output.
std::size_t pozycja(std::string_view nazwa) {
    return pozycja_pola_wynikowego(nazwa).value();
}

TEST(SingleRun, ExampleShowsTodaysResultAndProjections) {
    const auto w = wywolaj_zorvan_calc(z_formatem(PRZYKLAD_A));
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.bledy, "");
    const auto t = teksty_wynikow(w.wyjscie);
    ASSERT_EQ(t.size(), 47u);
    const std::pair<std::string_view, std::string_view> oczekiwane[] = {
        {"podstawa", "4 333,33"},         {"wysluga", "40,00"},
        {"emerytura_brutto", "1 733,33"}, {"kasa_chorych", "156,00"},
        {"podatek_dochodowy", "131,00"},  {"emerytura_netto", "1 446,33"},
        {"emerytura_netto_nowa", "BRAK"}, {"nowy9", "BRAK"},
    };
    for (const auto& [nazwa, tekst] : oczekiwane)
        EXPECT_EQ(t[pozycja(nazwa)], tekst) << nazwa;
    // Every projection is filled: stary1..20 and nowy10..20 with amounts, nowy1..9 withheld.
    for (int k = 1; k <= 20; ++k) {
        EXPECT_NE(t[pozycja("stary" + std::to_string(k))].find(','), std::string::npos) << k;
        const std::string& nowy = t[pozycja("nowy" + std::to_string(k))];
        if (k <= 9)
            EXPECT_EQ(nowy, "BRAK") << k;
        else
            EXPECT_NE(nowy.find(','), std::string::npos) << k;
    }
}

TEST(SingleRun, WarningIsANormalResultWithStatusZero) {
    // Nothing named: every input holds "0", as in a freshly opened window.
    const auto w = wywolaj_zorvan_calc(FORMAT_POLSKI);
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.bledy, "");
    const auto t = teksty_wynikow(w.wyjscie);
    ASSERT_EQ(t.size(), 47u);
    EXPECT_EQ(t[0], "U W A G A   ! ! !");
    EXPECT_EQ(t[1], "WPISZ LOGICZNY DOCHÓD BRUTTO");
    for (std::size_t i = 2; i < t.size(); ++i)
        EXPECT_EQ(t[i], "") << NAZWY_POL_WYNIKOWYCH[i];
}

struct TPrzypadekBledu {
    const char* nazwa;
    std::vector<std::string> argumenty;
    std::string komunikat;
};

void PrintTo(const TPrzypadekBledu& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class RunError : public testing::TestWithParam<TPrzypadekBledu> {};

TEST_P(RunError, EmptyResultsWindowMessageAndStatusOne) {
    if (!da_sie_przekazac(GetParam().argumenty))
        GTEST_SKIP() << "Windows cannot pass these bytes as an argument";
    const auto w = wywolaj_zorvan_calc(z_formatem(GetParam().argumenty));
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.bledy, "zorvan-calc: " + GetParam().komunikat + KONIEC_LINII);
    const auto t = teksty_wynikow(w.wyjscie);
    ASSERT_EQ(t.size(), 47u);
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i], "") << NAZWY_POL_WYNIKOWYCH[i];
}

INSTANTIATE_TEST_SUITE_P(
    RunErrors, RunError,
    testing::Values(TPrzypadekBledu{"letters",
                                    {"dochod_brutto=abc"},
                                    "'abc' is not a valid floating point value."},
                    // Everything after the first '=' is the text, blanks and further '=' included.
                    TPrzypadekBledu{"text_after_the_first_equals_sign",
                                    {"dochod_brutto= 4000=1 "},
                                    "' 4000=1 ' is not a valid floating point value."},
                    TPrzypadekBledu{"empty_text",
                                    {"dochod_brutto=3000", "podwyzka_brutto="},
                                    "'' is not a valid floating point value."},
                    // With a decimal comma a point is not a separator.
                    TPrzypadekBledu{"point_with_a_decimal_comma",
                                    {"dochod_brutto=4000.5"},
                                    "'4000.5' is not a valid floating point value."},
                    TPrzypadekBledu{"beyond_single_precision",
                                    {"dochod_brutto=1E39"},
                                    "Floating point overflow."},
                    // Bytes that are not UTF-8 never reach the calculation.
                    TPrzypadekBledu{"invalid_utf8",
                                    {"dochod_brutto=4000", "lata_wiek=4\xff"},
                                    "invalid UTF-8 in lata_wiek"}),
    NazwaWiersza{});

TEST(SingleRun, TextWithBlanksIsReadAsInTheWindow) {
    const auto w = wywolaj_zorvan_calc(
        z_formatem({"dochod_brutto= 4000 ", "lata_policja=15", "lata_wiek=40,0"}));
    EXPECT_EQ(w.status, 0);
    const auto t = teksty_wynikow(w.wyjscie);
    ASSERT_EQ(t.size(), 47u);
    EXPECT_EQ(t[pozycja("emerytura_netto")], "1 446,33");
}

struct TZleWywolanie {
    const char* nazwa;
    std::vector<std::string> argumenty;
};

void PrintTo(const TZleWywolanie& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class BadUsage : public testing::TestWithParam<TZleWywolanie> {};

TEST_P(BadUsage, UsageMessageAndStatusTwo) {
    if (!da_sie_przekazac(GetParam().argumenty))
        GTEST_SKIP() << "Windows cannot pass these bytes as an argument";
    const auto w = wywolaj_zorvan_calc(GetParam().argumenty);
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_TRUE(w.bledy.starts_with("zorvan-calc: ")) << w.bledy;
    EXPECT_NE(w.bledy.find("Usage: zorvan-calc"), std::string::npos) << w.bledy;
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, BadUsage,
    testing::Values(TZleWywolanie{"unknown field", {"pensja=4000"}},
                    TZleWywolanie{"a result, not an input", {"podstawa=1"}},
                    TZleWywolanie{"no field name", {"=4000"}},
                    TZleWywolanie{"no equals sign", {"dochod_brutto"}},
                    TZleWywolanie{"field twice", {"dochod_brutto=1", "dochod_brutto=2"}},
                    TZleWywolanie{"unknown option", {"--bogus"}},
                    TZleWywolanie{"short option", {"-x"}},
                    TZleWywolanie{"decimal without equals sign", {"--decimal"}},
                    TZleWywolanie{"empty decimal", {"--decimal="}},
                    TZleWywolanie{"two characters as decimal", {"--decimal=,,"}},
                    TZleWywolanie{"truncated character as decimal", {"--decimal=\xC5"}},
                    TZleWywolanie{"two characters as thousands", {"--thousands=ab"}},
                    TZleWywolanie{"decimal twice", {"--decimal=,", "--decimal=."}},
                    TZleWywolanie{"delimiter without csv", {"--delimiter=;"}},
                    TZleWywolanie{"quote as delimiter", {"--csv", "--delimiter=\""}},
                    TZleWywolanie{"field with csv", {"--csv", "dochod_brutto=4000"}},
                    TZleWywolanie{"csv twice", {"--csv", "-", "--csv"}},
                    TZleWywolanie{"csv with equals sign and csv", {"--csv=a.csv", "--csv"}},
                    TZleWywolanie{"csv with equals sign and no file", {"--csv="}},
                    TZleWywolanie{"two files", {"--csv", "a.csv", "b.csv"}},
                    TZleWywolanie{"two files around csv", {"a.csv", "--csv", "b.csv"}},
                    TZleWywolanie{"a file and csv with equals sign", {"a.csv", "--csv=b.csv"}},
                    TZleWywolanie{"a file without csv", {"a.csv", "--decimal=,"}},
                    TZleWywolanie{"szczegoly twice", {"--szczegoly", "--szczegoly"}},
                    TZleWywolanie{"decyzja twice", {"--decyzja", "--decyzja"}},
                    TZleWywolanie{"bogus option before help", {"--bogus", "--help"}}),
    NazwaWiersza{});

TEST(SingleRun, HelpAndVersion) {
    const auto wersja = wywolaj_zorvan_calc({"--version"});
    EXPECT_EQ(wersja.status, 0);
    EXPECT_EQ(wersja.wyjscie, "zorvan-calc 2.0" + KONIEC_LINII);

    // --help wins over whatever follows it.
    const auto pomoc = wywolaj_zorvan_calc({"--help", "--bogus"});
    EXPECT_EQ(pomoc.status, 0);
    EXPECT_EQ(pomoc.bledy, "");
    EXPECT_TRUE(pomoc.wyjscie.starts_with("Usage: zorvan-calc")) << pomoc.wyjscie;
    for (const std::string_view nazwa : NAZWY_POL_WEJSCIOWYCH)
        EXPECT_NE(pomoc.wyjscie.find(nazwa), std::string::npos) << nazwa;
    // The breakdown's names, all of them in their order, between their heading and the next.
    const std::string_view naglowek = "(--szczegoly), two to a line in their order:";
    ASSERT_NE(pomoc.wyjscie.find(naglowek), std::string::npos);
    const std::size_t od = pomoc.wyjscie.find(naglowek) + naglowek.size();
    const std::size_t do_ = pomoc.wyjscie.find("Exit status:");
    ASSERT_LT(od, do_);
    std::istringstream lista(pomoc.wyjscie.substr(od, do_ - od));
    EXPECT_EQ(std::vector<std::string>(std::istream_iterator<std::string>(lista), {}),
              std::vector<std::string>(NAZWY_SZCZEGOLOW.begin(), NAZWY_SZCZEGOLOW.end()));
}

// The no-break spaces are two and three bytes of UTF-8, one character each; on Windows they reach
// the program only as Unicode arguments.
TEST(SingleRun, SeparatorOptionsOverrideTheLocale) {
    for (const char* tysiace : {"\u00A0", "\u202F"}) {
        const auto w =
            wywolaj_zorvan_calc({"--decimal=.", std::string("--thousands=") + tysiace,
                                 "dochod_brutto=4000", "lata_policja=15", "lata_wiek=40"},
                                {}, {{"LC_ALL", "C"}});
        EXPECT_EQ(w.status, 0) << w.bledy;
        const auto t = teksty_wynikow(w.wyjscie);
        ASSERT_EQ(t.size(), 47u);
        EXPECT_EQ(t[0], std::string("4") + tysiace + "333.33");
    }
    // --thousands= (empty) means none.
    const auto bez_tysiecy = wywolaj_zorvan_calc(
        {"--decimal=,", "--thousands=", "dochod_brutto=4000", "lata_policja=15", "lata_wiek=40"});
    const auto tb = teksty_wynikow(bez_tysiecy.wyjscie);
    ASSERT_EQ(tb.size(), 47u);
    EXPECT_EQ(tb[0], "4333,33");
}

struct TLokalizacja {
    std::string nazwa;
    std::string podstawa; // the base amount of example (a) in this locale's format
};

void PrintTo(const TLokalizacja& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class LocaleSeparators : public testing::TestWithParam<TLokalizacja> {};

TEST_P(LocaleSeparators, WithoutOptionsTheUsersLocaleApplies) {
    if (!lokalizacja_zainstalowana(GetParam().nazwa))
        GTEST_SKIP()
            << GetParam().nazwa
            << " cannot be loaded (script/bootstrap generates it; Windows has no POSIX locales)";
    const auto w = wywolaj_zorvan_calc({"dochod_brutto=4000", "lata_policja=15", "lata_wiek=40"},
                                       {}, {{"LC_ALL", GetParam().nazwa}});
    EXPECT_EQ(w.status, 0) << w.bledy;
    const auto t = teksty_wynikow(w.wyjscie);
    ASSERT_EQ(t.size(), 47u);
    EXPECT_EQ(t[0], GetParam().podstawa);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleSeparators,
                         testing::Values(TLokalizacja{"C", "4333.33"},
                                         TLokalizacja{"pl_PL.UTF-8", "4\u202F333,33"},
                                         TLokalizacja{"en_US.UTF-8", "4,333.33"}),
                         NazwaWiersza{});

} // namespace
} // namespace zorvan::testy
