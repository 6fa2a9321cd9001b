// The number format: decimal separator and optional thousands separator.
//
// Every number service takes the format as a value; nothing keeps a current format globally.
// Each separator is one Unicode character held as UTF-8 text, so the Polish grouping symbol
// U+202F (narrow no-break space) is three bytes but one character.
#pragma once

#include <string>

namespace zorvan {

struct TSeparatory {
    std::string separator_dziesietny = "."; // one character
    std::string separator_tysiecy;          // one character, or empty for none

    bool operator==(const TSeparatory&) const = default;
};

// The separators of the named locale ("pl_PL.UTF-8", "C", ...), read without touching the
// process's global locale. Each setting on its own:
//   decimal separator  missing, empty or longer than one character  -> "."
//   thousands separator missing or longer than one character          -> ","
//   thousands separator empty                                         -> none
// So "C" gives "." and none; a locale that is not installed gives "." and ",".
TSeparatory separatory_lokalizacji(const char* nazwa_lokalizacji);

// The user's separators, from the environment as the C library resolves them: LC_ALL, then
// LC_NUMERIC, then LANG, else "C".
TSeparatory odczytaj_separatory();

} // namespace zorvan
