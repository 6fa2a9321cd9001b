// Where the main window opens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zorvan {

// The window was drawn to open with the outer top-left corner of its frame at 216, 146.
inline constexpr QPoint POLOZENIE_OKNA{216, 146};

// The top-left corner for a frame of `rozmiar_ramki` (the window with its title bar and
// borders) meant for `zamierzone`, on a screen whose area free of panels and docks is
// `dostepny_obszar`: `zamierzone` where the whole frame fits there; otherwise moved just far
// enough to fit inside the area; and along a side where the frame is longer than the area, its
// start at the area's start, so that the title bar and the inputs stay in reach.
QPoint polozenie_okna(QPoint zamierzone, const QRect& dostepny_obszar, QSize rozmiar_ramki);

} // namespace zorvan
