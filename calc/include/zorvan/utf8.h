// Checking UTF-8 text. Every text of the calculation (field texts, separators) is UTF-8; the
// front ends check what they get from outside before it goes anywhere near a run, and a locale's
// separator is taken only when it is exactly one character. Windows hands over its texts
// (settings, arguments, file names) in UTF-16, hence the two conversions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

// Whether `tekst` is well-formed UTF-8: no stray continuation bytes, no truncated or overlong
// sequences, no surrogates (U+D800 to U+DFFF) and nothing above U+10FFFF.
bool poprawny_utf8(std::string_view tekst);

// Whether `tekst` is exactly one well-formed UTF-8 character.
bool jeden_znak_utf8(std::string_view tekst);

// UTF-16 to UTF-8, or nothing when `tekst` holds a surrogate without its pair.
std::optional<std::string> utf16_na_utf8(std::u16string_view tekst);

// UTF-8 to UTF-16, or nothing when `tekst` is not well-formed UTF-8.
std::optional<std::u16string> utf8_na_utf16(std::string_view tekst);

} // namespace zorvan
