// Field sets filled from a short list of inputs by name, run through the whole calculation or
// its checks in the format of the worked examples, PRZECINEK_SPACJA: decimal comma, blank as
// thousands separator.
#pragma once

#include "../wspolne/wypelnij_pola.h"
#include "formaty_liczb.h"
#include "zorvan/wnetrze/kroki.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace zorvan::testy {

using Wejscia = std::initializer_list<std::pair<const char*, const char*>>;

inline TPolaFormularza wypelnij_i_oblicz(Wejscia wejscia) {
    TPolaFormularza pola = wypelnij(wejscia);
    wykonaj_obliczenia(pola, PRZECINEK_SPACJA);
    return pola;
}

inline TLiczbyFormularza liczby(Wejscia wejscia) {
    TPolaFormularza pola = wypelnij(wejscia);
    auto dane = sprawdz_dane(pola, PRZECINEK_SPACJA);
    return dane ? *dane : TLiczbyFormularza{};
}

} // namespace zorvan::testy
