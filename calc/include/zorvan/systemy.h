// The pension systems a run computes side by side (SYSTEMY), and where each one's net pension
// stands in the field set; each system's row gives its names and fields.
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

#include "zorvan/lista_systemow.h"
#include "zorvan/pola_formularza.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zorvan {

// The system's machine name, the prefix of its fields and of its named texts: "stary", "nowy".
std::string_view nazwa_systemu(TSystem system);

// The system's name for a reader, as a chart's legend, a table's heading and every title show
// it: "stary system", "nowy system".
std::string_view podpis_systemu(TSystem system);

// The same at the start of a sentence or as a heading: "Stary system", "Nowy system".
std::string podpis_systemu_z_wielkiej(TSystem system);

// The fields of the system's net pension after 1 … 20 further years: element k − 1 is the field
// of k ("stary1" … "stary20" or "nowy1" … "nowy20"). For a loop over the years that picks the
// system once. Throws std::out_of_range for a system that is not shown.
std::array<std::string, LATA_PROGNOZY>& pola_dalszej_sluzby(TPolaFormularza& pola, TSystem system);

// The field of the system's net pension after `lata_dalsze` (0 … 20) further years. Throws
// std::out_of_range for another k or a system that is not shown.
std::string& pole_netto(TPolaFormularza& pola, TSystem system, int lata_dalsze);
const std::string& pole_netto(const TPolaFormularza& pola, TSystem system, int lata_dalsze);

// That field's name, as `TPolaFormularza::pole` knows it.
std::string_view nazwa_pola_netto(TSystem system, int lata_dalsze);

} // namespace zorvan
