// Whether there is a display to open the window on, asked before Qt is: when Qt finds no
// display it aborts the program with a message about reinstalling it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorvan {

// What decides which display Qt would open the window on. An empty text is a variable that is
// not set (or set to nothing).
struct TOtoczenieEkranu {
    // Qt's platforms to try, as the -platform argument or else QT_QPA_PLATFORM names them
    // ("xcb", "wayland;xcb", "offscreen", …); empty: Qt's own choice of X11 or Wayland.
    std::string platformy;
    // The X11 display: the -display argument or else DISPLAY.
    std::string display;
    std::string wayland_display;    // WAYLAND_DISPLAY
    std::string typ_sesji;          // XDG_SESSION_TYPE
    std::string katalog_wykonawczy; // XDG_RUNTIME_DIR, where Wayland's sockets are
};

// Reads the above from the program's arguments and environment.
TOtoczenieEkranu otoczenie_ekranu(int argc, char** argv);

// How the program looks for a display server: whether a socket exists at a path (Wayland), and
// whether the X server of a display name answers a connection.
struct TSondyEkranu {
    std::function<bool(const std::string& sciezka)> gniazdo_istnieje;
    std::function<bool(const std::string& display)> x11_odpowiada;
};

// Nothing when a display may be there: a named X11 display answers, a Wayland socket exists, or
// Qt is to use a platform of another kind (offscreen, VNC, a framebuffer). Otherwise what is
// missing, for the user: "DISPLAY is not set, WAYLAND_DISPLAY is not set", "no X server answers
// at :7, WAYLAND_DISPLAY is not set".
std::optional<std::string> brak_ekranu(const TOtoczenieEkranu& otoczenie,
                                       const TSondyEkranu& sondy);

} // namespace zorvan
