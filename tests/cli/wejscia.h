// An officer's inputs as the tests give them, FIELD=TEXT, turned into a batch's CSV.
#pragma once

#include "../wspolne/wypelnij_pola.h"
#include "zorvan/pola_formularza.h"

#include <string>
#include <vector>

namespace zorvan::testy {

// The header of a batch naming the 16 inputs in their order, ';' between them.
inline std::string naglowek_wejsc_csv() {
    std::string naglowek;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        (naglowek += i ? ";" : "") += NAZWY_POL_WEJSCIOWYCH[i];
    return naglowek + "\n";
}

// The 16 input columns of a batch's row, quoted (the texts hold the decimal comma).
inline std::string wiersz_csv_z_wejsc(const std::vector<std::string>& wejscia) {
    const TPolaFormularza pola = wypelnij_z_argumentow(wejscia);
    std::string wiersz;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        ((wiersz += i ? ";\"" : "\"") += pole_wejsciowe(pola, i)) += "\"";
    return wiersz + "\n";
}

} // namespace zorvan::testy
