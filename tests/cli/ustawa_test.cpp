// zorvan-calc --ustawa: the law view's 85 texts (and the decision's 30 over them) after every
// other output, in a single run and in a batch; the date of joining accepted without the option
// and then not read; a wrong date as the run's error before the checks.
#include "../wspolne/przyklady_ustawy.h"
#include "wejscia.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/ustawa.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zorvan::testy {
namespace {

const std::vector<std::string> POLSKI_2026 = {"--decimal=,", "--thousands= ", "--podatek=2026"};

std::vector<std::string> polacz(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The lines "NAME<TAB>TEXT" of a single run in order, names and texts.
std::vector<std::pair<std::string, std::string>> linie(const std::string& wyjscie) {
    std::vector<std::pair<std::string, std::string>> wynik;
    std::size_t od = 0;
    while (od < wyjscie.size()) {
        const std::size_t koniec = wyjscie.find(KONIEC_LINII, od);
        const std::string linia = wyjscie.substr(od, koniec - od);
        const std::size_t tab = linia.find('\t');
        wynik.emplace_back(linia.substr(0, tab),
                           tab == std::string::npos ? "" : linia.substr(tab + 1));
        od = koniec == std::string::npos ? wyjscie.size() : koniec + KONIEC_LINII.size();
    }
    return wynik;
}

// The law's names a run with --ustawa adds, the 30 with --decyzja as well.
std::vector<std::string> nazwy_ustawy(bool decyzja) {
    std::vector<std::string> n(NAZWY_POL_USTAWY.begin(), NAZWY_POL_USTAWY.end());
    if (decyzja)
        n.insert(n.end(), NAZWY_POL_DECYZJI_USTAWY.begin(), NAZWY_POL_DECYZJI_USTAWY.end());
    return n;
}

// A batch of the given rows, the date of joining as the last column.
std::string wsad(const std::vector<std::pair<std::vector<std::string>, std::string>>& wiersze) {
    std::string t = naglowek_wejsc_csv();
    t.insert(t.size() - 1, ";data_przyjecia");
    for (const auto& [wejscia, data] : wiersze) {
        std::string w = wiersz_csv_z_wejsc(wejscia);
        w.insert(w.size() - 1, ";\"" + data + "\"");
        t += w;
    }
    return t;
}

TEST(Ustawa, TheWorkedExamplesInASingleRunAndInABatch) {
    for (const TPrzykladUstawy& p : PRZYKLADY_USTAWY) {
        SCOPED_TRACE(p.opis);
        std::vector<std::string> opcje = {"--ustawa"};
        if (p.decyzja)
            opcje.push_back("--decyzja");
        const auto jeden = wywolaj_zorvan_calc(polacz(
            polacz(POLSKI_2026, opcje), polacz(p.wejscia, {"data_przyjecia=" + p.data_przyjecia})));
        EXPECT_EQ(jeden.status, 0);
        std::map<std::string, std::string> teksty;
        for (const auto& [nazwa, tekst] : linie(jeden.wyjscie))
            teksty[nazwa] = tekst;
        const auto partia = wywolaj_zorvan_calc(polacz(polacz({"--csv"}, POLSKI_2026), opcje),
                                                wsad({{p.wejscia, p.data_przyjecia}}));
        EXPECT_EQ(partia.status, 0);
        const auto wiersze = czytaj_csv(partia.wyjscie, ';');
        ASSERT_EQ(wiersze.size(), 2u);
        ASSERT_EQ(wiersze[0].size(), wiersze[1].size());
        for (const auto& [nazwa, tekst] : p.oczekiwane) {
            EXPECT_EQ(teksty[nazwa], tekst) << nazwa;
            const auto kolumna = std::find(wiersze[0].begin(), wiersze[0].end(), nazwa);
            ASSERT_NE(kolumna, wiersze[0].end()) << nazwa;
            EXPECT_EQ(wiersze[1][static_cast<std::size_t>(kolumna - wiersze[0].begin())], tekst)
                << nazwa;
        }
    }
}

// The law's names come after everything else, in a single run and in a batch, and leave every
// earlier byte as it is without the option; after a warning, after an error and in a row that
// is not run, their texts are empty.
TEST(Ustawa, TheLawsNamesComeLastAndEmptyWithoutResults) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> OFICEROWIE = {
        {OFICER_USTAWY_2005, "01.09.2005"},
        {OFICER_USTAWY_2013, "2013-09-01"},
        {{"dochod_brutto=6200", "lata_policja=22", "lata_wiek=30"}, "01.09.2005"}, // a warning
        {{"dochod_brutto=6200", "lata_policja=x"}, "01.09.2005"},                  // an error
    };
    for (const std::vector<std::string>& opcje :
         {std::vector<std::string>{}, {"--decyzja"}, {"--szczegoly", "--decyzja"}}) {
        const bool decyzja = !opcje.empty();
        for (std::size_t o = 0; o < OFICEROWIE.size(); ++o) {
            const auto& [wejscia, data] = OFICEROWIE[o];
            const auto args = polacz(polacz(POLSKI_2026, opcje), wejscia);
            const auto bez = wywolaj_zorvan_calc(args);
            const auto z =
                wywolaj_zorvan_calc(polacz(polacz(args, {"--ustawa"}), {"data_przyjecia=" + data}));
            EXPECT_EQ(z.status, bez.status) << o;
            EXPECT_EQ(z.bledy, bez.bledy) << o;
            ASSERT_TRUE(z.wyjscie.starts_with(bez.wyjscie)) << o;
            const auto reszta = linie(z.wyjscie.substr(bez.wyjscie.size()));
            const auto nazwy = nazwy_ustawy(decyzja);
            ASSERT_EQ(reszta.size(), nazwy.size()) << o;
            for (std::size_t i = 0; i < nazwy.size(); ++i) {
                EXPECT_EQ(reszta[i].first, nazwy[i]);
                if (o >= 2) {
                    EXPECT_EQ(reszta[i].second, "") << o << " " << nazwy[i];
                }
            }
        }
        std::string wejscie = wsad(OFICEROWIE);
        wejscie += "4000;15\n"; // not run: 2 fields, the header has 17
        const auto csv = polacz(polacz({"--csv"}, POLSKI_2026), opcje);
        const auto bez = wywolaj_zorvan_calc(csv, wejscie);
        const auto z = wywolaj_zorvan_calc(polacz(csv, {"--ustawa"}), wejscie);
        EXPECT_EQ(z.status, 1);
        const auto wiersze_bez = czytaj_csv(bez.wyjscie, ';');
        const auto wiersze = czytaj_csv(z.wyjscie, ';');
        ASSERT_EQ(wiersze.size(), OFICEROWIE.size() + 2);
        ASSERT_EQ(wiersze_bez.size(), wiersze.size());
        std::vector<std::string> naglowek = wiersze_bez[0];
        const auto nazwy = nazwy_ustawy(decyzja);
        naglowek.insert(naglowek.end(), nazwy.begin(), nazwy.end());
        EXPECT_EQ(wiersze[0], naglowek);
        for (std::size_t r = 1; r < wiersze.size(); ++r) {
            ASSERT_EQ(wiersze[r].size(), naglowek.size()) << r;
            EXPECT_TRUE(
                std::equal(wiersze_bez[r].begin(), wiersze_bez[r].end(), wiersze[r].begin()))
                << r;
            const std::size_t pierwsza = wiersze_bez[r].size();
            EXPECT_EQ(wiersze[r][pierwsza], r <= 2 ? (r == 1 ? "art. 15a" : "art. 18e") : "");
            for (std::size_t j = pierwsza; j < wiersze[r].size() && r > 2; ++j)
                EXPECT_EQ(wiersze[r][j], "") << r << " " << naglowek[j];
        }
    }
}

// Grouped with the CSV's own delimiter, the law's amounts are quoted; the words never need it.
TEST(Ustawa, ABatchQuotesTheAmountsThatHoldItsDelimiter) {
    const auto partia =
        wywolaj_zorvan_calc({"--csv", "--decimal=,", "--thousands=;", "--podatek=2026", "--ustawa"},
                            wsad({{OFICER_USTAWY_2005, "01.09.2005"}}));
    EXPECT_EQ(partia.status, 0);
    EXPECT_NE(partia.wyjscie.find(";art. 15a;\"3;919,42\";"), std::string::npos);
    const auto wiersze = czytaj_csv(partia.wyjscie, ';');
    ASSERT_EQ(wiersze.size(), 2u);
    const std::size_t przepis = LICZBA_POL_WYNIKOWYCH + 1;
    EXPECT_EQ(wiersze[0][przepis], "ustawa_przepis");
    EXPECT_EQ(wiersze[1][przepis + 1], "3;919,42");
    EXPECT_EQ(wiersze[1][przepis + 1 + 2 * (LATA_PROGNOZY + 1) + 3], "3;693,83");
}

TEST(Ustawa, AWrongDateIsTheRunsErrorBeforeTheChecks) {
    const std::string blad = "'1.9.2005' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).";
    // A single run: the 47 empty (the age would fail a check), the text on stderr, status 1.
    const auto jeden = wywolaj_zorvan_calc(polacz(
        POLSKI_2026, {"--ustawa", "dochod_brutto=6200", "lata_wiek=5", "data_przyjecia=1.9.2005"}));
    EXPECT_EQ(jeden.status, 1);
    EXPECT_EQ(jeden.bledy, "zorvan-calc: " + blad + KONIEC_LINII);
    const auto l = linie(jeden.wyjscie);
    EXPECT_EQ(l.size(), LICZBA_POL_WYNIKOWYCH + LICZBA_POL_USTAWY);
    for (const auto& [nazwa, tekst] : l)
        EXPECT_EQ(tekst, "") << nazwa;
    // A batch: the text in the row's `blad`, the row's other texts empty, the next row runs.
    const auto partia =
        wywolaj_zorvan_calc(polacz(polacz({"--csv"}, POLSKI_2026), {"--ustawa", "--decyzja"}),
                            wsad({{OFICER_USTAWY_2005, "1.9.2005"}, {OFICER_USTAWY_2005, ""}}));
    EXPECT_EQ(partia.status, 1);
    const auto wiersze = czytaj_csv(partia.wyjscie, ';');
    ASSERT_EQ(wiersze.size(), 3u);
    for (std::size_t j = 0; j < wiersze[1].size(); ++j)
        EXPECT_EQ(wiersze[1][j], wiersze[0][j] == "blad" ? blad : "") << wiersze[0][j];
    EXPECT_EQ(wiersze[2][LICZBA_POL_WYNIKOWYCH + 1 + LICZBA_POL_DECYZJI], TEKST_BRAK_DATY);
}

// Without --ustawa the date is accepted, not read (a wrong one included) and changes nothing;
// with it, a text that is not UTF-8 is not run; given twice or beside --csv it is a wrong
// command line.
TEST(Ustawa, TheDateWithoutTheOptionAndWrongCommandLines) {
    const auto bez = wywolaj_zorvan_calc(polacz(POLSKI_2026, OFICER_USTAWY_2005));
    for (const char* data :
         {"data_przyjecia=01.09.2005", "data_przyjecia=zle", "data_przyjecia="}) {
        const auto z = wywolaj_zorvan_calc(polacz(polacz(POLSKI_2026, OFICER_USTAWY_2005), {data}));
        EXPECT_EQ(z.status, 0) << data;
        EXPECT_EQ(z.wyjscie, bez.wyjscie) << data;
    }
    const std::string wejscie = wsad({{OFICER_USTAWY_2005, "zle"}});
    const auto bez_kolumny =
        wywolaj_zorvan_calc(polacz({"--csv"}, POLSKI_2026),
                            naglowek_wejsc_csv() + wiersz_csv_z_wejsc(OFICER_USTAWY_2005));
    const auto z_kolumna = wywolaj_zorvan_calc(polacz({"--csv"}, POLSKI_2026), wejscie);
    EXPECT_EQ(z_kolumna.status, 0);
    EXPECT_EQ(z_kolumna.wyjscie, bez_kolumny.wyjscie);

    const std::vector<std::string> zly_utf8 = {"--ustawa", "dochod_brutto=6200",
                                               "data_przyjecia=2005\xC3"};
    if (da_sie_przekazac(zly_utf8)) {
        const auto z = wywolaj_zorvan_calc(zly_utf8);
        EXPECT_EQ(z.status, 1);
        EXPECT_EQ(z.bledy, "zorvan-calc: invalid UTF-8 in data_przyjecia" + KONIEC_LINII);
    }
    for (const std::vector<std::string>& zle :
         {std::vector<std::string>{"data_przyjecia=2005-01-01", "data_przyjecia=2006-01-01"},
          {"--csv", "data_przyjecia=2005-01-01"},
          {"--ustawa", "--ustawa"}}) {
        const auto z = wywolaj_zorvan_calc(zle, "dochod_brutto\n6200\n");
        EXPECT_EQ(z.status, 2) << zle[0] << " " << zle[1];
        EXPECT_EQ(z.wyjscie, "");
    }
}

} // namespace
} // namespace zorvan::testy
