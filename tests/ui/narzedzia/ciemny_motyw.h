// A dark desktop theme, as a desktop sets it for every program: light text on near-black, in
// every colour group. The screenshot of the window on a dark desktop and the tests of the
// window's look both use it.
#pragma once

#include <QPalette>

namespace zorvan {

QPalette ciemny_motyw();

} // namespace zorvan
