#include "zorvan/bledy.h"

namespace zorvan {

namespace {

// The text quoted as given, then the rest of the sentence.
std::string cytat_i_tresc(std::string_view tekst, std::string_view tresc) {
    std::string komunikat;
    komunikat.reserve(tekst.size() + tresc.size() + 2);
    komunikat += '\'';
    komunikat += tekst;
    komunikat += '\'';
    komunikat += tresc;
    return komunikat;
}

} // namespace

EConvertError EConvertError::dla_tekstu(std::string_view tekst) {
    return EConvertError(cytat_i_tresc(tekst, " is not a valid floating point value"));
}

EConvertError EConvertError::dla_daty(std::string_view tekst) {
    return EConvertError(
        cytat_i_tresc(tekst, " nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR)."));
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
