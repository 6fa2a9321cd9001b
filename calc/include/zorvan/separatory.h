// The number format: decimal separator and optional thousands separator.
//
// Every number service takes the format as a value; nothing keeps a current format globally.
// Each separator is one Unicode character held as UTF-8 text, so the Polish grouping symbol
// U+202F (narrow no-break space) is three bytes but one character.
#pragma once

#include <optional>
#include <string>

namespace zorvan {

struct TSeparatory {
    std::string separator_dziesietny = "."; // one character
    std::string separator_tysiecy;          // one character, or empty for none

    bool operator==(const TSeparatory&) const = default;
};

// The separators from a locale's two settings, as UTF-8 texts (nothing: cannot be read). Each
// setting on its own (tests/calc/przyklady_naglowkow_test.cpp checks these rules and examples):
//   decimal separator  missing, empty or longer than one character  -> "."
//   thousands separator missing or longer than one character          -> ","
//   thousands separator empty                                         -> none
TSeparatory separatory_z_ustawien(const std::optional<std::string>& dziesietny,
                                  const std::optional<std::string>& tysiace);

// Where the user's settings come from is the one thing here that differs between systems; the
// build picks separatory_posix.cpp or separatory_windows.cpp. Both read without touching the
// process's global locale and apply separatory_z_ustawien.

// The separators of the named locale, in the system's own naming: "pl_PL.UTF-8", "C", ... on
// POSIX, "pl-PL", "en-US", ... on Windows. So POSIX's "C" gives "." and none; a locale that is
// not installed (not known, on Windows) gives "." and ",".
TSeparatory separatory_lokalizacji(const char* nazwa_lokalizacji);

// The user's separators. POSIX: from the environment as the C library resolves them: LC_ALL,
// then LC_NUMERIC, then LANG, else "C". Windows: the user's regional settings.
TSeparatory odczytaj_separatory();

} // namespace zorvan
