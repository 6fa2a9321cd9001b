#include "zorvan/raport_qt/zapisz_raport.h"

#include "pisak.h"

#include "zorvan/raport_qt/rysuj_decyzje.h"
#include "zorvan/raport_qt/rysuj_ustawe.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace zorvan {

namespace {

// Margins every printer manages; the page is drawn inside them.
const QMarginsF MARGINESY_MM(15, 15, 15, 15);

// The whole area inside the margins, in the device's pixels, drawn from its top left corner; the
// decision and the law view, each if given, on the next pages.
std::optional<TUkladRaportu> rysuj_na(QPagedPaintDevice& urzadzenie, const TRaport& raport,
                                      const TSeparatory& separatory, const TDecyzja* decyzja,
                                      const TUstawa* ustawa) {
    QPainter malarz;
    if (!malarz.begin(&urzadzenie))
        return std::nullopt;
    const QRectF strona(0, 0, urzadzenie.width(), urzadzenie.height());
    const TUkladRaportu uklad = rysuj_raport(malarz, strona, raport, separatory);
    if (decyzja != nullptr) {
        if (!urzadzenie.newPage())
            return std::nullopt;
        rysuj_decyzje(malarz, strona, *decyzja, separatory, raport.data);
    }
    if (ustawa != nullptr && ustawa->przepis) {
        if (!urzadzenie.newPage())
            return std::nullopt;
        rysuj_ustawe(malarz, strona, *ustawa, separatory, raport.data);
    }
    if (!malarz.end())
        return std::nullopt;
    return uklad;
}

} // namespace

std::optional<TUkladRaportu> zapisz_raport_pdf(const TRaport& raport, const TSeparatory& separatory,
                                               QIODevice& plik, const TDecyzja* decyzja,
                                               const TUstawa* ustawa) {
    QPdfWriter pdf(&plik);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageMargins(MARGINESY_MM, QPageLayout::Millimeter);
    pdf.setTitle(napis(raport.tytul));
    pdf.setCreator(QStringLiteral("Zorvan"));
    return rysuj_na(pdf, raport, separatory, decyzja, ustawa);
}

void przygotuj_drukarke(QPrinter& drukarka, const TRaport& raport) {
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setPageOrientation(QPageLayout::Portrait);
    drukarka.setPageMargins(MARGINESY_MM, QPageLayout::Millimeter);
    drukarka.setDocName(napis(raport.tytul));
    drukarka.setCreator(QStringLiteral("Zorvan"));
}

std::optional<TUkladRaportu> drukuj_raport(const TRaport& raport, const TSeparatory& separatory,
                                           QPrinter& drukarka, const TDecyzja* decyzja,
                                           const TUstawa* ustawa) {
    return rysuj_na(drukarka, raport, separatory, decyzja, ustawa);
}

} // namespace zorvan
