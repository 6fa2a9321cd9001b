// The field set: the sixteen input texts a run reads and the result texts it writes (forty-seven
// with two systems: the group's five, and each system's 21 net pensions).
//
// The calculation sees the window only through this record. Each field is a UTF-8 text named
// exactly like the window's box it is bound to, so a front end can copy texts in and out by name
// (`pole`), while the calculation itself addresses the members directly.
#pragma once

#include "zorvan/lista_systemow.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

struct TPolaFormularza {
    // Inputs, in the window's declaration (and keyboard) order. A fresh window shows "0".
    std::string dochod_brutto = "0";
    std::string podwyzka_brutto = "0";
    std::string procenty_zdrowie = "0";
    std::string lata_policja = "0";
    std::string miesiace_policja = "0";
    std::string lata_at = "0";
    std::string miesiace_at = "0";
    std::string lata_lotnik = "0";
    std::string miesiace_lotnik = "0";
    std::string lata_szkodliwe = "0";
    std::string miesiace_szkodliwe = "0";
    std::string lata_cywil = "0";
    std::string miesiace_cywil = "0";
    std::string lata_szkola = "0";
    std::string miesiace_szkola = "0";
    std::string lata_wiek = "0";

    // Results, blank until the first run: the group `wyniki`'s five boxes, then each system's
    // today and its further years (the system's row names its members and their names).
    std::string podstawa;
    std::string wysluga;
    std::string emerytura_brutto;
    std::string kasa_chorych;
    std::string podatek_dochodowy;
    std::string emerytura_netto;
    std::string emerytura_netto_nowa;
    std::array<std::string, LATA_PROGNOZY> stary; // stary[k - 1] is the field "stary<k>"
    std::array<std::string, LATA_PROGNOZY> nowy;  // nowy[k - 1] is the field "nowy<k>"

    // The field of the given name ("dochod_brutto", "stary7", ...), or nullptr for an unknown name.
    std::string* pole(std::string_view nazwa);
    const std::string* pole(std::string_view nazwa) const;
};

inline constexpr std::size_t LICZBA_POL_WEJSCIOWYCH = 16;
// The group's five boxes of today's result besides its net pension (base, rate, gross,
// contribution, tax), then 1 + LATA_PROGNOZY net pensions for each shown system.
inline constexpr std::size_t LICZBA_POL_GRUPY_WYNIKOW = 5;
inline constexpr std::size_t LICZBA_POL_WYNIKOWYCH =
    LICZBA_POL_GRUPY_WYNIKOW + SYSTEMY.size() * (1 + LATA_PROGNOZY);

// Names of the input fields, in declaration order.
extern const std::array<std::string_view, LICZBA_POL_WEJSCIOWYCH> NAZWY_POL_WEJSCIOWYCH;

// Names of the result fields, in clearing order: the group's five (podstawa ... podatek_dochodowy),
// each system's today (emerytura_netto, emerytura_netto_nowa), then each system's further years
// (stary1 ... stary20, nowy1 ... nowy20). Written from the systems' rows when it compiles.
extern const std::array<std::string_view, LICZBA_POL_WYNIKOWYCH> NAZWY_POL_WYNIKOWYCH;

// The position of the input field named `nazwa` in declaration order, or nothing for a name
// that is not an input field's.
std::optional<std::size_t> pozycja_pola_wejsciowego(std::string_view nazwa);

// The position of the result field named `nazwa` in clearing order, or nothing for a name that
// is not a result field's.
std::optional<std::size_t> pozycja_pola_wynikowego(std::string_view nazwa);

// The input field at position `i` of declaration order.
std::string& pole_wejsciowe(TPolaFormularza& pola, std::size_t i);
const std::string& pole_wejsciowe(const TPolaFormularza& pola, std::size_t i);

// The result field at position `i` of clearing order.
std::string& pole_wynikowe(TPolaFormularza& pola, std::size_t i);
const std::string& pole_wynikowe(const TPolaFormularza& pola, std::size_t i);

} // namespace zorvan
