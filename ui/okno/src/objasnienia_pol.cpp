#include "objasnienia_pol.h"

#include "zorvan/raport.h"

#include <QTextDocument>
#include <QWidget>

namespace zorvan {

void ustaw_objasnienia(QWidget& okno, const TRaport* raport) {
    for (const std::string_view nazwa : POLA_Z_OBJASNIENIEM) {
        auto* pole = okno.findChild<QWidget*>(
            QString::fromLatin1(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
        if (pole == nullptr)
            continue;
        QString objasnienie;
        if (raport != nullptr)
            objasnienie = QString::fromStdString(raport->objasnienie_pola(nazwa)).trimmed();
        if (pole->accessibleDescription() == objasnienie)
            continue;
        pole->setAccessibleDescription(objasnienie);
        // The tooltip as rich text, so that Qt wraps a long rule; the lines stay lines.
        pole->setToolTip(objasnienie.isEmpty()
                             ? QString()
                             : Qt::convertFromPlainText(objasnienie, Qt::WhiteSpaceNormal));
    }
}

} // namespace zorvan
