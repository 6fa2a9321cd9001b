// zorvan-calc's batch mode (--csv), driven through the real executable.

#include "../wspolne/nazwy_wierszy.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/pola_formularza.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zorvan::testy {
namespace {

const std::vector<std::string> CSV_POLSKI = {"--csv", "--decimal=,", "--thousands= "};

constexpr std::size_t PODSTAWA = 0;
constexpr std::size_t BRUTTO = 2;
constexpr std::size_t NETTO = 5;
constexpr std::size_t BLAD = 47;

std::string naglowek_wyniku(const std::string& separator) {
    std::string n;
    for (const std::string_view nazwa : NAZWY_POL_WYNIKOWYCH)
        (n += nazwa) += separator;
    return n + "blad\r\n";
}

// The output rows after the header, each checked to have 48 fields.
std::vector<std::vector<std::string>> wiersze_wyniku(const TWynikWywolania& w, char separator) {
    auto wiersze = czytaj_csv(w.wyjscie, separator);
    EXPECT_FALSE(wiersze.empty()) << "no header";
    if (wiersze.empty())
        return wiersze;
    wiersze.erase(wiersze.begin());
    for (const auto& wiersz : wiersze)
        EXPECT_EQ(wiersz.size(), 48u);
    return wiersze;
}

void oczekuj_pustych_wynikow(const std::vector<std::string>& wiersz) {
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH && i < wiersz.size(); ++i)
        EXPECT_EQ(wiersz[i], "") << NAZWY_POL_WYNIKOWYCH[i];
}

TEST(Csv, QuotesShortRowAndByteOrderMark) {
    const std::string wejscie = "\xEF\xBB\xBF"
                                "lata_wiek;dochod_brutto;lata_policja\r\n" // line 1
                                "40;4000;15\r\n"                           // 2: example (a)
                                "\"40\";\"4\"\"0\";\"15\"\r\n"             // 3
                                "\"4\r\n0\";4000;15\r\n"                   // 4-5: one field
                                "40;4000\r\n"                              // 6: too short
                                "\r\n"                                     // 7: no row
                                "40;\"4000;5\";15\n"                       // 8
                                "40;4000;15";                              // 9: no line end
    const auto w = wywolaj_zorvan_calc(CSV_POLSKI, wejscie);
    EXPECT_EQ(w.status, 1) << "some rows had errors";
    EXPECT_EQ(w.bledy, "");
    EXPECT_TRUE(w.wyjscie.starts_with(naglowek_wyniku(";"))) << w.wyjscie.substr(0, 200);
    // Texts holding a quote, a line break or the delimiter are quoted, quotes doubled.
    EXPECT_NE(w.wyjscie.find(";\"'4\"\"0' is not a valid floating point value.\"\r\n"),
              std::string::npos);
    EXPECT_NE(w.wyjscie.find(";\"'4000;5' is not a valid floating point value.\"\r\n"),
              std::string::npos);

    const auto wiersze = wiersze_wyniku(w, ';');
    ASSERT_EQ(wiersze.size(), 6u);
    for (const std::size_t i : {0u, 5u}) {
        EXPECT_EQ(wiersze[i][PODSTAWA], "4 333,33") << i;
        EXPECT_EQ(wiersze[i][NETTO], "1 446,33") << i;
        EXPECT_EQ(wiersze[i][BLAD], "") << i;
    }
    EXPECT_EQ(wiersze[5], wiersze[0]);
    const std::string bledy[] = {"'4\"0' is not a valid floating point value.",
                                 "'4\r\n0' is not a valid floating point value.",
                                 "line 6: 2 fields, the header has 3",
                                 "'4000;5' is not a valid floating point value."};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wiersze[i + 1][BLAD], bledy[i]);
        oczekuj_pustych_wynikow(wiersze[i + 1]);
    }
}

struct TSeparatorCsv {
    const char* nazwa;
    std::vector<std::string> argumenty;
    std::string separator;
    std::string podstawa; // how the base amount of example (a) stands in the output row
};

