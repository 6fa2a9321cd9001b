// What the window does with its last results besides showing them: print the report (Ctrl+P),
// save it as a PDF (Ctrl+S) and copy the spreadsheet table (Ctrl+Shift+C). The three actions
// belong to the window, so their shortcuts work whichever box has the focus, and its context menu
// offers them. Without results of the last run each of them says why in a box and does nothing.
#pragma once

#include "ostatni_przebieg.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QWidget;

namespace zorvan {

class TDzialaniaRaportu : public QObject {
public:
    // Adds the three actions to `okno`, which owns this object.
    explicit TDzialaniaRaportu(QWidget& okno);

    // How the last run ended; after results, its inputs and number format.
    void po_wynikach(const TPolaFormularza& pola, const TSeparatory& separatory);
    void po_ostrzezeniu();
    void po_bledzie();

    // The window's context menu with the three actions, at `gdzie` on the screen.
    void pokaz_menu(QPoint gdzie);

private:
    enum class TCzynnosc { drukowanie, zapis, kopiowanie };

    void drukuj();
    void zapisz();
    void kopiuj();
    // The report for a printout or a file; null, after telling the user why, without one.
    const TRaport* raport_do(TCzynnosc czynnosc);
    void odmow(TCzynnosc czynnosc);
    void ostrzez(const QString& tekst);

    QWidget& okno_;
    TOstatniPrzebieg przebieg_;
    QAction* drukuj_;
    QAction* zapisz_;
    QAction* kopiuj_;
};

// What the button START says of itself: the calculation and the three shortcuts after it.
QString podpowiedz_startu();

} // namespace zorvan
