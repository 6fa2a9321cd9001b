// Captions that every front end shows the same way.
#pragma once

#include <string>

namespace zorvan {

// k further years in words, as the rows of the projection grid are captioned, with the Polish
// plural: 1 → "1 rok"; 2, 3, 4, 22 → "2 lata" …; 5 … 21, 25 → "5 lat" …; 12 → "12 lat".
std::string lata_slownie(int k);

} // namespace zorvan
