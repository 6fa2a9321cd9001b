#include "zorvan/pola_formularza.h"

#include "pola_wynikowe.h"

#include <stdexcept>
#include <utility>

namespace zorvan {

namespace {

using Wskaznik = std::string TPolaFormularza::*;

constexpr std::array<Wskaznik, LICZBA_POL_WEJSCIOWYCH> WEJSCIA = {
    &TPolaFormularza::dochod_brutto,      &TPolaFormularza::podwyzka_brutto,
    &TPolaFormularza::procenty_zdrowie,   &TPolaFormularza::lata_policja,
    &TPolaFormularza::miesiace_policja,   &TPolaFormularza::lata_at,
    &TPolaFormularza::miesiace_at,        &TPolaFormularza::lata_lotnik,
    &TPolaFormularza::miesiace_lotnik,    &TPolaFormularza::lata_szkodliwe,
    &TPolaFormularza::miesiace_szkodliwe, &TPolaFormularza::lata_cywil,
    &TPolaFormularza::miesiace_cywil,     &TPolaFormularza::lata_szkola,
    &TPolaFormularza::miesiace_szkola,    &TPolaFormularza::lata_wiek,
};

// Where each result field lives, in clearing order: a member of its own, or an element of a
// system's further years. Written from the rows once, so that a look-up by position is one load.
struct TMiejscePola {
    std::string TPolaFormularza::*pole = nullptr;
    std::array<std::string, LATA_PROGNOZY> TPolaFormularza::*dalsze = nullptr;
    std::size_t k = 0; // the element of `dalsze`
};

constexpr std::array<TMiejscePola, LICZBA_POL_WYNIKOWYCH> MIEJSCA_WYNIKOW = [] {
    std::array<TMiejscePola, LICZBA_POL_WYNIKOWYCH> miejsca{};
    for (std::size_t i = 0; i < LICZBA_POL_GRUPY_WYNIKOW; ++i)
        miejsca[i].pole = detail::POLA_GRUPY_WYNIKOW[i].second;
    for (std::size_t i = LICZBA_POL_GRUPY_WYNIKOW; i < LICZBA_POL_WYNIKOWYCH; ++i) {
        const detail::TPolozeniePolaNetto polozenie = *detail::polozenie_pola_netto(i);
        const detail::TParametrySystemu& s = detail::PARAMETRY_SYSTEMOW[polozenie.system];
        if (polozenie.lata_dalsze == 0) {
            miejsca[i].pole = s.pole_dzis;
        } else {
            miejsca[i].dalsze = s.pola_dalsze;
            miejsca[i].k = static_cast<std::size_t>(polozenie.lata_dalsze - 1);
        }
    }
    return miejsca;
}();

template <class Pola> auto& wynikowe(Pola& pola, std::size_t i) {
    if (i >= LICZBA_POL_WYNIKOWYCH)
        throw std::out_of_range("result field index");
    const TMiejscePola& m = MIEJSCA_WYNIKOW[i];
    return m.pole != nullptr ? pola.*m.pole : (pola.*m.dalsze)[m.k];
}

// The position of `nazwa` in a table of names: every lookup of a field by its name ends here.
template <std::size_t N>
std::optional<std::size_t> pozycja(const std::array<std::string_view, N>& nazwy,
                                   std::string_view nazwa) {
    for (std::size_t i = 0; i < N; ++i)
        if (nazwy[i] == nazwa)
            return i;
    return std::nullopt;
}

} // namespace

const std::array<std::string_view, LICZBA_POL_WEJSCIOWYCH> NAZWY_POL_WEJSCIOWYCH = {
    "dochod_brutto",    "podwyzka_brutto", "procenty_zdrowie",   "lata_policja",
    "miesiace_policja", "lata_at",         "miesiace_at",        "lata_lotnik",
    "miesiace_lotnik",  "lata_szkodliwe",  "miesiace_szkodliwe", "lata_cywil",
    "miesiace_cywil",   "lata_szkola",     "miesiace_szkola",    "lata_wiek",
};

const std::array<std::string_view, LICZBA_POL_WYNIKOWYCH> NAZWY_POL_WYNIKOWYCH = [] {
    std::array<std::string_view, LICZBA_POL_WYNIKOWYCH> nazwy;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        nazwy[i] = detail::NAZWY_WYNIKOW[i];
    return nazwy;
}();

std::optional<std::size_t> pozycja_pola_wejsciowego(std::string_view nazwa) {
    return pozycja(NAZWY_POL_WEJSCIOWYCH, nazwa);
}

std::optional<std::size_t> pozycja_pola_wynikowego(std::string_view nazwa) {
    return pozycja(NAZWY_POL_WYNIKOWYCH, nazwa);
}

const std::string* TPolaFormularza::pole(std::string_view nazwa) const {
    if (const auto i = pozycja_pola_wejsciowego(nazwa))
        return &pole_wejsciowe(*this, *i);
    if (const auto i = pozycja_pola_wynikowego(nazwa))
        return &pole_wynikowe(*this, *i);
    return nullptr;
}

std::string* TPolaFormularza::pole(std::string_view nazwa) {
    return const_cast<std::string*>(std::as_const(*this).pole(nazwa));
}

std::string& pole_wejsciowe(TPolaFormularza& pola, std::size_t i) {
    return pola.*WEJSCIA.at(i);
}

const std::string& pole_wejsciowe(const TPolaFormularza& pola, std::size_t i) {
    return pola.*WEJSCIA.at(i);
}

std::string& pole_wynikowe(TPolaFormularza& pola, std::size_t i) {
    return wynikowe(pola, i);
}

const std::string& pole_wynikowe(const TPolaFormularza& pola, std::size_t i) {
    return wynikowe(pola, i);
}

} // namespace zorvan
