// The copying of a short text into a buffer that has room for it, without a call to memcpy for
// each: a batch writes dozens of texts of a few bytes per row.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace zorvan {

// The bytes of `t` at `cel`: two overlapping words of 8 (or 4) bytes cover 4 to 16 bytes
// exactly, reading and writing nothing beyond them.
inline void kopiuj_krotki(char* cel, std::string_view t) {
    const char* z = t.data();
    const std::size_t n = t.size();
    if (n >= 8 && n <= 16) {
        std::memcpy(cel, z, 8);
        std::memcpy(cel + n - 8, z + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(cel, z, 4);
        std::memcpy(cel + n - 4, z + n - 4, 4);
    } else if (n > 16) {
        std::memcpy(cel, z, n);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            cel[i] = z[i];
    }
}

} // namespace zorvan