void PrintTo(const TSeparatorCsv& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class CsvDelimiter : public testing::TestWithParam<TSeparatorCsv> {};

TEST_P(CsvDelimiter, FollowsTheDecimalCommaUnlessGiven) {
    const auto& p = GetParam();
    if (p.argumenty.empty() && !lokalizacja_zainstalowana("C"))
        GTEST_SKIP() << "the separators come from the regional settings here, not from LC_ALL";
    const std::string wejscie = "dochod_brutto" + p.separator + "lata_policja" + p.separator +
                                "lata_wiek\n4000" + p.separator + "15" + p.separator + "40\n";
    std::vector<std::string> argumenty{"--csv"};
    argumenty.insert(argumenty.end(), p.argumenty.begin(), p.argumenty.end());
    const auto w = wywolaj_zorvan_calc(argumenty, wejscie, {{"LC_ALL", "C"}});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_TRUE(w.wyjscie.starts_with(naglowek_wyniku(p.separator)));
    const std::string wiersz = w.wyjscie.substr(naglowek_wyniku(p.separator).size());
    EXPECT_TRUE(wiersz.starts_with(p.podstawa + p.separator)) << wiersz.substr(0, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Delimiters, CsvDelimiter,
    testing::Values(
        TSeparatorCsv{"c_locale", {}, ",", "4333.33"}, // the "C" locale: decimal point, no grouping
        TSeparatorCsv{"decimal_comma", {"--decimal=,", "--thousands="}, ";", "4333,33"},
        TSeparatorCsv{"tab", {"--decimal=,", "--thousands= ", "--delimiter=\t"}, "\t", "4 333,33"},
        // A number that holds the delimiter is quoted.
        TSeparatorCsv{
            "grouped_amount_quoted", {"--decimal=.", "--thousands=,"}, ",", "\"4,333.33\""},
        TSeparatorCsv{"section_sign", {"--decimal=,", "--delimiter=\u00A7"}, "\u00A7", "4333,33"}),
    NazwaWiersza{});

struct TGrupowanieCsv {
    const char* nazwa;
    std::string lokalizacja;
    std::vector<std::string> argumenty;
    std::string separator;
    std::string podstawa; // how the base amount of example (a) stands in the output row
    std::string brutto;   // and the gross pension
};

void PrintTo(const TGrupowanieCsv& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class CsvThousands : public testing::TestWithParam<TGrupowanieCsv> {};

// A batch goes to a spreadsheet, which takes a grouped amount as text: amounts are ungrouped
// unless --thousands asks, while the decimal separator still follows the locale.
TEST_P(CsvThousands, NoGroupingUnlessAsked) {
    const auto& p = GetParam();
    if (!lokalizacja_zainstalowana(p.lokalizacja))
        GTEST_SKIP()
            << p.lokalizacja
            << " cannot be loaded (script/bootstrap generates it; Windows has no POSIX locales)";
    const std::string wejscie = "dochod_brutto" + p.separator + "lata_policja" + p.separator +
                                "lata_wiek\n4000" + p.separator + "15" + p.separator + "40\n";
    std::vector<std::string> argumenty{"--csv"};
    argumenty.insert(argumenty.end(), p.argumenty.begin(), p.argumenty.end());
    const auto w = wywolaj_zorvan_calc(argumenty, wejscie, {{"LC_ALL", p.lokalizacja}});
    EXPECT_EQ(w.status, 0) << w.bledy;
    const auto wiersze = wiersze_wyniku(w, p.separator[0]);
    ASSERT_EQ(wiersze.size(), 1u);
    EXPECT_EQ(wiersze[0][PODSTAWA], p.podstawa);
    EXPECT_EQ(wiersze[0][BRUTTO], p.brutto);
}

INSTANTIATE_TEST_SUITE_P(
    Grouping, CsvThousands,
    testing::Values(
        // The single run groups with U+202F in this locale (LocaleSeparators); a batch does not.
        TGrupowanieCsv{"pl_ungrouped", "pl_PL.UTF-8", {}, ";", "4333,33", "1733,33"},
        TGrupowanieCsv{"en_ungrouped", "en_US.UTF-8", {}, ",", "4333.33", "1733.33"},
        TGrupowanieCsv{
            "pl_decimal_point", "pl_PL.UTF-8", {"--decimal=."}, ",", "4333.33", "1733.33"},
        TGrupowanieCsv{"pl_narrow_blank_asked",
                       "pl_PL.UTF-8",
                       {"--thousands=\u202F"},
                       ";",
                       "4\u202F333,33",
                       "1\u202F733,33"},
        TGrupowanieCsv{
            "en_comma_asked", "en_US.UTF-8", {"--thousands=,"}, ",", "4,333.33", "1,733.33"}),
    NazwaWiersza{});

struct TZlyNaglowek {
    const char* nazwa;
    std::string wejscie;
    std::string komunikat;
};

void PrintTo(const TZlyNaglowek& p, std::ostream* os) {
    *os << nazwa_testu(p.nazwa);
}

class BadHeader : public testing::TestWithParam<TZlyNaglowek> {};

TEST_P(BadHeader, NothingIsComputedAndStatusIsTwo) {
    const auto w = wywolaj_zorvan_calc(CSV_POLSKI, GetParam().wejscie);
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, "zorvan-calc: " + GetParam().komunikat + KONIEC_LINII);
}

INSTANTIATE_TEST_SUITE_P(
    BadHeaders, BadHeader,
    testing::Values(TZlyNaglowek{"empty", "", "the input is empty: no header row"},
                    TZlyNaglowek{"byte_order_mark_and_blank_lines", "\xEF\xBB\xBF\r\n\r\n",
                                 "the input is empty: no header row"},
                    TZlyNaglowek{"unknown_field", "dochod_brutto;pensja\n4000;1\n",
                                 "line 1: 'pensja' in the header is not an input field"},
                    TZlyNaglowek{"result_field_on_line_2", "\ndochod_brutto;podstawa\n",
                                 "line 2: 'podstawa' in the header is not an input field"},
                    TZlyNaglowek{"trailing_blank", "dochod_brutto ;lata_wiek\n",
                                 "line 1: 'dochod_brutto ' in the header is not an input field"},
                    TZlyNaglowek{"field_twice", "lata_wiek;dochod_brutto;lata_wiek\n",
                                 "line 1: 'lata_wiek' stands twice in the header"},
                    TZlyNaglowek{"text_after_the_closing_quote", "\"lata_wiek\"x\n",
                                 "line 1: text after the closing quote of a field"},
                    TZlyNaglowek{"invalid_utf8", "lata\xFF_wiek\n",
                                 "line 1: invalid UTF-8 in the header"}),
    NazwaWiersza{});

TEST(Csv, HeaderAloneGivesHeaderAlone) {
    const auto w = wywolaj_zorvan_calc(CSV_POLSKI, "dochod_brutto\r\n");
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.wyjscie, naglowek_wyniku(";"));
}

TEST(Csv, BadRowLeavesTheOtherRowsAlone) {
    const std::string wejscie = "dochod_brutto;lata_policja;lata_wiek\n"
                                "4000;15;40\n"
                                "4000;1\xC3;40\n"          // 3: a truncated character
                                "4000;15;40\xED\xA0\x80\n" // 4: a surrogate
                                "40\"00;15;40\n"           // 5: a stray quote
                                "4000;15;40\n"             // 6
                                "4000;\"15\n;40\n";        // 7-8: the quote never closes
    const auto w = wywolaj_zorvan_calc(CSV_POLSKI, wejscie);
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.wyjscie.find("\xC3;"), std::string::npos) << "bad bytes copied to the output";
    EXPECT_EQ(w.wyjscie.find("\xED\xA0\x80"), std::string::npos);

    const auto wiersze = wiersze_wyniku(w, ';');
    ASSERT_EQ(wiersze.size(), 6u);
    EXPECT_EQ(wiersze[0][NETTO], "1 446,33");
    EXPECT_EQ(wiersze[4], wiersze[0]);
    const std::string bledy[] = {"line 3: invalid UTF-8 in lata_policja",
                                 "line 4: invalid UTF-8 in lata_wiek",
                                 "line 5: a double quote inside an unquoted field",
                                 "line 7: a quoted field is not closed at the end of the input"};
    const std::size_t wiersze_z_bledem[] = {1, 2, 3, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wiersze[wiersze_z_bledem[i]][BLAD], bledy[i]);
        oczekuj_pustych_wynikow(wiersze[wiersze_z_bledem[i]]);
    }
}

