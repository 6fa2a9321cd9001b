// Texts passed between the page's script and the calculation in one block of wasm memory.
//
// Every number is a 32-bit little-endian word. The two directions differ, each made cheap for
// the side that reads it:
//   from the script   a count, then each text as its length in bytes and its UTF-8 bytes
//                     (the script writes each text straight into the block);
//   to the script     a count, each text's length in UTF-16 code units (a JavaScript string's
//                     length), the number of bytes of all texts, then all texts' UTF-8 bytes
//                     one after another (the script decodes them at once and cuts the string).
// Lengths, not terminators, so that a text may hold any character, a NUL included, exactly as
// the user's input box held it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::web {

// The texts of a packet from the script, pointing into `dane`; nothing when the packet is cut
// short or has bytes left over.
std::optional<std::vector<std::string_view>> odczytaj_pakiet_skryptu(const std::uint8_t* dane,
                                                                     std::size_t rozmiar);

// The packet of `teksty` (well-formed UTF-8) for the script.
std::string zapisz_pakiet_dla_skryptu(const std::vector<std::string_view>& teksty);

// The length of a well-formed UTF-8 text in UTF-16 code units.
std::size_t dlugosc_utf16(std::string_view utf8);

} // namespace zorvan::web
