// Texts passed between the page's script and the calculation in one block of wasm memory.
//
// A packet is a count and then each text as its length and its UTF-8 bytes; every number is a
// 32-bit little-endian word. Lengths, not terminators, so that a text may hold any byte, a NUL
// included, exactly as the user's input box held it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::web {

// The texts of a packet, pointing into `dane`; nothing when the packet is cut short or has bytes
// left over.
std::optional<std::vector<std::string_view>> odczytaj_pakiet(const std::uint8_t* dane,
                                                             std::size_t rozmiar);

// The packet of `teksty`.
std::string zapisz_pakiet(const std::vector<std::string_view>& teksty);

} // namespace zorvan::web