TEST(Csv, FileGivesTheSameAsStandardInput) {
    const std::string wejscie = "dochod_brutto;lata_policja;lata_wiek\n4000;15;40\n5000;20;45\n";
    // The process number keeps suites that run at the same time (other builds of the tree) from
    // sharing, and removing, one another's file.
    const auto sciezka = std::filesystem::path(testing::TempDir()) /
                         ("zorvan-calc-plik-" + std::to_string(getpid()) + ".csv");
    std::ofstream(sciezka, std::ios::binary) << wejscie;
    auto argumenty = CSV_POLSKI;
    argumenty.insert(argumenty.begin() + 1, sciezka.string());
    const auto z_pliku = wywolaj_zorvan_calc(argumenty);
    const auto ze_stdin = wywolaj_zorvan_calc(CSV_POLSKI, wejscie);
    std::filesystem::remove(sciezka);
    EXPECT_EQ(z_pliku.status, 0) << z_pliku.bledy;
    EXPECT_EQ(z_pliku.wyjscie, ze_stdin.wyjscie);
    EXPECT_EQ(wiersze_wyniku(z_pliku, ';').size(), 2u);

    auto brak = CSV_POLSKI;
    brak.insert(brak.begin() + 1,
                (std::filesystem::path(testing::TempDir()) / "nie-ma.csv").string());
    const auto w = wywolaj_zorvan_calc(brak);
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_TRUE(w.bledy.starts_with("zorvan-calc: cannot open ")) << w.bledy;
}

