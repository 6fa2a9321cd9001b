#include "objasnienia_pol.h"

#include "znajdz_kontrolke.h"

#include "zorvan/raport.h"
#include "zorvan/ustawa.h"

#include <QTextDocument>
#include <QWidget>

namespace zorvan {

namespace {

// The tooltip as rich text, so that Qt wraps a long rule; the lines stay lines.
void objasnij(QWidget& pole, const QString& objasnienie) {
    if (pole.accessibleDescription() == objasnienie)
        return;
    pole.setAccessibleDescription(objasnienie);
    pole.setToolTip(objasnienie.isEmpty()
                        ? QString()
                        : Qt::convertFromPlainText(objasnienie, Qt::WhiteSpaceNormal));
}

// The note of the system whose amount result field `pole` shows, if it has one.
QString uwaga_pola(std::string_view pole) {
    for (const TSystem system : SYSTEMY)
        for (int k = 0; k <= LATA_PROGNOZY; ++k)
            if (nazwa_pola_netto(system, k) == pole)
                return uwaga_systemu(system);
    return {};
}

} // namespace

QString uwaga_systemu(TSystem system) {
    if (system != TSystem::nowy)
        return {};
    return QString::fromUtf8(UWAGA_NOWY_SYSTEM.data(),
                             static_cast<qsizetype>(UWAGA_NOWY_SYSTEM.size()));
}

void ustaw_uwagi_systemow(QWidget& okno) {
    for (const TSystem system : SYSTEMY) {
        const QString uwaga = uwaga_systemu(system);
        if (uwaga.isEmpty())
            continue;
        for (int k = 0; k <= LATA_PROGNOZY; ++k)
            objasnij(*znajdz_kontrolke<QWidget>(okno, nazwa_pola_netto(system, k)), uwaga);
    }
}

TPolaZObjasnieniem pola_z_objasnieniem(QWidget& okno) {
    TPolaZObjasnieniem pola{};
    for (std::size_t i = 0; i < POLA_Z_OBJASNIENIEM.size(); ++i)
        pola[i] = znajdz_kontrolke<QWidget>(okno, POLA_Z_OBJASNIENIEM[i]);
    return pola;
}

void ustaw_objasnienia(const TPolaZObjasnieniem& pola, const TRaport* raport) {
    for (std::size_t i = 0; i < pola.size(); ++i) {
        QString objasnienie;
        if (raport != nullptr)
            objasnienie =
                QString::fromStdString(raport->objasnienie_pola(POLA_Z_OBJASNIENIEM[i])).trimmed();
        const QString uwaga = uwaga_pola(POLA_Z_OBJASNIENIEM[i]);
        if (!uwaga.isEmpty())
            objasnienie += (objasnienie.isEmpty() ? QString() : QStringLiteral("\n\n")) + uwaga;
        objasnij(*pola[i], objasnienie);
    }
}

} // namespace zorvan
