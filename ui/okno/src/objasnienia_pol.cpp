#include "objasnienia_pol.h"

#include "znajdz_kontrolke.h"

#include "zorvan/raport.h"

#include <QTextDocument>
#include <QWidget>

namespace zorvan {

TPolaZObjasnieniem pola_z_objasnieniem(QWidget& okno) {
    TPolaZObjasnieniem pola{};
    for (std::size_t i = 0; i < POLA_Z_OBJASNIENIEM.size(); ++i)
        pola[i] = znajdz_kontrolke<QWidget>(okno, POLA_Z_OBJASNIENIEM[i]);
    return pola;
}

void ustaw_objasnienia(const TPolaZObjasnieniem& pola, const TRaport* raport) {
    for (std::size_t i = 0; i < pola.size(); ++i) {
        QWidget* pole = pola[i];
        QString objasnienie;
        if (raport != nullptr)
            objasnienie =
                QString::fromStdString(raport->objasnienie_pola(POLA_Z_OBJASNIENIEM[i])).trimmed();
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
