#include "pole_wejsciowe.h"

#include <QFocusEvent>

namespace zorvan {

void TPoleWejsciowe::focusInEvent(QFocusEvent* zdarzenie) {
    QLineEdit::focusInEvent(zdarzenie);
    if (zdarzenie->reason() != Qt::MouseFocusReason && zdarzenie->reason() != Qt::PopupFocusReason)
        selectAll();
}

} // namespace zorvan
