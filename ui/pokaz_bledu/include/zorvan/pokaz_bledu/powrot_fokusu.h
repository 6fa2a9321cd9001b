// The activation and the focus given back after a modal box. The platform returns the activation
// to the box's parent on some desktops and not on others; the user expects to go on typing where
// they were, so every box of the program gives them back itself.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zorvan {

// Remembers, when made, the active window and the widget with the focus; when destroyed, activates
// and raises that window again and gives the focus back to that widget, either of them only if it
// still exists. The focus comes back as from another window, so an input box keeps its cursor and
// selection as the user left them.
class TPowrotFokusu {
public:
    TPowrotFokusu();
    ~TPowrotFokusu();
    TPowrotFokusu(const TPowrotFokusu&) = delete;
    TPowrotFokusu& operator=(const TPowrotFokusu&) = delete;

    // The window that was active, or null: the parent for the box.
    QWidget* aktywne_okno() const { return aktywne_okno_; }

private:
    QPointer<QWidget> aktywne_okno_;
    QPointer<QWidget> z_fokusem_;
};

} // namespace zorvan
