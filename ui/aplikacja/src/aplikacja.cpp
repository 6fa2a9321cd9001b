#include "zorvan/aplikacja/aplikacja.h"

#include "zorvan/pokaz_bledu/pokaz_blad.h"

#include <QIcon>

#include <exception>

namespace zorvan {

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {
    // The application's title, shown as the caption of every error box. It is set as the name,
    // not the display name: under X11 Qt appends an explicit display name to every window
    // title, which would spoil the main window's caption.
    setApplicationName(QStringLiteral("Zorvan"));
    // Lets a Wayland compositor match the window to its menu entry and so to its icon.
    setDesktopFileName(QStringLiteral("pl.zorvan.Zorvan"));

    QIcon ikona;
    for (const int rozmiar : {32, 64, 96})
        ikona.addFile(QStringLiteral(":/ikona/zorvan-%1.png").arg(rozmiar));
    setWindowIcon(ikona);
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (...) {
        ShowException(std::current_exception());
        // The event's handling is over; as far as Qt is concerned it was not accepted.
        return false;
    }
}

} // namespace zorvan
