#include "pole_edycji.h"

#include <QFocusEvent>

namespace zorvan {

void TPoleEdycji::focusInEvent(QFocusEvent* zdarzenie) {
    QLineEdit::focusInEvent(zdarzenie);
    if (zdarzenie->reason() != Qt::MouseFocusReason && zdarzenie->reason() != Qt::PopupFocusReason)
        selectAll();
}

} // namespace zorvan
