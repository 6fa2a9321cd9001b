#include "zorvan/aplikacja/uruchom_aplikacje.h"

#include "sygnaly_zamkniecia.h"
#include "zorvan/aplikacja/aplikacja.h"
#include "zorvan/aplikacja/brak_ekranu.h"
#include "zorvan/pokaz_bledu/pokaz_blad.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <xcb/xcb.h>

namespace zorvan {

namespace {

bool gniazdo_istnieje(const std::string& sciezka) {
    std::error_code blad;
    return std::filesystem::is_socket(sciezka, blad);
}

// Connects to the X server as Qt's X11 platform would, and leaves again.
bool x11_odpowiada(const std::string& display) {
    xcb_connection_t* polaczenie = xcb_connect(display.c_str(), nullptr);
    const bool odpowiada = xcb_connection_has_error(polaczenie) == 0;
    xcb_disconnect(polaczenie);
    return odpowiada;
}

} // namespace

int uruchom_aplikacje(int& argc, char** argv, const TTworzenieOkna& utworz_okno) noexcept {
    try {
        // Without a display there is no window and no box to show an error in; Qt itself would
        // abort. One line says what is missing and where the calculation runs without one.
        if (const auto brak =
                brak_ekranu(otoczenie_ekranu(argc, argv), {gniazdo_istnieje, x11_odpowiada})) {
            std::fprintf(stderr,
                         "zorvan: no display to open the window on (%s); zorvan-calc computes "
                         "the same pension without a display\n",
                         brak->c_str());
            return 0;
        }
        TSygnalyZamkniecia sygnaly;
        TAplikacja aplikacja(argc, argv);
        try {
            sygnaly.zamykaj_okna();
            const std::unique_ptr<QWidget> okno_glowne = utworz_okno();
            okno_glowne->show();
            aplikacja.exec();
        } catch (...) {
            ShowException(std::current_exception());
        }
    } catch (const std::exception& e) {
        // Without an application object there is no box to show the error in.
        std::fprintf(stderr, "zorvan: %s\n", e.what());
    } catch (...) {
        std::fputs("zorvan: unknown error at start-up\n", stderr);
    }
    return 0;
}

} // namespace zorvan
