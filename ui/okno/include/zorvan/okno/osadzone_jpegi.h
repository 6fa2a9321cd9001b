// The window's two JPEG pictures, embedded in the program at build time from ui/okno/jpeg/.
#pragma once

#include <span>

namespace zorvan {

// The banner across the top of the window: sea and cloudy sky, 953 x 65.
std::span<const unsigned char> jpeg_fotka();

// The small picture in the results group, 64 x 34.
std::span<const unsigned char> jpeg_logo();

} // namespace zorvan
