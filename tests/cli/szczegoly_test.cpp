// zorvan-calc --szczegoly: the breakdown of today's scenario after the results, in a single run
// and in a batch, against the report model itself and against the output without the option.

#include "../wspolne/formaty_liczb.h"
#include "../wspolne/wypelnij_pola.h"
#include "wejscia.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"

#include <gtest/gtest.h>
#include <string>

namespace zorvan::testy {
namespace {

using TSzczegoly = std::array<std::string, LICZBA_SZCZEGOLOW>;

struct TPrzypadek {
    std::string opis;
    std::vector<std::string> wejscia; // FIELD=TEXT
    int status;                       // of the run, with or without --szczegoly
    bool wyniki;                      // whether the run shows results, so the breakdown is filled
};

// Results with the new system withheld, with both systems, with the caps reached; a warning;
// errors from the run and from the command line's own check of the bytes.
const std::vector<TPrzypadek> OFICEROWIE = {
    {"new system withheld", {"dochod_brutto=4000", "lata_policja=15", "lata_wiek=40"}, 0, true},
    {"both systems",
     {"dochod_brutto=6543,21", "podwyzka_brutto=500", "procenty_zdrowie=15", "lata_policja=28",
      "miesiace_policja=7", "lata_at=3", "miesiace_at=2", "lata_lotnik=1", "miesiace_lotnik=6",
      "lata_szkodliwe=2", "lata_cywil=4", "miesiace_cywil=11", "lata_szkola=5", "miesiace_szkola=3",
      "lata_wiek=52"},
     0,
     true},
    {"caps reached",
     {"dochod_brutto=20000", "podwyzka_brutto=10000", "procenty_zdrowie=100", "lata_policja=60",
      "miesiace_policja=11", "lata_at=60", "miesiace_at=11", "lata_wiek=98"},
     0,
     true},
    {"warning", {}, 0, false},
    {"run error", {"dochod_brutto=4000", "lata_policja=15", "lata_wiek=abc"}, 1, false},
    {"invalid UTF-8", {"dochod_brutto=4000", "lata_policja=1\xC3"}, 1, false},
};

std::vector<std::string> argumenty(const TPrzypadek& o, bool szczegoly) {
    std::vector<std::string> a = FORMAT_POLSKI;
    if (szczegoly)
        a.push_back("--szczegoly");
    a.insert(a.end(), o.wejscia.begin(), o.wejscia.end());
    return a;
}

// The breakdown straight from the report model, with the separators of FORMAT_POLSKI.
TSzczegoly szczegoly_modelu(const TPrzypadek& o) {
    const auto raport =
        zbuduj_raport(wypelnij_z_argumentow(o.wejscia), PRZECINEK_SPACJA, TDataObliczen{});
    EXPECT_TRUE(raport.has_value()) << o.opis;
    return raport ? raport->szczegoly : TSzczegoly{};
}

// The texts of the 55 "NAME<TAB>TEXT" lines, checking the names and their order.
TSzczegoly czytaj_szczegoly(std::string_view linie) {
    TSzczegoly teksty;
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i) {
        const std::size_t koniec = linie.find(KONIEC_LINII);
        const std::string_view linia = linie.substr(0, koniec);
        const std::size_t tab = linia.find('\t');
        EXPECT_EQ(linia.substr(0, tab), NAZWY_SZCZEGOLOW[i]);
        if (tab != std::string_view::npos)
            teksty[i] = linia.substr(tab + 1);
        linie.remove_prefix(koniec == std::string_view::npos ? linie.size()
                                                             : koniec + KONIEC_LINII.size());
    }
    EXPECT_EQ(linie, "") << "output after the breakdown";
    return teksty;
}

std::string szczegol(const TSzczegoly& s, std::string_view nazwa) {
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        if (NAZWY_SZCZEGOLOW[i] == nazwa)
            return s[i];
    ADD_FAILURE() << "no breakdown name " << nazwa;
    return {};
}

// A single run with the option prints, byte for byte, what it prints without, then the names of
// the breakdown; their texts are the model's, and their net pensions those of the result boxes.
TSzczegoly sprawdz_pojedynczy(const TPrzypadek& o) {
    if (!da_sie_przekazac(argumenty(o, false))) // not UTF-8, on Windows: the model stands in
        return o.wyniki ? szczegoly_modelu(o) : TSzczegoly{};
    const auto bez = wywolaj_zorvan_calc(argumenty(o, false));
    const auto z = wywolaj_zorvan_calc(argumenty(o, true));
    EXPECT_EQ(bez.status, o.status);
    EXPECT_EQ(z.status, o.status);
    EXPECT_EQ(z.bledy, bez.bledy);
    if (!z.wyjscie.starts_with(bez.wyjscie)) {
        ADD_FAILURE() << "the 47 lines differ with --szczegoly";
        return {};
    }
    const auto wyniki = teksty_wynikow(bez.wyjscie);
    const TSzczegoly teksty =
        czytaj_szczegoly(std::string_view(z.wyjscie).substr(bez.wyjscie.size()));
    if (!o.wyniki) {
        EXPECT_EQ(teksty, TSzczegoly{}) << "texts after a warning or an error";
        return teksty;
    }
    EXPECT_EQ(teksty, szczegoly_modelu(o));
    if (wyniki.size() == LICZBA_POL_WYNIKOWYCH) {
        EXPECT_EQ(szczegol(teksty, "stary_netto"),
                  wyniki[pozycja_pola_wynikowego("emerytura_netto").value()]);
        EXPECT_EQ(szczegol(teksty, "nowy_netto"),
                  wyniki[pozycja_pola_wynikowego("emerytura_netto_nowa").value()]);
    }
    return teksty;
}

TEST(Breakdown, SingleRunAppendsTheModelsTexts) {
    for (const TPrzypadek& o : OFICEROWIE) {
        SCOPED_TRACE(o.opis);
        sprawdz_pojedynczy(o);
    }
}

TEST(Breakdown, KnownTextsOfTheFirstExample) {
    // Worked out by hand: 15 years are 180 months and 40 %; the new system needs 25 years.
    const TSzczegoly t = sprawdz_pojedynczy(OFICEROWIE[0]);
    EXPECT_EQ(szczegol(t, "stary_miesiace_sluzby"), "180,00");
    EXPECT_EQ(szczegol(t, "stary_emerytura_brutto"), "1 733,33");
    EXPECT_EQ(szczegol(t, "stary_limit_75"), "NIE");
    EXPECT_EQ(szczegol(t, "nowy_wysluga"), "BRAK");
    EXPECT_EQ(szczegol(t, "nowy_regula_wieku"), "BRAK");
}

std::vector<std::string> linie_crlf(std::string_view tekst) {
    std::vector<std::string> linie;
    for (std::size_t p = tekst.find("\r\n"); p != std::string_view::npos; p = tekst.find("\r\n")) {
        linie.emplace_back(tekst.substr(0, p));
        tekst.remove_prefix(p + 2);
    }
    EXPECT_EQ(tekst, "") << "a line without CRLF";
    return linie;
}

// The batch adds the names after `blad` and each row's texts after its error, leaving every
// earlier byte as it is without the option; a row's texts are the single run's.
TEST(Breakdown, BatchAppendsColumnsAfterTheErrorColumn) {
    std::string wejscie = naglowek_wejsc_csv();
    for (const TPrzypadek& o : OFICEROWIE)
        wejscie += wiersz_csv_z_wejsc(o.wejscia);
    wejscie += "4000;15\n"; // a row the batch does not run: 2 fields, the header has 16

    const std::vector<std::string> csv = {"--csv", "--decimal=,", "--thousands= "};
    std::vector<std::string> z_opcja = csv;
    z_opcja.push_back("--szczegoly");
    const auto bez = wywolaj_zorvan_calc(csv, wejscie);
    const auto z = wywolaj_zorvan_calc(z_opcja, wejscie);
    EXPECT_EQ(bez.status, 1);
    EXPECT_EQ(z.status, 1);
    EXPECT_EQ(z.bledy, "");

    const auto linie_bez = linie_crlf(bez.wyjscie);
    const auto linie_z = linie_crlf(z.wyjscie);
    ASSERT_EQ(linie_bez.size(), OFICEROWIE.size() + 2);
    ASSERT_EQ(linie_z.size(), linie_bez.size());
    for (std::size_t i = 0; i < linie_z.size(); ++i)
        EXPECT_TRUE(linie_z[i].starts_with(linie_bez[i] + ";")) << "line " << i + 1;

    const auto wiersze = czytaj_csv(z.wyjscie, ';');
    ASSERT_EQ(wiersze.size(), linie_z.size());
    std::vector<std::string> naglowek(NAZWY_POL_WYNIKOWYCH.begin(), NAZWY_POL_WYNIKOWYCH.end());
    naglowek.emplace_back("blad");
    naglowek.insert(naglowek.end(), NAZWY_SZCZEGOLOW.begin(), NAZWY_SZCZEGOLOW.end());
    EXPECT_EQ(wiersze[0], naglowek);
    for (std::size_t r = 0; r + 1 < wiersze.size(); ++r) {
        const auto& wiersz = wiersze[r + 1];
        ASSERT_EQ(wiersz.size(), naglowek.size()) << "row " << r + 1;
        TSzczegoly teksty;
        std::copy(wiersz.end() - LICZBA_SZCZEGOLOW, wiersz.end(), teksty.begin());
        if (r < OFICEROWIE.size()) {
            SCOPED_TRACE(OFICEROWIE[r].opis);
            EXPECT_EQ(teksty, sprawdz_pojedynczy(OFICEROWIE[r]));
        } else {
            EXPECT_EQ(wiersz[LICZBA_POL_WYNIKOWYCH], "line 8: 2 fields, the header has 16");
            EXPECT_EQ(teksty, TSzczegoly{});
        }
    }
}

} // namespace
} // namespace zorvan::testy
