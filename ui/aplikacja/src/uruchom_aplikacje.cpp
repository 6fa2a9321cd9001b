#include "zorvan/aplikacja/uruchom_aplikacje.h"

#include "sygnaly_zamkniecia.h"
#include "zorvan/aplikacja/aplikacja.h"
#include "zorvan/pokaz_bledu/pokaz_blad.h"

#include <cstdio>
#include <exception>

namespace zorvan {

int uruchom_aplikacje(int& argc, char** argv, const TTworzenieOkna& utworz_okno) noexcept {
    try {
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
