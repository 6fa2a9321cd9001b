#include "zorvan/pokaz_bledu/powrot_fokusu.h"

#include <QApplication>

namespace zorvan {

TPowrotFokusu::TPowrotFokusu()
    : aktywne_okno_(QApplication::activeWindow()), z_fokusem_(QApplication::focusWidget()) {}

TPowrotFokusu::~TPowrotFokusu() {
    if (aktywne_okno_) {
        aktywne_okno_->activateWindow();
        aktywne_okno_->raise();
    }
    if (z_fokusem_)
        z_fokusem_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zorvan