// The unit of the README: results, an error and a short row.
const std::string JEDNOSTKA = "dochod_brutto;lata_policja;miesiace_policja;lata_wiek\n"
                              "4000;15;0;40\n\"6543,21\";28;7;52\n3000;20;0;abc\n2500;12\n";

// A file for one test, removed after it. Its name carries the process number, so that suites
// running at the same time (other builds of the tree) do not share, and remove, one another's file.
struct TPlikTymczasowy {
    std::filesystem::path sciezka;
    TPlikTymczasowy(std::filesystem::path sciezka_, const std::string& tresc)
        : sciezka(std::move(sciezka_)) {
        std::ofstream(sciezka, std::ios::binary) << tresc;
    }
    ~TPlikTymczasowy() { std::filesystem::remove(sciezka); }
};

struct TKolejnoscArgumentow {
    const char* nazwa;
    std::vector<std::string> argumenty; // PLIK stands for the file's path
};

// FILE is the operand that is not FIELD=TEXT wherever it stands, or --csv=FILE: every order of
// the same request gives the same bytes as the order the README shows.
TEST(Csv, FileAndOptionsInAnyOrder) {
    const TPlikTymczasowy plik(std::filesystem::path(testing::TempDir()) /
                                   ("zorvan-calc-kolejnosc-" + std::to_string(getpid()) + ".csv"),
                               JEDNOSTKA);
    const auto z_plikiem = [&](std::vector<std::string> argumenty) {
        for (std::string& a : argumenty) {
            if (a == "PLIK")
                a = plik.sciezka.string();
            else if (a == "--csv=PLIK")
                a = "--csv=" + plik.sciezka.string();
        }
        return argumenty;
    };
    const auto wzor = wywolaj_zorvan_calc(z_plikiem({"--decimal=,", "--csv", "PLIK"}));
    ASSERT_EQ(wzor.status, 1) << wzor.bledy;
    ASSERT_EQ(wiersze_wyniku(wzor, ';').size(), 4u);
    EXPECT_EQ(wzor.wyjscie, wywolaj_zorvan_calc({"--decimal=,", "--csv"}, JEDNOSTKA).wyjscie);

    const TKolejnoscArgumentow kolejnosci[] = {
        {"csv first", {"--csv", "--decimal=,", "PLIK"}},
        {"csv last", {"--decimal=,", "PLIK", "--csv"}},
        {"file first", {"PLIK", "--csv", "--decimal=,"}},
        {"file between", {"--csv", "PLIK", "--decimal=,"}},
        {"csv with equals sign", {"--csv=PLIK", "--decimal=,"}},
        {"csv with equals sign last", {"--decimal=,", "--csv=PLIK"}},
    };
    for (const auto& [nazwa, argumenty] : kolejnosci) {
        const auto w = wywolaj_zorvan_calc(z_plikiem(argumenty));
        EXPECT_EQ(w.status, wzor.status) << nazwa << ": " << w.bledy;
        EXPECT_EQ(w.bledy, "") << nazwa;
        EXPECT_TRUE(w.wyjscie == wzor.wyjscie) << nazwa << ":\n" << w.wyjscie;
    }

    // Two files are not a choice between them: nothing is read, the usage says why.
    for (const auto& argumenty : {std::vector<std::string>{"--csv", "PLIK", "PLIK"},
                                  std::vector<std::string>{"PLIK", "--csv=PLIK"}}) {
        const auto w = wywolaj_zorvan_calc(z_plikiem(argumenty));
        EXPECT_EQ(w.status, 2);
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_TRUE(w.bledy.starts_with("zorvan-calc: a second FILE '" + plik.sciezka.string() +
                                        "' after '" + plik.sciezka.string() + "'"))
            << w.bledy;
    }
}

