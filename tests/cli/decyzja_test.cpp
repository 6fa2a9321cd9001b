// zorvan-calc --decyzja: "leave now or serve on?" after the results (and after the breakdown), in
// a single run and in a batch, against the decision model itself and against the output without
// the option.

#include "../wspolne/przyklad_decyzji.h"
#include "wejscia.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/decyzja.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

namespace zorvan::testy {
namespace {

using TTeksty = std::array<std::string, LICZBA_POL_DECYZJI>;

struct TPrzypadek {
    std::string opis;
    std::vector<std::string> wejscia; // FIELD=TEXT
    int status;
    bool wyniki; // whether the run shows results, so the decision is filled
};

const std::vector<std::string> PRZYKLAD = argumenty_przykladu_decyzji();

// Both systems with a pension, one starting later; neither; the exponent form; a warning; errors
// from the run and from the command line's own check of the bytes.
const std::vector<TPrzypadek> OFICEROWIE = {
    {"the example", PRZYKLAD, 0, true},
    {"no pension", {"dochod_brutto=5000", "lata_policja=4", "lata_wiek=30"}, 0, true},
    {"exponent form",
     {"dochod_brutto=6200", "lata_policja=20", "lata_at=-1E6", "lata_wiek=45"},
     0,
     true},
    {"warning", {}, 0, false},
    {"run error", {"dochod_brutto=4000", "lata_policja=15", "lata_wiek=abc"}, 1, false},
    {"invalid UTF-8", {"dochod_brutto=4000", "lata_policja=1\xC3"}, 1, false},
};

const std::vector<std::string> PODATEK_2026 = {"--podatek=2026"};

std::vector<std::string> argumenty(const TPrzypadek& o, std::vector<std::string> opcje) {
    std::vector<std::string> a = FORMAT_POLSKI;
    a.insert(a.end(), PODATEK_2026.begin(), PODATEK_2026.end());
    a.insert(a.end(), opcje.begin(), opcje.end());
    a.insert(a.end(), o.wejscia.begin(), o.wejscia.end());
    return a;
}

// The decision straight from the model, after a run in this process with FORMAT_POLSKI's
// separators.
TTeksty teksty_modelu(const TPrzypadek& o, const TSeparatory& sep = {",", " "}) {
    TPolaFormularza pola = wypelnij_z_argumentow(o.wejscia);
    const TPrzebieg p = wykonaj_lapiac_blad(pola, sep, TPrzepisyPodatkowe::rok_2026);
    EXPECT_EQ(p.koniec, TKoniecPrzebiegu::wyniki) << o.opis;
    return teksty_decyzji(zbuduj_decyzje(pola, p.koniec, sep), sep);
}

// The lines "NAME<TAB>TEXT" with the given names, from the front of `linie`, which loses them.
std::vector<std::string> czytaj_linie(std::string_view& linie,
                                      std::span<const std::string_view> nazwy) {
    std::vector<std::string> teksty(nazwy.size());
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const std::size_t koniec = linie.find(KONIEC_LINII);
        const std::string_view linia = linie.substr(0, koniec);
        const std::size_t tab = linia.find('\t');
        EXPECT_EQ(linia.substr(0, tab), nazwy[i]);
        if (tab != std::string_view::npos)
            teksty[i] = linia.substr(tab + 1);
        linie.remove_prefix(koniec == std::string_view::npos ? linie.size()
                                                             : koniec + KONIEC_LINII.size());
    }
    return teksty;
}

TTeksty jako_teksty(const std::vector<std::string>& v) {
    TTeksty t;
    std::copy(v.begin(), v.end(), t.begin());
    return t;
}

// A single run with the option prints, byte for byte, what it prints without, then the 60 named
// texts, which are the model's; with --szczegoly too, the breakdown comes first, unchanged.
TTeksty sprawdz_pojedynczy(const TPrzypadek& o) {
    if (!da_sie_przekazac(argumenty(o, {}))) // not UTF-8, on Windows: nothing to compare
        return {};
    const auto bez = wywolaj_zorvan_calc(argumenty(o, {}));
    const auto z = wywolaj_zorvan_calc(argumenty(o, {"--decyzja"}));
    const auto oba = wywolaj_zorvan_calc(argumenty(o, {"--decyzja", "--szczegoly"}));
    const auto szczegoly = wywolaj_zorvan_calc(argumenty(o, {"--szczegoly"}));
    for (const auto* w : {&bez, &z, &oba, &szczegoly}) {
        EXPECT_EQ(w->status, o.status);
        EXPECT_EQ(w->bledy, bez.bledy);
    }
    if (!z.wyjscie.starts_with(bez.wyjscie) || !oba.wyjscie.starts_with(szczegoly.wyjscie)) {
        ADD_FAILURE() << "the lines before the decision differ with --decyzja";
        return {};
    }
    std::string_view reszta = std::string_view(z.wyjscie).substr(bez.wyjscie.size());
    const TTeksty teksty = jako_teksty(czytaj_linie(reszta, nazwy_pol_decyzji()));
    EXPECT_EQ(reszta, "") << "output after the decision";
    std::string_view reszta_obu = std::string_view(oba.wyjscie).substr(szczegoly.wyjscie.size());
    EXPECT_EQ(jako_teksty(czytaj_linie(reszta_obu, nazwy_pol_decyzji())), teksty);
    EXPECT_EQ(reszta_obu, "");
    EXPECT_EQ(teksty, o.wyniki ? teksty_modelu(o) : TTeksty{});
    return teksty;
}

TEST(Decision, SingleRunAppendsTheModelsTexts) {
    for (const TPrzypadek& o : OFICEROWIE) {
        SCOPED_TRACE(o.opis);
        sprawdz_pojedynczy(o);
    }
}

std::string tekst(const TTeksty& t, std::string_view nazwa) {
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
        if (nazwy_pol_decyzji()[i] == nazwa)
            return t[i];
    ADD_FAILURE() << "no decision name " << nazwa;
    return {};
}

TEST(Decision, TheExampleWorkedByHand) {
    // The texts worked by hand (przyklad_decyzji.inc).
    const TTeksty t = sprawdz_pojedynczy(OFICEROWIE[0]);
    for (const auto& [nazwa, wartosc] : TEKSTY_PRZYKLADU_DECYZJI)
        EXPECT_EQ(tekst(t, nazwa), wartosc) << nazwa;
    const TTeksty brak = sprawdz_pojedynczy(OFICEROWIE[1]);
    for (const std::string& s : brak)
        EXPECT_EQ(s, "BRAK");
    const TTeksty poza = sprawdz_pojedynczy(OFICEROWIE[2]);
    EXPECT_EQ(tekst(poza, "stary_zwrot_1"), "POZA ZAKRESEM");
    EXPECT_EQ(tekst(poza, "nowy_suma_do_90"), "POZA ZAKRESEM");
}

// The batch adds the 60 names after `blad` (and after the breakdown's 55) and each row's texts
// there, leaving every earlier byte as it is without the option. Its amounts are not grouped
// unless asked, as the results in a batch; grouped with the CSV's own delimiter, they are quoted.
TEST(Decision, BatchAppendsColumnsAfterTheBreakdown) {
    std::string wejscie = naglowek_wejsc_csv();
    for (const TPrzypadek& o : OFICEROWIE)
        wejscie += wiersz_csv_z_wejsc(o.wejscia);
    wejscie += "4000;15\n"; // a row the batch does not run: 2 fields, the header has 16

    struct Wariant {
        std::vector<std::string> opcje;
        bool szczegoly;
        TSeparatory sep;
    };
    const std::vector<std::string> csv = {"--csv", "--decimal=,", "--podatek=2026"};
    const Wariant warianty[] = {
        {{}, false, {",", ""}},
        {{"--szczegoly"}, true, {",", ""}},
        {{"--thousands=;"}, false, {",", ";"}},
    };
    for (const Wariant& w : warianty) {
        std::vector<std::string> bez_opcji = csv, z_opcja = csv;
        bez_opcji.insert(bez_opcji.end(), w.opcje.begin(), w.opcje.end());
        z_opcja.insert(z_opcja.end(), w.opcje.begin(), w.opcje.end());
        z_opcja.push_back("--decyzja");
        const auto bez = wywolaj_zorvan_calc(bez_opcji, wejscie);
        const auto z = wywolaj_zorvan_calc(z_opcja, wejscie);
        EXPECT_EQ(z.status, 1);
        EXPECT_EQ(z.bledy, bez.bledy);

        const auto wiersze_bez = czytaj_csv(bez.wyjscie, ';');
        const auto wiersze = czytaj_csv(z.wyjscie, ';');
        ASSERT_EQ(wiersze.size(), OFICEROWIE.size() + 2);
        ASSERT_EQ(wiersze_bez.size(), wiersze.size());
        std::vector<std::string> naglowek = wiersze_bez[0];
        EXPECT_EQ(naglowek.size(),
                  LICZBA_POL_WYNIKOWYCH + 1 + (w.szczegoly ? LICZBA_SZCZEGOLOW : 0));
        naglowek.insert(naglowek.end(), nazwy_pol_decyzji().begin(), nazwy_pol_decyzji().end());
        EXPECT_EQ(wiersze[0], naglowek);
        for (std::size_t r = 1; r < wiersze.size(); ++r) {
            const auto& wiersz = wiersze[r];
            ASSERT_EQ(wiersz.size(), naglowek.size()) << "row " << r;
            EXPECT_TRUE(std::equal(wiersze_bez[r].begin(), wiersze_bez[r].end(), wiersz.begin()))
                << "row " << r;
            TTeksty teksty;
            std::copy(wiersz.end() - LICZBA_POL_DECYZJI, wiersz.end(), teksty.begin());
            const bool uruchomiony = r <= OFICEROWIE.size() && OFICEROWIE[r - 1].wyniki;
            EXPECT_EQ(teksty, uruchomiony ? teksty_modelu(OFICEROWIE[r - 1], w.sep) : TTeksty{})
                << "row " << r;
        }
        // The example's row: the texts worked by hand, grouped as the batch groups.
        const TTeksty przyklad =
            jako_teksty({wiersze[1].end() - LICZBA_POL_DECYZJI, wiersze[1].end()});
        for (const auto& [nazwa, wartosc] : TEKSTY_PRZYKLADU_DECYZJI)
            EXPECT_EQ(tekst(przyklad, nazwa),
                      z_separatorem_tysiecy(wartosc, w.sep.separator_tysiecy))
                << nazwa;
    }
}

TEST(Decision, HelpNamesTheOption) {
    const auto pomoc = wywolaj_zorvan_calc({"--help"});
    EXPECT_NE(pomoc.wyjscie.find("--decyzja"), std::string::npos);
    EXPECT_NE(pomoc.wyjscie.find("S_najlepiej_do_H"), std::string::npos);
}

} // namespace
} // namespace zorvan::testy
