// Checking UTF-8 text. Every text of the calculation (field texts, separators) is UTF-8; the
// front ends check what they get from outside before it goes anywhere near a run, and a locale's
// separator is taken only when it is exactly one character.
#pragma once

#include <string_view>

namespace zorvan {

// Whether `tekst` is well-formed UTF-8: no stray continuation bytes, no truncated or overlong
// sequences, no surrogates (U+D800 to U+DFFF) and nothing above U+10FFFF.
bool poprawny_utf8(std::string_view tekst);

// Whether `tekst` is exactly one well-formed UTF-8 character.
bool jeden_znak_utf8(std::string_view tekst);

} // namespace zorvan
