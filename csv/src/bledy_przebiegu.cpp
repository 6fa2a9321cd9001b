#include "zorvan/csv/bledy_przebiegu.h"

namespace zorvan::csv {

std::optional<std::string> blad_przebiegu(TPrzebieg przebieg) {
    switch (przebieg.koniec) {
    case TKoniecPrzebiegu::wyniki:
    case TKoniecPrzebiegu::ostrzezenie:
        break;
    case TKoniecPrzebiegu::blad:
        return std::move(przebieg.komunikat);
    case TKoniecPrzebiegu::blad_wewnetrzny:
        return "internal error: " + przebieg.komunikat;
    }
    return std::nullopt;
}

std::string blad_utf8(std::string_view nazwa_pola) {
    return "invalid UTF-8 in " + std::string(nazwa_pola);
}

} // namespace zorvan::csv
