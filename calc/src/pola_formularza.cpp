#include "zorvan/pola_formularza.h"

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

constexpr std::array<Wskaznik, 7> WYNIKI_DZIS = {
    &TPolaFormularza::podstawa,
    &TPolaFormularza::wysluga,
    &TPolaFormularza::emerytura_brutto,
    &TPolaFormularza::kasa_chorych,
    &TPolaFormularza::podatek_dochodowy,
    &TPolaFormularza::emerytura_netto,
    &TPolaFormularza::emerytura_netto_nowa,
};

template <class Pola> auto& wynikowe(Pola& pola, std::size_t i) {
    if (i >= LICZBA_POL_WYNIKOWYCH)
        throw std::out_of_range("result field index");
    if (i < WYNIKI_DZIS.size())
        return pola.*WYNIKI_DZIS[i];
    i -= WYNIKI_DZIS.size();
    return i < pola.stary.size() ? pola.stary[i] : pola.nowy[i - pola.stary.size()];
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

const std::array<std::string_view, LICZBA_POL_WYNIKOWYCH> NAZWY_POL_WYNIKOWYCH = {
    "podstawa",
    "wysluga",
    "emerytura_brutto",
    "kasa_chorych",
    "podatek_dochodowy",
    "emerytura_netto",
    "emerytura_netto_nowa",
    "stary1",
    "stary2",
    "stary3",
    "stary4",
    "stary5",
    "stary6",
    "stary7",
    "stary8",
    "stary9",
    "stary10",
    "stary11",
    "stary12",
    "stary13",
    "stary14",
    "stary15",
    "stary16",
    "stary17",
    "stary18",
    "stary19",
    "stary20",
    "nowy1",
    "nowy2",
    "nowy3",
    "nowy4",
    "nowy5",
    "nowy6",
    "nowy7",
    "nowy8",
    "nowy9",
    "nowy10",
    "nowy11",
    "nowy12",
    "nowy13",
    "nowy14",
    "nowy15",
    "nowy16",
    "nowy17",
    "nowy18",
    "nowy19",
    "nowy20",
};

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
