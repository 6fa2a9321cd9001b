// The breakdown of one scenario as a list of items in the formula's order. The list is the one
// source of both the named texts (NAZWY_SZCZEGOLOW, for the command line and the page) and the
// report's lines of a system's section: an item may be one or the other or both.
#pragma once

#include "parametry_systemu.h"
#include "zorvan/raport.h"
#include "zorvan/separatory.h"
#include "zorvan/wnetrze/kroki.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorvan::detail {

// How the report's line writes a number: as it is, as months ("180,00 mies.") or as a rate
// ("40,00 %"). Caps and rules read "TAK" or "NIE".
enum class TZapisLiczby { kwota, miesiace, procent };

struct TPozycjaRozbicia {
    std::string_view nazwa;                              // without the system's prefix
    float (*liczba)(const TRozbicieWariantu&) = nullptr; // a stored value, or
    bool (*flaga)(const TRozbicieWariantu&) = nullptr;   // a cap or rule that cut in
    bool tylko_z_regula_wieku = false;                   // only a system with the age rule has it
    bool nazwana = true;                                 // among NAZWY_SZCZEGOLOW

    // The report's line; an item without a label has none (a period's months show in the rule
    // of its rate). The label and the rule are fixed texts or the system's words; a rule may
    // instead be written from the values.
    std::string_view etykieta;
    std::string_view (*etykieta_systemu)(const TParametrySystemu&) = nullptr;
    std::string_view zasada;
    std::string_view (*zasada_systemu)(const TParametrySystemu&) = nullptr;
    std::string (*zasada_z_wartosci)(const TRozbicieWariantu&, const TSeparatory&) = nullptr;
    // A period or increase the system may leave out of its rate: then its rule says so.
    bool TCoSieWlicza::*wliczany = nullptr;
    // Whether the line is there for these values (the tax rules decide some); always when null.
    bool (*w_raporcie)(const TRozbicieWariantu&) = nullptr;
    TZapisLiczby zapis = TZapisLiczby::kwota;
    // The result field the line explains; empty for the system's own net-pension box.
    std::string_view pole;
};

// The items of one scenario in the formula's order.
std::span<const TPozycjaRozbicia> pozycje_rozbicia();

// Whether system `s` has the item among its named texts.
constexpr bool nazwana_w_systemie(const TPozycjaRozbicia& p, const TParametrySystemu& s) {
    return p.nazwana && (!p.tylko_z_regula_wieku || s.wiek_reguly.has_value());
}

// The item's named text: the value by `wpisz_liczbe`'s rules, or "TAK" / "NIE".
std::string tekst_pozycji(const TPozycjaRozbicia& p, const TRozbicieWariantu& r,
                          const TSeparatory& sep);

// The item's line in the report of the scenario `r`, or nothing where it has none.
std::optional<TWierszRaportu> wiersz_pozycji(const TPozycjaRozbicia& p, const TRozbicieWariantu& r,
                                             const TSeparatory& sep);

} // namespace zorvan::detail
