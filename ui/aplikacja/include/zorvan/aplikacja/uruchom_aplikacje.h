// The program from start to end: application object, main window, event loop.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace zorvan {

using TTworzenieOkna = std::function<std::unique_ptr<QWidget>()>;

// Creates the application object (titled "Zorvan"), the main window with `utworz_okno`, shows
// it and runs the event loop until the window is closed. An error while the program starts
// (creating or first showing the window), outside the handling of any event, is shown in the
// error box, after which the program ends. Where there is no display (see brak_ekranu.h) it
// writes one line saying so to stderr and starts nothing. Returns the exit code: 0 in every
// case.
int uruchom_aplikacje(int& argc, char** argv, const TTworzenieOkna& utworz_okno) noexcept;

} // namespace zorvan
