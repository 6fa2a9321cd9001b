// The date an officer first joined any of the services the pension law counts, and the article
// of that law it puts the officer under.
//
// The law in force splits today's officers by that date: those in service before 2 January 1999
// keep the rules of art. 15, those who joined up to 31 December 2012 get art. 15a, and those who
// joined later get chapter 1a, whose amount is art. 18e (docs/ustawa.md). Nothing here compares
// the date with today's: a result never depends on the clock.
//
//   odczytaj_date_przyjecia("1999-01-01")   → 1999-01-01   → art. 15
//   odczytaj_date_przyjecia(" 02.01.1999 ") → 1999-01-02   → art. 15a
//   odczytaj_date_przyjecia("")             → no date       (no view of the law)
//   odczytaj_date_przyjecia("1.9.2005")     → EConvertError "'1.9.2005' nie jest poprawną datą
//                                             (RRRR-MM-DD lub DD.MM.RRRR)."
#pragma once

#include "zorvan/lista_systemow.h"

#include <compare>
#include <optional>
#include <string_view>

namespace zorvan {

// A day of the calendar, compared by year, then month, then day.
struct TData {
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;

    auto operator<=>(const TData&) const = default;
};

// The years a date may fall in.
inline constexpr int PIERWSZY_ROK_DATY = 1900;
inline constexpr int OSTATNI_ROK_DATY = 2099;

// The date of a text in the form RRRR-MM-DD or DD.MM.RRRR: two digits of day and month, four of
// the year, blanks (the space character) around it ignored, a day that exists in that month of
// the years PIERWSZY_ROK_DATY … OSTATNI_ROK_DATY. An empty or blank text gives no date. Anything
// else throws EConvertError::dla_daty with the text as given. Only ASCII digits count, whatever
// the locale.
std::optional<TData> odczytaj_date_przyjecia(std::string_view tekst);

// The article of the pension law that gives the pension of an officer who joined on that day.
enum class TPrzepisUstawy { art_15, art_15a, art_18e };

// The last day of joining that keeps art. 15, and the last that keeps art. 15a.
inline constexpr TData OSTATNI_DZIEN_ART_15{1999, 1, 1};
inline constexpr TData OSTATNI_DZIEN_ART_15A{2012, 12, 31};

constexpr TPrzepisUstawy przepis_dla_daty(TData data_przyjecia) {
    if (data_przyjecia <= OSTATNI_DZIEN_ART_15)
        return TPrzepisUstawy::art_15;
    if (data_przyjecia <= OSTATNI_DZIEN_ART_15A)
        return TPrzepisUstawy::art_15a;
    return TPrzepisUstawy::art_18e;
}

// The article's row in the table of systems, whose name, words and formula it is.
constexpr TSystem system_przepisu(TPrzepisUstawy przepis) {
    switch (przepis) {
    case TPrzepisUstawy::art_15:
        return TSystem::art_15;
    case TPrzepisUstawy::art_15a:
        return TSystem::art_15a;
    case TPrzepisUstawy::art_18e:
        return TSystem::art_18e;
    }
    return TSystem::art_18e;
}

// The article as the law view names it, its row's caption: "art. 15", "art. 15a", "art. 18e".
std::string_view nazwa_przepisu(TPrzepisUstawy przepis);

// What the law view shows in place of the article when no date is given.
inline constexpr std::string_view TEKST_BRAK_DATY = "BRAK DATY PRZYJĘCIA";

} // namespace zorvan
