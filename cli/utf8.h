// Checking that a text is well-formed UTF-8 before it goes anywhere near the calculation.
#pragma once

#include <string_view>

namespace zorvan::cli {

// Whether `tekst` is well-formed UTF-8: no stray continuation bytes, no truncated or overlong
// sequences, no surrogates (U+D800 to U+DFFF) and nothing above U+10FFFF.
bool poprawny_utf8(std::string_view tekst);

} // namespace zorvan::cli
