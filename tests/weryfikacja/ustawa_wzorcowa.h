// An independent reference of the law view "Według ustawy", written from the rules of
// docs/ustawa.md without the product's code: its own reading of the date, its own chain of the
// formula's steps and its own tax rules of 2009 and 2026. Only the arithmetic is shared: every
// step is one expression in the 64-bit-significand type TRozszerzona (which tests/rozszerzona
// checks against the x87 unit and Boost) stored as a float, as the product's steps are; the
// inputs are read by the independent reading of wzorcowy_odczyt and the amounts written by
// wzorcowy_format.
//
// It takes an officer who passes the checks: what the checks refuse is theirs to test.
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"

#include <array>
#include <optional>
#include <string>

namespace zorvan::weryfikacja {

struct TDataWzorca {
    int rok = 0, miesiac = 0, dzien = 0;
    bool operator==(const TDataWzorca&) const = default;
};

enum class TPrzepisWzorca { art_15, art_15a, art_18e };

// The day a text names by the rules (RRRR-MM-DD or DD.MM.RRRR between blanks, a day of the C++
// calendar in 1900 … 2099), or nothing; `pusta` is set when the text holds blanks alone.
std::optional<TDataWzorca> data_wzorcowa(const std::string& tekst, bool& pusta);

// The article for a day of joining: up to 1 January 1999 art. 15, up to 31 December 2012 art.
// 15a, later art. 18e.
TPrzepisWzorca przepis_wzorcowy(const TDataWzorca& data);

enum class TPodatekWzorca { rok_2009, rok_2026 };

// The four texts of scenario k.
struct TRokUstawyWzorca {
    std::string netto, wysluga;    // "BRAK" both where the article gives nothing
    std::string wybor, wybor_prog; // empty unless the art. 18h choice applies
};

struct TUstawaWzorca {
    std::string przepis; // "art. 15", "art. 15a", "art. 18e", or "BRAK DATY PRZYJĘCIA"
    std::array<TRokUstawyWzorca, 21> lata; // all empty without a date
};

// The law view of the officer `pola` (its inputs) who first joined on `data`. Throws
// std::invalid_argument for a date the rules refuse and std::logic_error for an input that is
// not a number.
TUstawaWzorca ustawa_wzorcowa(const TPolaFormularza& pola, const std::string& data,
                              TPodatekWzorca podatek, const TSeparatory& sep);

} // namespace zorvan::weryfikacja
