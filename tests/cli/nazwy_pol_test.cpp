// The names by which a front end addresses the fields, checked against what each name means
// rather than against the program's own name tables: "stary" + k is the old system after k more
// years, i.e. the member stary[k - 1], the (7 + k)-th line of zorvan-calc's output and the
// (7 + k)-th column of its CSV. Two names swapped in a table would otherwise pass every test that
// reads the output through that same table, while the user reads one year's pension under
// another year's name.

#include "../wspolne/formaty_liczb.h"
#include "../wspolne/wypelnij_pola.h"
#include "wyniki.h"
#include "wywolanie_zorvan_calc.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zorvan::testy {
namespace {

// An officer as zorvan-calc's arguments, FIELD=TEXT; inputs not named hold "0".
using TArgumentyPol = std::vector<std::string>;

// A field as its name means it: the member it must reach and its place in the output.
struct TPoleWyniku {
    std::string nazwa;
    std::size_t pozycja;
    std::function<const std::string&(const TPolaFormularza&)> pole;
};

std::vector<TPoleWyniku> pola_wynikowe() {
    using P = TPolaFormularza;
    using Tekst = const std::string&;
    const std::pair<const char*, std::string P::*> dzis[] = {
        {"podstawa", &P::podstawa},
        {"wysluga", &P::wysluga},
        {"emerytura_brutto", &P::emerytura_brutto},
        {"kasa_chorych", &P::kasa_chorych},
        {"podatek_dochodowy", &P::podatek_dochodowy},
        {"emerytura_netto", &P::emerytura_netto},
        {"emerytura_netto_nowa", &P::emerytura_netto_nowa},
    };
    std::vector<TPoleWyniku> wynik;
    for (const auto& [nazwa, pole] : dzis)
        wynik.push_back(
            {nazwa, wynik.size(), [pole = pole](const P& p) -> Tekst { return p.*pole; }});
    for (std::size_t k = 1; k <= 20; ++k) {
        wynik.push_back({"stary" + std::to_string(k), 6 + k,
                         [k](const P& p) -> Tekst { return p.stary[k - 1]; }});
        wynik.push_back({"nowy" + std::to_string(k), 26 + k,
                         [k](const P& p) -> Tekst { return p.nowy[k - 1]; }});
    }
    return wynik;
}

// Officers whose results tell every two fields apart (checked below): one with six different
// amounts today under a rate below both caps, and three whose service (a negative month count
// lowers the rate, so no cap is reached) gives a different amount after every further year,
// under each system in turn.
const TArgumentyPol OFICEROWIE[] = {
    {"dochod_brutto=6100", "podwyzka_brutto=200", "procenty_zdrowie=2", "lata_policja=26",
     "lata_cywil=2", "lata_wiek=48"},
    {"dochod_brutto=4000", "lata_policja=14", "miesiace_policja=-100", "lata_wiek=40"},
    {"dochod_brutto=4000", "lata_policja=24", "miesiace_policja=-100", "lata_wiek=42"},
    {"dochod_brutto=4000", "lata_policja=12", "miesiace_policja=-100", "lata_wiek=30"},
};

std::pair<std::string, std::string> rozdziel(const std::string& argument) {
    const std::size_t rowna_sie = argument.find('=');
    return {argument.substr(0, rowna_sie), argument.substr(rowna_sie + 1)};
}

std::vector<std::string> jako_argumenty(const TArgumentyPol& wejscia) {
    std::vector<std::string> argumenty = FORMAT_POLSKI;
    argumenty.insert(argumenty.end(), wejscia.begin(), wejscia.end());
    return argumenty;
}

// The CSV batch of the officers: a header of the given input names, one row each.
std::string jako_csv(const std::vector<std::string>& nazwy,
                     const std::vector<TArgumentyPol>& wiersze) {
    std::string csv;
    for (std::size_t j = 0; j < nazwy.size(); ++j)
        (csv += j ? ";" : "") += nazwy[j];
    csv += "\n";
    for (const TArgumentyPol& w : wiersze) {
        for (std::size_t j = 0; j < nazwy.size(); ++j) {
            std::string tekst = "0";
            for (const std::string& argument : w)
                if (rozdziel(argument).first == nazwy[j])
                    tekst = rozdziel(argument).second;
            (csv += j ? ";" : "") += tekst;
        }
        csv += "\n";
    }
    return csv;
}

// The lines NAME<TAB>TEXT of a single run, in order.
std::vector<std::pair<std::string, std::string>> linie(const std::string& wyjscie) {
    std::vector<std::pair<std::string, std::string>> wynik;
    std::size_t poczatek = 0;
    for (std::size_t koniec; (koniec = wyjscie.find(KONIEC_LINII, poczatek)) != std::string::npos;
         poczatek = koniec + KONIEC_LINII.size()) {
        const std::string linia = wyjscie.substr(poczatek, koniec - poczatek);
        const std::size_t tab = linia.find('\t');
        wynik.emplace_back(linia.substr(0, tab),
                           tab == std::string::npos ? "" : linia.substr(tab + 1));
    }
    return wynik;
}

TPolaFormularza oblicz(const std::function<void(TPolaFormularza&)>& wypelnij) {
    TPolaFormularza pola;
    wypelnij(pola);
    wykonaj_obliczenia(pola, PRZECINEK_SPACJA);
    return pola;
}

TEST(FieldNames, EachResultNameReachesItsFieldInTheFieldSetTheOutputAndTheCsv) {
    const std::vector<TPoleWyniku> tabela = pola_wynikowe();
    ASSERT_EQ(tabela.size(), LICZBA_POL_WYNIKOWYCH);

    // The expected texts come from the members, by position, never through a result's name.
    std::vector<TPolaFormularza> oczekiwane;
    for (const TArgumentyPol& w : OFICEROWIE)
        oczekiwane.push_back(oblicz([&w](TPolaFormularza& p) { p = wypelnij_z_argumentow(w); }));
    // The officers tell every two fields apart, so a swap of any two names shows.
    for (std::size_t i = 0; i < tabela.size(); ++i)
        for (std::size_t j = i + 1; j < tabela.size(); ++j) {
            bool rozne = false;
            for (const TPolaFormularza& p : oczekiwane)
                rozne = rozne || tabela[i].pole(p) != tabela[j].pole(p);
            EXPECT_TRUE(rozne) << tabela[i].nazwa << " and " << tabela[j].nazwa;
        }

    const auto csv = wywolaj_zorvan_calc(
        {"--csv", "--decimal=,", "--thousands= "},
        jako_csv({"dochod_brutto", "podwyzka_brutto", "procenty_zdrowie", "lata_policja",
                  "miesiace_policja", "lata_cywil", "lata_wiek"},
                 {std::begin(OFICEROWIE), std::end(OFICEROWIE)}));
    ASSERT_EQ(csv.status, 0) << csv.bledy;
    const auto wiersze = czytaj_csv(csv.wyjscie, ';');
    ASSERT_EQ(wiersze.size(), 1 + std::size(OFICEROWIE));
    TPolaFormularza pola;
    for (std::size_t o = 0; o < std::size(OFICEROWIE); ++o) {
        SCOPED_TRACE("officer " + std::to_string(o));
        const auto jeden = linie(wywolaj_zorvan_calc(jako_argumenty(OFICEROWIE[o])).wyjscie);
        ASSERT_EQ(jeden.size(), LICZBA_POL_WYNIKOWYCH);
        ASSERT_EQ(wiersze[o + 1].size(), LICZBA_POL_WYNIKOWYCH + 1);
        for (const TPoleWyniku& w : tabela) {
            SCOPED_TRACE(w.nazwa);
            EXPECT_EQ(pola.pole(w.nazwa), &w.pole(pola));
            EXPECT_EQ(pozycja_pola_wynikowego(w.nazwa), w.pozycja);
            EXPECT_EQ(&pole_wynikowe(pola, w.pozycja), &w.pole(pola));
            const std::string& tekst = w.pole(oczekiwane[o]);
            EXPECT_EQ(jeden[w.pozycja], std::make_pair(w.nazwa, tekst));
            EXPECT_EQ(wiersze[0][w.pozycja], w.nazwa);
            EXPECT_EQ(wiersze[o + 1][w.pozycja], tekst);
        }
    }
}

// The sixteen inputs, in the window's order, each with the member its name must fill.
const std::pair<const char*, std::string TPolaFormularza::*> WEJSCIA[] = {
    {"dochod_brutto", &TPolaFormularza::dochod_brutto},
    {"podwyzka_brutto", &TPolaFormularza::podwyzka_brutto},
    {"procenty_zdrowie", &TPolaFormularza::procenty_zdrowie},
    {"lata_policja", &TPolaFormularza::lata_policja},
    {"miesiace_policja", &TPolaFormularza::miesiace_policja},
    {"lata_at", &TPolaFormularza::lata_at},
    {"miesiace_at", &TPolaFormularza::miesiace_at},
    {"lata_lotnik", &TPolaFormularza::lata_lotnik},
    {"miesiace_lotnik", &TPolaFormularza::miesiace_lotnik},
    {"lata_szkodliwe", &TPolaFormularza::lata_szkodliwe},
    {"miesiace_szkodliwe", &TPolaFormularza::miesiace_szkodliwe},
    {"lata_cywil", &TPolaFormularza::lata_cywil},
    {"miesiace_cywil", &TPolaFormularza::miesiace_cywil},
    {"lata_szkola", &TPolaFormularza::lata_szkola},
    {"miesiace_szkola", &TPolaFormularza::miesiace_szkola},
    {"lata_wiek", &TPolaFormularza::lata_wiek},
};

// Each input named with a value beyond every limit, the rest a valid officer: the check of the
// field that took the value fails, and every field's check writes a warning of its own.
TEST(FieldNames, EachInputNameFillsItsOwnField) {
    const TArgumentyPol podstawa = {"dochod_brutto=4000", "lata_policja=15", "lata_wiek=40"};
    const std::string POZA = "100000";
    std::vector<std::string> naglowek;
    std::vector<TArgumentyPol> wiersze;
    std::vector<TPolaFormularza> oczekiwane;
    TPolaFormularza pola;
    for (std::size_t i = 0; i < std::size(WEJSCIA); ++i) {
        const std::string nazwa = WEJSCIA[i].first;
        std::string TPolaFormularza::*const pole = WEJSCIA[i].second;
        EXPECT_EQ(pola.pole(nazwa), &(pola.*pole)) << nazwa;
        EXPECT_EQ(pozycja_pola_wejsciowego(nazwa), i) << nazwa;
        EXPECT_EQ(&pole_wejsciowe(pola, i), &(pola.*pole)) << nazwa;
        naglowek.push_back(nazwa);
        TArgumentyPol w = podstawa;
        std::erase_if(w, [&](const std::string& a) { return rozdziel(a).first == nazwa; });
        w.push_back(nazwa + "=" + POZA);
        wiersze.push_back(w);
        // By member: the valid officer, then this field beyond its limit.
        oczekiwane.push_back(oblicz([&](TPolaFormularza& p) {
            p.dochod_brutto = "4000";
            p.lata_policja = "15";
            p.lata_wiek = "40";
            p.*pole = POZA;
        }));
    }
    std::set<std::vector<std::string>> rozne;
    for (const TPolaFormularza& p : oczekiwane) {
        std::vector<std::string> teksty;
        for (std::size_t j = 0; j < LICZBA_POL_WYNIKOWYCH; ++j)
            teksty.push_back(pole_wynikowe(p, j));
        rozne.insert(teksty);
    }
    ASSERT_EQ(rozne.size(), std::size(WEJSCIA)) << "two inputs give the same warning";

    const auto csv =
        wywolaj_zorvan_calc({"--csv", "--decimal=,", "--thousands= "}, jako_csv(naglowek, wiersze));
    const auto wyniki_csv = czytaj_csv(csv.wyjscie, ';');
    ASSERT_EQ(wyniki_csv.size(), 1 + std::size(WEJSCIA)) << csv.bledy;
    for (std::size_t i = 0; i < std::size(WEJSCIA); ++i) {
        SCOPED_TRACE(WEJSCIA[i].first);
        const auto jeden = linie(wywolaj_zorvan_calc(jako_argumenty(wiersze[i])).wyjscie);
        ASSERT_EQ(jeden.size(), LICZBA_POL_WYNIKOWYCH);
        ASSERT_EQ(wyniki_csv[i + 1].size(), LICZBA_POL_WYNIKOWYCH + 1);
        for (std::size_t j = 0; j < LICZBA_POL_WYNIKOWYCH; ++j) {
            EXPECT_EQ(jeden[j].second, pole_wynikowe(oczekiwane[i], j)) << j;
            EXPECT_EQ(wyniki_csv[i + 1][j], pole_wynikowe(oczekiwane[i], j)) << j;
        }
    }
}

} // namespace
} // namespace zorvan::testy
