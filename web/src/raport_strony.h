// "Jak to policzono?" on the page: the report model of a press of START, laid out as a flat list
// of texts for one packet to the script.
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"
#include "zorvan/separatory.h"

#include <string>
#include <vector>

namespace zorvan::web {

// The report of a run over `pola`'s sixteen inputs, in this order:
//   the date, the rules line, the closing note, the heading of the twenty-year table;
//   the number of systems (decimal digits);
//   for each system in the order of SYSTEMY: its name ("stary", "nowy": the page's tables are
//     "raport_" and the name), its section's title, the number of lines (decimal digits), then
//     for each line its name, label, text and rule (name and rule may be empty);
//   for k = 0 to 20 of the twenty-year table: the row's caption, then each system's text.
// Nothing when the run ends with a warning or an error: the page then shows no report.
std::vector<std::string> teksty_raportu(const TPolaFormularza& pola, const TSeparatory& separatory,
                                        const TDataObliczen& data, TPrzepisyPodatkowe przepisy);

} // namespace zorvan::web
