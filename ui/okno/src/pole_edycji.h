// An input box whose whole text is selected whenever it gets the focus other than by a mouse
// click, so that the user can type a new number over the old one straight away.
#pragma once

#include <QLineEdit>

namespace zorvan {

class TPoleEdycji : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Qt itself selects on Tab, Backtab and shortcuts; the first focus of a newly shown window
    // (and any other focus not given by the mouse) must select as well. A mouse click places the
    // cursor where the user clicked instead.
    void focusInEvent(QFocusEvent* zdarzenie) override;
};

} // namespace zorvan
