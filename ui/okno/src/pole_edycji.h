// An input box: one line of text, whose whole text is selected when the box is entered from
// another control other than by the mouse, so that the user can type a new number over the old
// one straight away.
#pragma once

#include <QLineEdit>
#include <QString>

namespace zorvan {

// `tekst` with an insertion that ended at `kursor` cut at its first line break: what stood
// before the break and what stood after the insertion stay, the cursor goes to the break. A
// spreadsheet cell comes to the clipboard as "3000\r\n"; like a native one-line box, the box
// keeps "3000". The line breaks are those at which Unicode always breaks a line: LF, CR, VT,
// FF, NEL, and the line and paragraph separators. Returns false, changing nothing, when the
// text holds none.
bool przytnij_do_podzialu_wiersza(QString& tekst, int& kursor);

class TPoleEdycji : public QLineEdit {
public:
    // Holds `tekst`, with no length limit, and keeps every text to one line, however it comes:
    // typed, pasted, dropped, from an input method or set by the program.
    TPoleEdycji(const QString& tekst, QWidget* rodzic);

protected:
    // Tab and Shift+Tab select (Qt does that itself), and so does a focus given by the program.
    // A mouse click places the cursor where the user clicked, and coming back to the window
    // from another one leaves the box as the user left it, a half-typed number included.
    void focusInEvent(QFocusEvent* zdarzenie) override;
};

} // namespace zorvan
