// Field sets filled from a short list of inputs by name, run through the whole calculation or
// its checks in the format of the worked examples, PRZECINEK_SPACJA: decimal comma, blank as
// thousands separator.
#pragma once

#include "../wspolne/wypelnij_pola.h"
#include "formaty_liczb.h"
#include "zorvan/wnetrze/kroki.h"

#include <string>
#include <utility>
#include <vector>

namespace zorvan::testy {

using Wejscia = std::vector<std::pair<const char*, const char*>>;

inline TPolaFormularza wypelnij_i_oblicz(const Wejscia& wejscia) {
    TPolaFormularza pola = wypelnij(wejscia);
    wykonaj_obliczenia(pola, PRZECINEK_SPACJA);
    return pola;
}

inline TLiczbyFormularza liczby(const Wejscia& wejscia) {
    TPolaFormularza pola = wypelnij(wejscia);
    auto dane = sprawdz_dane(pola, PRZECINEK_SPACJA);
    return dane ? *dane : TLiczbyFormularza{};
}

} // namespace zorvan::testy
