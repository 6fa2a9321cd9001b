#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cmath>

namespace zorvan {

float odczytaj_liczbe(std::string_view tekst, const TSeparatory& separatory) {
    return do_pojedynczej(StrToFloat(tekst, separatory));
}

void wpisz_tekst(std::string& pole, std::string_view tekst) {
    pole.assign(tekst);
}

} // namespace zorvan
