/*
 * Finds a pension system's row of parameters and, through it, the system's texts or its result
 * fields in a form. Names and captions read the row directly, without asking whether the system
 * has fields. Access to a field goes through pokazywany, which throws std::out_of_range for a
 * system without them; for net fields the further years are checked first.
 */
#include "zorvan/systemy.h"

#include "parametry_systemu.h"
#include "pola_wynikowe.h"

#include <stdexcept>

namespace zorvan {

namespace {

// The row of a shown system, the one whose fields the field set has.
const detail::TParametrySystemu& pokazywany(TSystem system) {
    // This holds while the shown systems have the lowest indices, below their count.
    if (indeks_systemu(system) >= SYSTEMY.size())
        throw std::out_of_range("pension system without fields");
    return detail::parametry_systemu(system);
}

// Both ends are allowed, so LATA_PROGNOZY + 1 values pass, from 0 up.
void sprawdz_lata(int lata_dalsze) {
    if (lata_dalsze < 0 || lata_dalsze > LATA_PROGNOZY)
        throw std::out_of_range("further years of service");
}

// Pola deduces as const or not, so both pole_netto overloads share one body and its checks.
template <class Pola> auto& netto(Pola& pola, TSystem system, int lata_dalsze) {
    sprawdz_lata(lata_dalsze);
    return detail::pole_netto_wiersza(pola, pokazywany(system), lata_dalsze);
}

} // namespace

void detail::nieznany_system() {
    throw std::out_of_range("pension system");
}

std::string_view nazwa_systemu(TSystem system) {
    return detail::parametry_systemu(system).nazwa;
}

std::string_view podpis_systemu(TSystem system) {
    return detail::parametry_systemu(system).podpis;
}

std::string podpis_systemu_z_wielkiej(TSystem system) {
    std::string tekst(podpis_systemu(system));
    // The systems' captions begin with a Latin letter.
    if (!tekst.empty() && tekst.front() >= 'a' && tekst.front() <= 'z')
        tekst.front() = static_cast<char>(tekst.front() - 'a' + 'A');
    return tekst;
}

std::array<std::string, LATA_PROGNOZY>& pola_dalszej_sluzby(TPolaFormularza& pola, TSystem system) {
    return pola.*pokazywany(system).pola_dalsze;
}

std::string& pole_netto(TPolaFormularza& pola, TSystem system, int lata_dalsze) {
    return netto(pola, system, lata_dalsze);
}

const std::string& pole_netto(const TPolaFormularza& pola, TSystem system, int lata_dalsze) {
    return netto(pola, system, lata_dalsze);
}

std::string_view nazwa_pola_netto(TSystem system, int lata_dalsze) {
    sprawdz_lata(lata_dalsze);
    // Called only for its throw, before the index is used; the row is dropped.
    pokazywany(system);
    return NAZWY_POL_WYNIKOWYCH[detail::pozycja_pola_netto(indeks_systemu(system), lata_dalsze)];
}

} // namespace zorvan
