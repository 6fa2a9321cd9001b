#include "przebieg_strony.h"

#include "zorvan/bledy.h"

#include <exception>

namespace zorvan::web {

TWynikStrony przelicz_strone(TPolaFormularza pola, const TSeparatory& separatory) {
    TWynikStrony wynik{std::move(pola), TStanObliczen::ostrzezenie, std::nullopt};
    try {
        wynik.stan = wykonaj_obliczenia(wynik.pola, separatory);
    } catch (const Exception& e) {
        wynik.blad = komunikat_do_wyswietlenia(e.Message());
    } catch (const std::exception& e) {
        // Not an error of the calculation (out of memory, say); the user still learns of it.
        wynik.blad = komunikat_do_wyswietlenia(e.what());
    }
    return wynik;
}

} // namespace zorvan::web
