#include "zorvan/systemy.h"

#include "parametry_systemu.h"

#include <stdexcept>

namespace zorvan {

void detail::nieznany_system() {
    throw std::out_of_range("pension system");
}

std::string_view nazwa_systemu(TSystem system) {
    return detail::parametry_systemu(system).nazwa;
}

std::string_view podpis_systemu(TSystem system) {
    return detail::parametry_systemu(system).podpis;
}

std::string_view nazwa_pola_netto(TSystem system, int lata_dalsze) {
    // The names in clearing order: seven of today, then stary1 … stary20, then nowy1 … nowy20.
    if (lata_dalsze < 0 || lata_dalsze > LATA_PROGNOZY)
        throw std::out_of_range("further years of service");
    switch (system) {
    case TSystem::stary:
        return lata_dalsze == 0 ? NAZWY_POL_WYNIKOWYCH[5]
                                : NAZWY_POL_WYNIKOWYCH[6 + static_cast<std::size_t>(lata_dalsze)];
    case TSystem::nowy:
        return lata_dalsze == 0 ? NAZWY_POL_WYNIKOWYCH[6]
                                : NAZWY_POL_WYNIKOWYCH[26 + static_cast<std::size_t>(lata_dalsze)];
    }
    throw std::out_of_range("pension system");
}

} // namespace zorvan