// A file named like FIELD=TEXT is a field's text as it stands, and FILE as ./NAME, on either
// side of --csv. The file is made in the test's working folder, which zorvan-calc inherits.
TEST(Csv, FileNamedLikeAFieldIsReachedAsDotSlashName) {
    const std::string nazwa = "dochod_brutto=" + std::to_string(getpid()) + ".csv";
    const TPlikTymczasowy plik(nazwa, JEDNOSTKA);
    const auto wzor = wywolaj_zorvan_calc({"--decimal=,", "--csv"}, JEDNOSTKA);
    ASSERT_EQ(wiersze_wyniku(wzor, ';').size(), 4u);
    const auto przed = wywolaj_zorvan_calc({"./" + nazwa, "--decimal=,", "--csv"});
    const auto po = wywolaj_zorvan_calc({"--csv", "./" + nazwa, "--decimal=,"});
    const auto bez_kropki = wywolaj_zorvan_calc({"--decimal=,", "--csv", nazwa});
    EXPECT_TRUE(przed.wyjscie == wzor.wyjscie) << przed.bledy;
    EXPECT_TRUE(po.wyjscie == wzor.wyjscie) << po.bledy;
    EXPECT_EQ(bez_kropki.status, 2);
    EXPECT_TRUE(
        bez_kropki.bledy.starts_with("zorvan-calc: FIELD=TEXT cannot be combined with --csv"))
        << bez_kropki.bledy;
}

TEST(Csv, LongInputWithTheDelimiterAcrossABlockBoundary) {
    // The reader takes its input in blocks of 64 KiB; the first data row is padded with blanks
    // (which a number may carry) so that the two bytes of the delimiter straddle that boundary.
    const std::string separator = "\u00A7";
    const std::string naglowek =
        "dochod_brutto" + separator + "lata_policja" + separator + "lata_wiek\n";
    const std::size_t granica = std::size_t{1} << 16;
    std::string wejscie = naglowek + std::string(granica - 1 - naglowek.size() - 4, ' ') + "4000";
    ASSERT_EQ(wejscie.size(), granica - 1);
    wejscie += separator + "15" + separator + "40\n";
    for (int i = 0; i < 3000; ++i)
        wejscie += "4000" + separator + "15" + separator + "40\n";
    const auto w = wywolaj_zorvan_calc(
        {"--csv", "--decimal=,", "--thousands= ", "--delimiter=" + separator}, wejscie);
    EXPECT_EQ(w.status, 0) << w.bledy;
    std::string wiersz_a;
    for (const std::string_view tekst :
         {"4 333,33", "40,00", "1 733,33", "156,00", "131,00", "1 446,33", "BRAK"})
        (wiersz_a += tekst) += separator;
    std::size_t wiersze = 0;
    for (std::size_t p = w.wyjscie.find("\r\n"); p != std::string::npos;
         p = w.wyjscie.find("\r\n", p + 2)) {
        if (p + 2 < w.wyjscie.size()) {
            EXPECT_EQ(w.wyjscie.compare(p + 2, wiersz_a.size(), wiersz_a), 0) << "row " << wiersze;
            ++wiersze;
        }
    }
    EXPECT_EQ(wiersze, 3001u);
}

