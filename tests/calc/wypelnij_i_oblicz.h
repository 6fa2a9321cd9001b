// Field sets filled from a short list of inputs by name, run through the whole calculation or
// its checks in the Polish format used by the examples: decimal comma, blank as thousands
// separator.
#pragma once

#include "zorvan/wnetrze/kroki.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace zorvan::testy {

using Wejscia = std::initializer_list<std::pair<const char*, const char*>>;

inline const TSeparatory POLSKI{",", " "};

inline TPolaFormularza wypelnij(Wejscia wejscia) {
    TPolaFormularza pola;
    for (const auto& [nazwa, tekst] : wejscia)
        *pola.pole(nazwa) = tekst;
    return pola;
}

inline TPolaFormularza wypelnij_i_oblicz(Wejscia wejscia) {
    TPolaFormularza pola = wypelnij(wejscia);
    wykonaj_obliczenia(pola, POLSKI);
    return pola;
}

inline TLiczbyFormularza liczby(Wejscia wejscia) {
    TPolaFormularza pola = wypelnij(wejscia);
    auto dane = sprawdz_dane(pola, POLSKI);
    return dane ? *dane : TLiczbyFormularza{};
}

} // namespace zorvan::testy
