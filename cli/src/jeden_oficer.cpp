#include "zorvan/cli/jeden_oficer.h"

#include "zorvan/csv/bledy_przebiegu.h"
#include "zorvan/csv/szczegoly_przebiegu.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/utf8.h"

namespace zorvan::cli {

using csv::blad_przebiegu;
using csv::blad_utf8;
using csv::szczegoly_przebiegu;
using csv::TSzczegoly;

TWynikJednegoOficera
oblicz_jednego_oficera(const std::vector<std::pair<std::size_t, std::string>>& teksty,
                       const TSeparatory& separatory, bool szczegoly, TPrzepisyPodatkowe przepisy) {
    TWynikJednegoOficera wynik;
    TPolaFormularza pola;
    for (const auto& [pozycja, tekst] : teksty) {
        if (!poprawny_utf8(tekst) && !wynik.blad)
            wynik.blad = blad_utf8(NAZWY_POL_WEJSCIOWYCH[pozycja]);
        pole_wejsciowe(pola, pozycja) = tekst;
    }
    if (!wynik.blad)
        wynik.blad = blad_przebiegu(wykonaj_lapiac_blad(pola, separatory, przepisy));
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i) {
        wynik.wiersze += NAZWY_POL_WYNIKOWYCH[i];
        wynik.wiersze += '\t';
        wynik.wiersze += pole_wynikowe(pola, i);
        wynik.wiersze += '\n';
    }
    if (szczegoly) {
        const TSzczegoly teksty =
            wynik.blad ? TSzczegoly{} : szczegoly_przebiegu(pola, separatory, przepisy);
        for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i) {
            wynik.wiersze += NAZWY_SZCZEGOLOW[i];
            wynik.wiersze += '\t';
            wynik.wiersze += teksty[i];
            wynik.wiersze += '\n';
        }
    }
    return wynik;
}

} // namespace zorvan::cli
