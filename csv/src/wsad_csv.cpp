#include "zorvan/csv/wsad_csv.h"

#include "zorvan/csv/bledy_przebiegu.h"
#include "zorvan/csv/czytnik_csv.h"
#include "zorvan/csv/pisarz_csv.h"
#include "zorvan/csv/szczegoly_przebiegu.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zorvan::csv {

namespace {

std::string w_linii(std::size_t linia, std::string_view opis) {
    return "line " + std::to_string(linia) + ": " + std::string(opis);
}

TWynikWsadu przerwany(std::string komunikat) {
    return {TStanWsadu::przerwany, std::move(komunikat), 0};
}

// The input field of each header column, or what is wrong with the header.
std::optional<std::string> czytaj_naglowek(const TWierszCsv& naglowek,
                                           std::vector<std::size_t>& kolumny) {
    if (!naglowek.problem.empty())
        return w_linii(naglowek.linia, naglowek.problem);
    for (std::size_t j = 0; j < naglowek.liczba_pol; ++j) {
        const std::string& nazwa = naglowek.pola[j];
        if (!poprawny_utf8(nazwa))
            return w_linii(naglowek.linia, "invalid UTF-8 in the header");
        const auto pozycja = pozycja_pola_wejsciowego(nazwa);
        if (!pozycja)
            return w_linii(naglowek.linia, "'" + nazwa + "' in the header is not an input field");
        if (std::find(kolumny.begin(), kolumny.end(), *pozycja) != kolumny.end())
            return w_linii(naglowek.linia, "'" + nazwa + "' stands twice in the header");
        kolumny.push_back(*pozycja);
    }
    return std::nullopt;
}

// What keeps a row from being run at all, or nothing.
std::optional<std::string> sprawdz_wiersz(const TWierszCsv& wiersz,
                                          const std::vector<std::size_t>& kolumny) {
    if (!wiersz.problem.empty())
        return w_linii(wiersz.linia, wiersz.problem);
    if (wiersz.liczba_pol != kolumny.size())
        return w_linii(wiersz.linia, std::to_string(wiersz.liczba_pol) +
                                         " fields, the header has " +
                                         std::to_string(kolumny.size()));
    for (std::size_t j = 0; j < kolumny.size(); ++j)
        if (!poprawny_utf8(wiersz.pola[j]))
            return w_linii(wiersz.linia, blad_utf8(NAZWY_POL_WEJSCIOWYCH[kolumny[j]]));
    return std::nullopt;
}

} // namespace

TWynikWsadu oblicz_wsad_csv(std::FILE* wejscie, std::FILE* wyjscie, const TSeparatory& separatory,
                            const std::string& separator_csv, bool szczegoly) {
    TCzytnikCsv czytnik(wejscie, separator_csv);
    TWierszCsv wiersz;
    if (!czytnik.nastepny(wiersz) || czytnik.blad_odczytu())
        return przerwany(czytnik.blad_odczytu() ? "the input cannot be read"
                                                : "the input is empty: no header row");
    std::vector<std::size_t> kolumny;
    if (auto problem = czytaj_naglowek(wiersz, kolumny))
        return przerwany(std::move(*problem));

    TPisarzCsv pisarz(wyjscie, separator_csv);
    for (const std::string_view nazwa : NAZWY_POL_WYNIKOWYCH)
        pisarz.pole(nazwa);
    pisarz.pole("blad");
    if (szczegoly)
        for (const std::string_view nazwa : NAZWY_SZCZEGOLOW)
            pisarz.pole(nazwa);
    pisarz.koniec_wiersza();

    // One field set serves every row. A run never writes an input, so the fields the header
    // does not name keep the "0" of a fresh window, and the named ones get each row's texts.
    TPolaFormularza pola;
    std::array<const std::string*, LICZBA_POL_WYNIKOWYCH> wyniki;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        wyniki[i] = &pole_wynikowe(pola, i);
    std::vector<std::string*> wejscia;
    for (const std::size_t k : kolumny)
        wejscia.push_back(&pole_wejsciowe(pola, k));
    TWynikWsadu wynik;
    while (czytnik.nastepny(wiersz) && !czytnik.blad_odczytu()) {
        std::optional<std::string> blad = sprawdz_wiersz(wiersz, kolumny);
        if (!blad) {
            // Swapped, not copied: the reader clears what it gets back and reuses the memory.
            for (std::size_t j = 0; j < wejscia.size(); ++j)
                wejscia[j]->swap(wiersz.pola[j]);
            blad = blad_przebiegu(wykonaj_lapiac_blad(pola, separatory));
            for (const std::string* tekst : wyniki)
                pisarz.pole(*tekst);
        } else {
            for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
                pisarz.pole({});
        }
        pisarz.pole(blad ? *blad : std::string_view{});
        if (szczegoly) {
            const TSzczegoly teksty = blad ? TSzczegoly{} : szczegoly_przebiegu(pola, separatory);
            for (const std::string& tekst : teksty)
                pisarz.pole(tekst);
        }
        pisarz.koniec_wiersza();
        ++wynik.wiersze;
        if (blad)
            wynik.stan = TStanWsadu::bledy_w_wierszach;
    }
    const bool zapisano = pisarz.oproznij();
    if (czytnik.blad_odczytu())
        return przerwany("the input cannot be read");
    if (!zapisano)
        return przerwany("the output cannot be written");
    return wynik;
}

} // namespace zorvan::csv
