#include "zorvan/obliczenia.h"

namespace zorvan {

void wyczysc_pola(TPolaFormularza& pola) {
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        pole_wynikowe(pola, i).clear();
}

void wykonaj_obliczenia(TPolaFormularza& pola, const TSeparatory& sep) {
    wyczysc_pola(pola);
    const std::optional<TLiczbyFormularza> dane = sprawdz_dane(pola, sep);
    if (!dane)
        return;
    wynik_stary_dzis(pola, *dane, sep);
    prognozy_stary(pola, *dane, sep);
    prognozy_nowy(pola, *dane, dane->lata_wiek, sep);
}

} // namespace zorvan
