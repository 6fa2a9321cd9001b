#include "zorvan/bledy.h"

namespace zorvan {

EConvertError EConvertError::dla_tekstu(std::string_view tekst) {
    std::string komunikat;
    komunikat.reserve(tekst.size() + 40);
    komunikat += '\'';
    komunikat += tekst;
    komunikat += "' is not a valid floating point value";
    return EConvertError(std::move(komunikat));
}

std::string komunikat_do_wyswietlenia(std::string_view komunikat) {
    std::string wynik(komunikat);
    if (wynik.empty())
        return wynik;
    // In UTF-8 every byte of a multi-byte character is 0x80 or above, so the last byte alone
    // tells whether the last character's code exceeds 46.
    const auto ostatni = static_cast<unsigned char>(wynik.back());
    if (ostatni > '.')
        wynik += '.';
    return wynik;
}

} // namespace zorvan
