#include "ustawa_strony.h"

#include "decyzja_strony.h"
#include "zorvan/podpisy.h"
#include "zorvan/ustawa.h"

#include <array>
#include <exception>
#include <optional>
#include <span>

namespace zorvan::web {

namespace {

// The table's headings: the leaving, then what a row says of it; and the note under the table on
// its last two columns.
constexpr std::array<std::string_view, 7> NAGLOWKI_TABELI = {
    "Odejście",         "Wiek",           "Służba", "Wysługa (%)", "Emerytura na rękę",
    "Art. 18e na rękę", "Próg wyboru (%)"};
constexpr std::string_view UWAGA_O_WYBORZE =
    "Art. 18e na rękę i próg wyboru: od 25 lat służby funkcjonariusz przyjęty przed 2013 r. może "
    "wybrać emeryturę według art. 18e (art. 18h). Próg mówi, o ile procent średnia płaca z 10 lat "
    "musiałaby przekroczyć podstawę, by art. 18e dał tyle samo.";

// The first name of each of the four rows of names after ustawa_przepis, in the table's order of
// columns: the rate, the net, the art. 18e net, the threshold.
constexpr std::size_t NAZW_W_RZEDZIE = LATA_PROGNOZY + 1;
constexpr std::array<std::size_t, 4> KOLUMNY_NAZW = {1 + NAZW_W_RZEDZIE, 1, 1 + 2 * NAZW_W_RZEDZIE,
                                                     1 + 3 * NAZW_W_RZEDZIE};
static_assert(1 + 4 * NAZW_W_RZEDZIE == LICZBA_POL_USTAWY);

void dodaj_nazwany(std::vector<std::string>& t, std::string_view nazwa, const std::string& tekst) {
    t.emplace_back(nazwa);
    t.push_back(tekst);
    t.push_back(tekst);
}

} // namespace

std::vector<std::string> teksty_ustawy_strony(TPolaFormularza pola, std::string_view data_przyjecia,
                                              const TSeparatory& separatory,
                                              TPrzepisyPodatkowe przepisy) {
    const TPrzebiegZData z_data =
        wykonaj_z_data_przyjecia(pola, data_przyjecia, separatory, przepisy);
    if (z_data.przebieg.koniec == TKoniecPrzebiegu::blad ||
        z_data.przebieg.koniec == TKoniecPrzebiegu::blad_wewnetrzny)
        return {"blad", z_data.przebieg.komunikat};
    std::optional<TUstawa> ustawa;
    try {
        ustawa = zbuduj_ustawe(pola, z_data.przebieg.koniec, data_przyjecia, separatory, przepisy);
    } catch (const std::exception&) {
        // The run with the date has just said what went wrong; nothing is left to show.
        return {};
    }
    if (!ustawa)
        return {};
    const auto teksty = teksty_ustawy(ustawa);
    std::vector<std::string> t;
    dodaj_nazwany(t, NAZWY_POL_USTAWY[0], teksty[0]);
    t.push_back(ustawa->objasnienie);
    t.push_back(ustawa->przepis
                    ? "Emerytura według " + ustawa->nazwa_przepisu + " po kolejnych latach służby"
                    : std::string());
    t.emplace_back(ustawa->przepis == TPrzepisUstawy::art_18e ? std::string_view()
                                                              : UWAGA_O_WYBORZE);
    t.push_back(std::to_string(NAGLOWKI_TABELI.size()));
    t.insert(t.end(), NAGLOWKI_TABELI.begin(), NAGLOWKI_TABELI.end());
    if (!ustawa->przepis) {
        t.emplace_back("0");
        return t;
    }
    t.push_back(std::to_string(ustawa->lata.size()));
    for (const TRokUstawy& rok : ustawa->lata) {
        const int k = rok.lata_dalsze;
        t.push_back(k == 0 ? std::string("dziś") : lata_slownie(k));
        t.push_back(rok.wiek);
        t.push_back(rok.sluzba);
        for (const std::size_t pierwsza : KOLUMNY_NAZW) {
            const std::size_t i = pierwsza + static_cast<std::size_t>(k);
            dodaj_nazwany(t, NAZWY_POL_USTAWY[i], teksty[i]);
        }
    }
    if (!ustawa->decyzja || ustawa->decyzja->systemy.empty())
        return t;
    const auto decyzja = teksty_decyzji_ustawy(ustawa, separatory);
    const std::vector<std::string> naglowek = naglowek_decyzji(*ustawa->decyzja);
    t.insert(t.end(), naglowek.begin(), naglowek.end());
    std::array<std::string_view, LATA_PROGNOZY + 1> netto;
    for (std::size_t k = 0; k < netto.size(); ++k)
        netto[k] = ustawa->lata[k].netto;
    dodaj_serie_decyzji(t,
                        {ustawa->decyzja->systemy.front(), "ustawa",
                         "Odejść czy zostać według " + ustawa->nazwa_przepisu,
                         NAZWY_POL_DECYZJI_USTAWY, decyzja, netto},
                        separatory);
    return t;
}

} // namespace zorvan::web