// Windows opens a name given in UTF-8 by its Unicode name, not through the ANSI code page, which
// has no room for most of these letters.
TEST(Csv, FileWithAPolishNameIsRead) {
    const std::string nazwa = "zorvan-calc-Zażółć gęślą jaźń-" + std::to_string(getpid()) + ".csv";
    const std::string sciezka = (std::filesystem::path(testing::TempDir()) / "").string() + nazwa;
    std::ofstream(std::filesystem::path(std::u8string(sciezka.begin(), sciezka.end())),
                  std::ios::binary)
        << "dochod_brutto;lata_policja;lata_wiek\n4000;15;40\n";
    auto argumenty = CSV_POLSKI;
    argumenty.insert(argumenty.begin() + 1, sciezka);
    const auto w = wywolaj_zorvan_calc(argumenty);
    std::filesystem::remove(std::filesystem::path(std::u8string(sciezka.begin(), sciezka.end())));
    EXPECT_EQ(w.status, 0) << w.bledy;
    const auto wiersze = wiersze_wyniku(w, ';');
    ASSERT_EQ(wiersze.size(), 1u);
    EXPECT_EQ(wiersze[0][PODSTAWA], "4 333,33");
}

// Every row, the header's too, ends in one CR LF, whatever the system does with text files
// (Windows would turn a "\n" written in text mode into another CR LF: CR CR LF).
TEST(Csv, EachRowEndsInExactlyOneCrLf) {
    const auto w = wywolaj_zorvan_calc(
        CSV_POLSKI, "dochod_brutto;lata_policja;lata_wiek\r\n4000;15;40\r\n4000;x;40\r\n");
    ASSERT_EQ(w.status, 1) << "the second row ends in an error";
    std::size_t wiersze = 0;
    for (std::size_t p = w.wyjscie.find('\n'); p != std::string::npos;
         p = w.wyjscie.find('\n', p + 1)) {
        ASSERT_GE(p, 2u);
        EXPECT_EQ(w.wyjscie[p - 1], '\r') << "row " << wiersze + 1;
        EXPECT_NE(w.wyjscie[p - 2], '\r') << "row " << wiersze + 1;
        ++wiersze;
    }
    EXPECT_EQ(wiersze, 3u);
    EXPECT_TRUE(w.wyjscie.ends_with("\r\n"));
    EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\r'), 3);
}

TEST(Csv, DirectoryInsteadOfAFileIsAnInputError) {
    auto argumenty = CSV_POLSKI;
    argumenty.insert(argumenty.begin() + 1, testing::TempDir());
    const auto w = wywolaj_zorvan_calc(argumenty);
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wyjscie, "");
#ifdef _WIN32
    // Windows refuses to open a folder as a file at all.
    EXPECT_TRUE(w.bledy.starts_with("zorvan-calc: cannot open ")) << w.bledy;
#else
    EXPECT_TRUE(w.bledy.ends_with(": the input cannot be read" + KONIEC_LINII)) << w.bledy;
#endif
}

