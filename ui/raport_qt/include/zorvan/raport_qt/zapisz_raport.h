// The report on paper and in a file: an A4 page with margins of 15 mm, drawn by rysuj_raport,
// and, given the decision of the same run, a second page "Odejść czy zostać?" drawn by
// rysuj_decyzje; given the law view of that run for a date of joining, a page "Według ustawy"
// after them, drawn by rysuj_ustawe.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/raport.h"
#include "zorvan/raport_qt/rysuj_raport.h"
#include "zorvan/separatory.h"
#include "zorvan/ustawa.h"

#include <optional>

class QIODevice;
class QPrinter;

namespace zorvan {

// Writes the report as an A4 PDF to `plik`, which must be open for writing: one page, a second
// with `decyzja`, one more with `ustawa` when it has a date. The PDF's title is the report's.
// Returns the first page's layout; nothing when the device refused to be written.
std::optional<TUkladRaportu> zapisz_raport_pdf(const TRaport& raport, const TSeparatory& separatory,
                                               QIODevice& plik, const TDecyzja* decyzja = nullptr,
                                               const TUstawa* ustawa = nullptr);

// Sets `drukarka` to A4 with the report's margins and a document name, as it should be before
// the print dialog shows it.
void przygotuj_drukarke(QPrinter& drukarka, const TRaport& raport);

// Prints the report on `drukarka` as the print dialog left it, with `decyzja` on a second page
// and `ustawa` on the next. Nothing when the printer could not be started.
std::optional<TUkladRaportu> drukuj_raport(const TRaport& raport, const TSeparatory& separatory,
                                           QPrinter& drukarka, const TDecyzja* decyzja = nullptr,
                                           const TUstawa* ustawa = nullptr);

} // namespace zorvan
