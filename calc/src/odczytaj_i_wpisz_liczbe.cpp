// A field's text as a number and a number as a field's text: the only way the stages of a run
// read their inputs and write their results.
#include "float_to_str.h"
#include "rozszerzona/do_pojedynczej.h"
#include "rozszerzona/odczyt.h"
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

namespace zorvan {

float odczytaj_liczbe(std::string_view tekst, const TSeparatory& separatory) {
    detail::TRozszerzona wartosc;
    if (!detail::odczytaj_rozszerzona(tekst, separatory, wartosc))
        throw EConvertError::dla_tekstu(tekst);
    return detail::do_pojedynczej(wartosc);
}

void wpisz_liczbe(std::string& pole, float wartosc, const TSeparatory& separatory) {
    char bufor[DLUGOSC_BUFORA_LICZBY];
    pole.assign(bufor, formatuj_liczbe_pola(wartosc, separatory, bufor));
}

void wpisz_tekst(std::string& pole, std::string_view tekst) {
    pole.assign(tekst);
}

} // namespace zorvan