// Each row: the texts of all sixteen inputs, in declaration order.
const std::vector<std::vector<std::string>> WIERSZE_ROWNOWAZNOSCI = {
    {"4000", "0", "0", "15", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "40"},
    {"6543,21", "500", "15", "28", "7", "3", "2", "1", "6", "2", "0", "4", "11", "5", "3", "52"},
    {"12000", "1000", "-20", "31", "11", "0", "0", "10", "0", "0", "0", "0", "0", "5", "0", "58,5"},
    {"3200,5", "0", "30", "14,9", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "40"},
    {"2500", "0", "0", "8", "5", "0", "0", "0", "0", "0", "0", "2", "0", "0", "0", "29"},
    {"20000", "10000", "100", "60", "11", "60", "11", "0", "0", "0", "0", "0", "0", "0", "0", "98"},
    {" 4000 ", "0", "0", "24", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4", "6", "47"},
    {"500", "0", "0", "15", "0", "0", "0", "0", "0", "0", "0", "0", "0", "abc", "0", "40"},
    {"4000", "0", "0", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "70", "0", "30"},
    {"4000", "0", "0", "15", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "abc"},
    {"4000", "1E39", "0", "15", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "40"},
    {"4000", "", "0", "15", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "40"},
    {"4000", "0", "0", "15", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4;0"},
    {"4000", "0", "0", "15", "11,5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "40"},
};

std::string pole_csv(const std::string& tekst) {
    std::string wynik = "\"";
    for (const char c : tekst)
        (c == '"' ? wynik += "\"\"" : wynik += c);
    return wynik + "\"";
}

TEST(Csv, BatchAndSingleRunsGiveTheSameTexts) {
    std::string wejscie;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        (wejscie += i ? ";" : "") += NAZWY_POL_WEJSCIOWYCH[i];
    wejscie += "\n";
    for (const auto& wiersz : WIERSZE_ROWNOWAZNOSCI) {
        for (std::size_t i = 0; i < wiersz.size(); ++i)
            (wejscie += i ? ";" : "") += pole_csv(wiersz[i]);
        wejscie += "\n";
    }
    const auto wsad = wywolaj_zorvan_calc(CSV_POLSKI, wejscie);
    EXPECT_EQ(wsad.status, 1) << "the table holds rows that end in an error";
    const auto wiersze = wiersze_wyniku(wsad, ';');
    ASSERT_EQ(wiersze.size(), WIERSZE_ROWNOWAZNOSCI.size());

    bool byl_blad = false, byly_wyniki = false;
    for (std::size_t r = 0; r < wiersze.size(); ++r) {
        std::vector<std::string> argumenty = FORMAT_POLSKI;
        for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
            argumenty.push_back(std::string(NAZWY_POL_WEJSCIOWYCH[i]) + "=" +
                                WIERSZE_ROWNOWAZNOSCI[r][i]);
        const auto jeden = wywolaj_zorvan_calc(argumenty);
        // The single run's 47 texts and its stderr message are the row's 48 fields.
        auto oczekiwane = teksty_wynikow(jeden.wyjscie);
        std::string blad_jednego = jeden.bledy;
        if (!blad_jednego.empty()) {
            const std::string przedrostek = "zorvan-calc: ";
            ASSERT_TRUE(blad_jednego.starts_with(przedrostek) &&
                        blad_jednego.ends_with(KONIEC_LINII))
                << blad_jednego;
            blad_jednego = blad_jednego.substr(
                przedrostek.size(), blad_jednego.size() - przedrostek.size() - KONIEC_LINII.size());
        }
        oczekiwane.push_back(blad_jednego);
        EXPECT_EQ(wiersze[r], oczekiwane) << "row " << r + 1;
        EXPECT_EQ(jeden.status, blad_jednego.empty() ? 0 : 1) << "row " << r + 1;
        const std::string& blad = wiersze[r][BLAD];
        byl_blad = byl_blad || !blad.empty();
        byly_wyniki = byly_wyniki || wiersze[r][NETTO].find(',') != std::string::npos;
    }
    EXPECT_TRUE(byl_blad && byly_wyniki) << "the table should hold both kinds of rows";
}

} // namespace
} // namespace zorvan::testy
