#include "zorvan/wnetrze/kroki.h"

namespace zorvan {

void wyczysc_pola(TPolaFormularza& pola) {
    for (auto pole :
         {&TPolaFormularza::podstawa, &TPolaFormularza::wysluga, &TPolaFormularza::emerytura_brutto,
          &TPolaFormularza::kasa_chorych, &TPolaFormularza::podatek_dochodowy,
          &TPolaFormularza::emerytura_netto, &TPolaFormularza::emerytura_netto_nowa})
        (pola.*pole).clear();
    for (std::string& pole : pola.stary)
        pole.clear();
    for (std::string& pole : pola.nowy)
        pole.clear();
}

void wykonaj_obliczenia(TPolaFormularza& pola, const TSeparatory& sep) {
    wyczysc_pola(pola);
    const std::optional<TLiczbyFormularza> dane = sprawdz_dane(pola, sep);
    if (!dane)
        return;
    TWarianty warianty(*dane);
    wynik_stary_dzis(pola, warianty, sep);
    prognozy_stary(pola, warianty, sep);
    prognozy_nowy(pola, warianty, dane->lata_wiek, sep);
}

} // namespace zorvan
