#include "zorvan/cli/jeden_oficer.h"

#include "zorvan/csv/bledy_przebiegu.h"
#include "zorvan/csv/szczegoly_przebiegu.h"
#include "zorvan/decyzja.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/ustawa.h"
#include "zorvan/utf8.h"

namespace zorvan::cli {

using csv::blad_przebiegu;
using csv::blad_utf8;
using csv::szczegoly_przebiegu;
using csv::TSzczegoly;

TWynikJednegoOficera
oblicz_jednego_oficera(const std::vector<std::pair<std::size_t, std::string>>& teksty,
                       const TSeparatory& separatory, bool szczegoly, TPrzepisyPodatkowe przepisy,
                       bool decyzja, bool ustawa, std::string_view data_przyjecia) {
    TWynikJednegoOficera wynik;
    TPolaFormularza pola;
    for (const auto& [pozycja, tekst] : teksty) {
        if (!poprawny_utf8(tekst) && !wynik.blad)
            wynik.blad = blad_utf8(NAZWY_POL_WEJSCIOWYCH[pozycja]);
        pole_wejsciowe(pola, pozycja) = tekst;
    }
    if (ustawa && !poprawny_utf8(data_przyjecia) && !wynik.blad)
        wynik.blad = blad_utf8(POLE_DATY_PRZYJECIA);
    // A text that is not UTF-8 is not run: no results to decide on, as after an error.
    TKoniecPrzebiegu koniec = TKoniecPrzebiegu::blad;
    TTekstyUstawyWiersza teksty_ustawy;
    if (!wynik.blad) {
        TPrzebieg przebieg = ustawa ? wykonaj_z_ustawa(pola, data_przyjecia, separatory, przepisy,
                                                       decyzja, teksty_ustawy)
                                    : wykonaj_lapiac_blad(pola, separatory, przepisy);
        koniec = przebieg.koniec;
        wynik.blad = blad_przebiegu(std::move(przebieg));
    }
    const auto dopisz = [&](std::string_view nazwa, std::string_view tekst) {
        wynik.wiersze += nazwa;
        wynik.wiersze += '\t';
        wynik.wiersze += tekst;
        wynik.wiersze += '\n';
    };
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        dopisz(NAZWY_POL_WYNIKOWYCH[i], pole_wynikowe(pola, i));
    if (szczegoly) {
        const TSzczegoly teksty =
            wynik.blad ? TSzczegoly{} : szczegoly_przebiegu(pola, separatory, przepisy);
        for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
            dopisz(NAZWY_SZCZEGOLOW[i], teksty[i]);
    }
    if (decyzja) {
        const auto teksty = teksty_decyzji(zbuduj_decyzje(pola, koniec, separatory), separatory);
        for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
            dopisz(NAZWY_POL_DECYZJI[i], teksty[i]);
    }
    if (ustawa) {
        for (std::size_t i = 0; i < LICZBA_POL_USTAWY; ++i)
            dopisz(NAZWY_POL_USTAWY[i], teksty_ustawy.ustawa[i]);
        if (decyzja)
            for (std::size_t i = 0; i < LICZBA_POL_DECYZJI_SYSTEMU; ++i)
                dopisz(NAZWY_POL_DECYZJI_USTAWY[i], teksty_ustawy.decyzja[i]);
    }
    return wynik;
}

} // namespace zorvan::cli
