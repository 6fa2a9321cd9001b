// The report on paper and in a file: one A4 page with margins of 15 mm, drawn by rysuj_raport.
#pragma once

#include "zorvan/raport.h"
#include "zorvan/raport_qt/rysuj_raport.h"
#include "zorvan/separatory.h"

#include <optional>

class QIODevice;
class QPrinter;

namespace zorvan {

// Writes the report as a one-page A4 PDF to `plik`, which must be open for writing. The PDF's
// title is the report's. Nothing when the device refused to be written.
std::optional<TUkladRaportu> zapisz_raport_pdf(const TRaport& raport, const TSeparatory& separatory,
                                               QIODevice& plik);

// Sets `drukarka` to A4 with the report's margins and a document name, as it should be before
// the print dialog shows it.
void przygotuj_drukarke(QPrinter& drukarka, const TRaport& raport);

// Prints the report on `drukarka` as the print dialog left it. Nothing when the printer could
// not be started.
std::optional<TUkladRaportu> drukuj_raport(const TRaport& raport, const TSeparatory& separatory,
                                           QPrinter& drukarka);

} // namespace zorvan
