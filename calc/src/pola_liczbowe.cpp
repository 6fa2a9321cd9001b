#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cmath>

namespace zorvan {

float do_pojedynczej(long double wartosc) {
    const float f = static_cast<float>(wartosc); // nearest, ties to even
    if (std::isinf(f))
        throw EOverflow();
    return f;
}

float odczytaj_liczbe(std::string_view tekst, const TSeparatory& separatory) {
    return do_pojedynczej(StrToFloat(tekst, separatory));
}

void wpisz_liczbe(std::string& pole, float wartosc, const TSeparatory& separatory) {
    pole = FloatToStrF(static_cast<long double>(wartosc), TFloatFormat::ffNumber, 7, 2, separatory);
}

void wpisz_tekst(std::string& pole, std::string_view tekst) {
    pole.assign(tekst);
}

} // namespace zorvan
