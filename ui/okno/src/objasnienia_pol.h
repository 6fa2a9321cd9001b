// The breakdown behind today's results, where the user meets them: the rate box and the money
// boxes of the group `wyniki` get, after a run with results, a tooltip and an accessible
// description with the report's lines that explain them, so that a screen reader reads how a
// figure came about when it reaches the box.
//
// A system whose rules are not the law's says so in every box of its amounts, with or without a
// breakdown: the new system's 65 % at 25 years and its age rule are the calculation's own, and the
// law that officers joining from 2013 come under (art. 18e) differs; the note points to the
// view "Według ustawy", which computes that law.
#pragma once

#include "zorvan/systemy.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

class QWidget;

namespace zorvan {

struct TRaport;

// The result fields that carry a breakdown: the group's rate and money boxes, then each system's
// net pension of today, in the order of SYSTEMY.
inline constexpr std::array<std::string_view, 5> POLA_GRUPY_Z_OBJASNIENIEM = {
    "wysluga", "podstawa", "emerytura_brutto", "kasa_chorych", "podatek_dochodowy"};
inline constexpr std::size_t LICZBA_POL_Z_OBJASNIENIEM =
    POLA_GRUPY_Z_OBJASNIENIEM.size() + SYSTEMY.size();
inline const std::array<std::string_view, LICZBA_POL_Z_OBJASNIENIEM> POLA_Z_OBJASNIENIEM = [] {
    std::array<std::string_view, LICZBA_POL_Z_OBJASNIENIEM> nazwy{};
    std::size_t i = 0;
    for (const std::string_view nazwa : POLA_GRUPY_Z_OBJASNIENIEM)
        nazwy[i++] = nazwa;
    for (const TSystem system : SYSTEMY)
        nazwy[i++] = nazwa_pola_netto(system, 0);
    return nazwy;
}();

// What the boxes of `system`'s amounts say of its rules; empty for a system whose rules are those
// of the law in force (the old one, art. 15).
QString uwaga_systemu(TSystem system);

// Gives every box of the amounts of a system with a note that note as its tooltip and accessible
// description; the boxes with a breakdown get it again beside their breakdown.
void ustaw_uwagi_systemow(QWidget& okno);

// Those boxes among `okno`'s children, in that order.
using TPolaZObjasnieniem = std::array<QWidget*, LICZBA_POL_Z_OBJASNIENIEM>;
TPolaZObjasnieniem pola_z_objasnieniem(QWidget& okno);

// Gives each of the boxes its breakdown from `raport`, or takes it away when `raport` is null,
// followed by its system's note. A box whose text stays the same is left alone, so a screen reader
// hears of a change only when there is one.
void ustaw_objasnienia(const TPolaZObjasnieniem& pola, const TRaport* raport);

} // namespace zorvan
