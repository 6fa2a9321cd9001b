#include "zorvan/aplikacja/brak_ekranu.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace zorvan {

namespace {

std::string zmienna(const char* nazwa) {
    const char* wartosc = std::getenv(nazwa);
    return wartosc != nullptr ? wartosc : "";
}

// The value after `-nazwa` or `--nazwa` among the arguments, the last one given, if any.
std::optional<std::string> argument(int argc, char** argv, std::string_view nazwa) {
    std::optional<std::string> wartosc;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--"))
            a.remove_prefix(1);
        if (a.starts_with('-') && a.substr(1) == nazwa)
            wartosc = argv[++i];
    }
    return wartosc;
}

// The platforms' names without their options: "wayland-egl:foo;xcb" gives wayland-egl, xcb.
std::vector<std::string> nazwy_platform(const std::string& platformy) {
    std::vector<std::string> nazwy;
    std::size_t poczatek = 0;
    while (poczatek <= platformy.size()) {
        std::size_t koniec = platformy.find(';', poczatek);
        if (koniec == std::string::npos)
            koniec = platformy.size();
        const std::string wpis = platformy.substr(poczatek, koniec - poczatek);
        const std::string nazwa = wpis.substr(0, wpis.find(':'));
        if (!nazwa.empty())
            nazwy.push_back(nazwa);
        poczatek = koniec + 1;
    }
    return nazwy;
}

std::optional<std::string> brak_x11(const TOtoczenieEkranu& o,
                                    const std::function<bool(const std::string&)>& odpowiada) {
    if (o.display.empty())
        return "DISPLAY is not set";
    // A display named but gone (a closed ssh tunnel, a stopped Xvfb) would end in Qt's abort.
    if (!odpowiada(o.display))
        return "no X server answers at " + o.display;
    return std::nullopt;
}

// `wprost`: Wayland named as the platform, so tried even without WAYLAND_DISPLAY, on the
// default socket, as in a Wayland session.
std::optional<std::string> brak_wayland(const TOtoczenieEkranu& o, bool wprost,
                                        const std::function<bool(const std::string&)>& gniazdo) {
    if (o.wayland_display.empty() && !wprost && o.typ_sesji != "wayland")
        return "WAYLAND_DISPLAY is not set";
    const std::string nazwa = o.wayland_display.empty() ? "wayland-0" : o.wayland_display;
    std::string sciezka;
    if (nazwa.front() == '/')
        sciezka = nazwa;
    else if (o.katalog_wykonawczy.empty())
        return "XDG_RUNTIME_DIR is not set";
    else
        sciezka = o.katalog_wykonawczy + "/" + nazwa;
    if (!gniazdo(sciezka))
        return "no Wayland socket at " + sciezka;
    return std::nullopt;
}

} // namespace

TOtoczenieEkranu otoczenie_ekranu(int argc, char** argv) {
    TOtoczenieEkranu o;
    o.platformy = argument(argc, argv, "platform").value_or(zmienna("QT_QPA_PLATFORM"));
    o.display = argument(argc, argv, "display").value_or(zmienna("DISPLAY"));
    o.wayland_display = zmienna("WAYLAND_DISPLAY");
    o.typ_sesji = zmienna("XDG_SESSION_TYPE");
    o.katalog_wykonawczy = zmienna("XDG_RUNTIME_DIR");
    return o;
}

std::optional<std::string> brak_ekranu(const TOtoczenieEkranu& o, const TSondyEkranu& sondy) {
    std::vector<std::string> braki;
    const auto dopisz = [&braki](std::optional<std::string> brak) {
        if (!brak)
            return false;
        if (std::find(braki.begin(), braki.end(), *brak) == braki.end())
            braki.push_back(std::move(*brak));
        return true;
    };
    if (o.platformy.empty()) {
        // Qt's own choice: Wayland where a session names it, X11 otherwise.
        if (!dopisz(brak_x11(o, sondy.x11_odpowiada)) ||
            !dopisz(brak_wayland(o, false, sondy.gniazdo_istnieje)))
            return std::nullopt;
    } else {
        for (const std::string& nazwa : nazwy_platform(o.platformy)) {
            if (nazwa == "xcb") {
                if (!dopisz(brak_x11(o, sondy.x11_odpowiada)))
                    return std::nullopt;
            } else if (nazwa.starts_with("wayland")) {
                if (!dopisz(brak_wayland(o, true, sondy.gniazdo_istnieje)))
                    return std::nullopt;
            } else {
                return std::nullopt; // a platform that needs no display server
            }
        }
        if (braki.empty())
            return std::nullopt;
    }
    std::string opis;
    for (const std::string& brak : braki)
        opis += (opis.empty() ? "" : ", ") + brak;
    return opis;
}

} // namespace zorvan
