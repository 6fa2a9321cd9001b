// Decoding of the window's JPEG pictures with libjpeg(-turbo).
#pragma once

#include <QImage>

#include <cstddef>
#include <span>

namespace zorvan {

// The pictures the window shows are small; a header that claims more than this many pixels on
// a side is treated as broken rather than allocated.
inline constexpr int NAJWIEKSZY_BOK_OBRAZU = 4096;

// The JPEG in `dane` as an RGB image, or a null image when the data are not a complete, valid
// JPEG (any libjpeg error or warning, such as a truncated or corrupt stream, counts). Never
// aborts the program.
QImage dekoduj_jpeg(std::span<const unsigned char> dane);

} // namespace zorvan
