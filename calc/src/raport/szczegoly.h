// The breakdown of one scenario as named values: the one list from which both the named texts
// (NAZWY_SZCZEGOLOW, for the command line) and the report's lines take their order.
#pragma once

#include "zorvan/separatory.h"
#include "zorvan/wnetrze/kroki.h"

#include <span>
#include <string>
#include <string_view>

namespace zorvan::detail {

struct TPozycjaRozbicia {
    std::string_view nazwa;                    // without the system's prefix
    float (*liczba)(const TRozbicieWariantu&); // a stored value, or
    bool (*flaga)(const TRozbicieWariantu&);   // a cap or rule that cut in
    bool tylko_nowy;                           // the age rule exists in the new system only
};

// The items of one scenario in the formula's order.
std::span<const TPozycjaRozbicia> pozycje_rozbicia();

// The item's text: the value by `wpisz_liczbe`'s rules, or "TAK" / "NIE".
std::string tekst_pozycji(const TPozycjaRozbicia& p, const TRozbicieWariantu& r,
                          const TSeparatory& sep);

} // namespace zorvan::detail
