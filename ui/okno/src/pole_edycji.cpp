#include "pole_edycji.h"

#include <QFocusEvent>
#include <QValidator>

#include <limits>

namespace zorvan {

namespace {

bool podzial_wiersza(QChar znak) {
    switch (znak.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// Qt hands every change of a line edit's text, whatever its source, to the validator together
// with the cursor, which stands right after what was just inserted: the one place that sees
// pasting, dropping and input methods alike. It refuses nothing; it only cuts the line.
class TJedenWiersz : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& tekst, int& kursor) const override {
        przytnij_do_podzialu_wiersza(tekst, kursor);
        return Acceptable;
    }
};

} // namespace

bool przytnij_do_podzialu_wiersza(QString& tekst, int& kursor) {
    qsizetype podzial = 0;
    while (podzial < tekst.size() && !podzial_wiersza(tekst[podzial]))
        ++podzial;
    if (podzial == tekst.size())
        return false;
    // A box never holds a line break, so this one came with the insertion that ends at the
    // cursor. Should the cursor stand before it, the rest of the text goes.
    const qsizetype koniec_wstawienia = kursor > podzial ? kursor : tekst.size();
    tekst.remove(podzial, koniec_wstawienia - podzial);
    kursor = static_cast<int>(podzial);
    return true;
}

TPoleEdycji::TPoleEdycji(const QString& tekst, QWidget* rodzic) : QLineEdit(rodzic) {
    setValidator(new TJedenWiersz(this));
    // No length limit: Qt's default stops at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    setText(tekst);
}

void TPoleEdycji::focusInEvent(QFocusEvent* zdarzenie) {
    QLineEdit::focusInEvent(zdarzenie);
    switch (zdarzenie->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:        // back from a context menu of the box itself
    case Qt::ActiveWindowFocusReason: // back from another window
        break;
    default:
        selectAll();
    }
}

} // namespace zorvan
