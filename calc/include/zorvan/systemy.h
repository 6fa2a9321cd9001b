// The two pension systems a run computes side by side, and where each one's net pension stands
// in the field set.
//
// Every system shows 21 net pensions: today's (k = 0) and after k = 1 … 20 further years of
// service. The old system's today is `emerytura_netto`, its further years `stary1` … `stary20`;
// the new system's are `emerytura_netto_nowa` and `nowy1` … `nowy20`.
//
//   pole_netto(pola, TSystem::stary, 0)   → pola.emerytura_netto
//   pole_netto(pola, TSystem::nowy, 7)    → pola.nowy[6]         (the field "nowy7")
//   nazwa_pola_netto(TSystem::stary, 20)  → "stary20"
//   nazwa_systemu(TSystem::nowy)          → "nowy"
#pragma once

#include "zorvan/pola_formularza.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvan {

enum class TSystem { stary, nowy };

// Every system, in the order the front ends show them.
inline constexpr std::array<TSystem, 2> SYSTEMY = {TSystem::stary, TSystem::nowy};

// The system's place in SYSTEMY, the index of its entry in every per-system array.
constexpr std::size_t indeks_systemu(TSystem system) {
    return static_cast<std::size_t>(system);
}

// The further years of service each system projects: k = 1 … LATA_PROGNOZY.
inline constexpr int LATA_PROGNOZY = 20;

// The system's machine name, the prefix of its fields and of its named texts: "stary", "nowy".
std::string_view nazwa_systemu(TSystem system);

// The system's name for a reader, as a chart's legend and a table's heading show it:
// "stary system", "nowy system".
std::string_view podpis_systemu(TSystem system);

namespace detail {

template <class Pola> auto& pola_dalszej_sluzby(Pola& pola, TSystem system) {
    switch (system) {
    case TSystem::stary:
        return pola.stary;
    case TSystem::nowy:
        return pola.nowy;
    }
    throw std::out_of_range("pension system");
}

template <class Pola> auto& pole_netto(Pola& pola, TSystem system, int lata_dalsze) {
    if (lata_dalsze < 0 || lata_dalsze > LATA_PROGNOZY)
        throw std::out_of_range("further years of service");
    if (lata_dalsze > 0)
        return pola_dalszej_sluzby(pola, system)[static_cast<std::size_t>(lata_dalsze - 1)];
    switch (system) {
    case TSystem::stary:
        return pola.emerytura_netto;
    case TSystem::nowy:
        return pola.emerytura_netto_nowa;
    }
    throw std::out_of_range("pension system");
}

} // namespace detail

// The fields of the system's net pension after 1 … 20 further years: element k − 1 is the field
// of k ("stary1" … "stary20" or "nowy1" … "nowy20"). For a loop over the years that picks the
// system once.
inline std::array<std::string, LATA_PROGNOZY>& pola_dalszej_sluzby(TPolaFormularza& pola,
                                                                   TSystem system) {
    return detail::pola_dalszej_sluzby(pola, system);
}

// The field of the system's net pension after `lata_dalsze` (0 … 20) further years. Throws
// std::out_of_range for another k. Inline, as a run writes its 41 net pensions through it.
inline std::string& pole_netto(TPolaFormularza& pola, TSystem system, int lata_dalsze) {
    return detail::pole_netto(pola, system, lata_dalsze);
}
inline const std::string& pole_netto(const TPolaFormularza& pola, TSystem system, int lata_dalsze) {
    return detail::pole_netto(pola, system, lata_dalsze);
}

// That field's name, as `TPolaFormularza::pole` knows it.
std::string_view nazwa_pola_netto(TSystem system, int lata_dalsze);

} // namespace zorvan
