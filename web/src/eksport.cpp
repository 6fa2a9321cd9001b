// The functions the page's script calls in the wasm module.
//
// Texts travel as packets (pakiet_tekstow.h) in memory that the module allocates with malloc;
// the script copies a returned packet out and gives it back with free. The order of the texts
// is the order of NAZWY_POL_WEJSCIOWYCH and NAZWY_POL_WYNIKOWYCH, which the script learns from
// `zorvan_nazwy_pol`, so the page keeps no list of its own that could drift from the calculation.
#include "pakiet_tekstow.h"
#include "przebieg_strony.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>

namespace {

using zorvan::LICZBA_POL_WEJSCIOWYCH;
using zorvan::LICZBA_POL_WYNIKOWYCH;

// A malloc'd copy of the packet, for the script to free; nullptr when memory runs out.
std::uint8_t* do_skryptu(const std::string& pakiet) {
    auto* kopia = static_cast<std::uint8_t*>(std::malloc(pakiet.size()));
    if (kopia != nullptr)
        std::memcpy(kopia, pakiet.data(), pakiet.size());
    return kopia;
}

} // namespace

extern "C" {

// The 16 input names in declaration order, then the 47 result names in clearing order.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_nazwy_pol() {
    std::vector<std::string_view> nazwy(zorvan::NAZWY_POL_WEJSCIOWYCH.begin(),
                                        zorvan::NAZWY_POL_WEJSCIOWYCH.end());
    nazwy.insert(nazwy.end(), zorvan::NAZWY_POL_WYNIKOWYCH.begin(),
                 zorvan::NAZWY_POL_WYNIKOWYCH.end());
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(nazwy));
}

// START: `wejscie` is a packet of the 16 input texts, the decimal separator and the thousands
// separator (empty for none). Returns a packet of the 47 result texts, followed by the error
// box's text when the run ended with an error; nullptr for a malformed packet.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_start(const std::uint8_t* wejscie, std::size_t rozmiar) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(wejscie, rozmiar);
    if (!teksty || teksty->size() != LICZBA_POL_WEJSCIOWYCH + 2)
        return nullptr;
    zorvan::TPolaFormularza pola;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        zorvan::pole_wejsciowe(pola, i) = (*teksty)[i];
    const zorvan::TSeparatory separatory{std::string((*teksty)[LICZBA_POL_WEJSCIOWYCH]),
                                         std::string((*teksty)[LICZBA_POL_WEJSCIOWYCH + 1])};

    const zorvan::web::TWynikStrony wynik =
        zorvan::web::przelicz_strone(std::move(pola), separatory);
    std::vector<std::string_view> wyjscie;
    wyjscie.reserve(LICZBA_POL_WYNIKOWYCH + 1);
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        wyjscie.push_back(zorvan::pole_wynikowe(wynik.pola, i));
    if (wynik.blad)
        wyjscie.push_back(*wynik.blad);
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(wyjscie));
}

} // extern "C"
