// "Odejść czy zostać?" on the page: the decision model of a press of START, laid out as a flat
// list of texts for one packet to the script. The page shows these texts as they are; every
// figure in them is the model's, written with the press's separators.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"
#include "zorvan/systemy.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::web {

// The decision of a run over `pola`'s sixteen inputs under `przepisy`, in this order:
//   the sentence of what the comparison leaves out, the chart's age axis caption; the number of
//   the table of years' headings and the headings, then the same for the table of horizons;
//   for each system, in SYSTEMY order:
//     its name ("stary"), its title, the short answer;
//     the earliest leaving with a pension and the highest pension's first k, each a named text of
//       three: its name, zorvan-calc's text, what the page shows for it;
//     the number of rows, then for k = 0 … 20 a row of eleven: the leaving ("dziś", "1 rok" …),
//       the age at leaving, the years of service then, the net pension, the gain over the year
//       before, the gain over leaving at k0, the break-even as a named text (its name and
//       zorvan-calc's text empty at k = 0, which has none), the horizons it is best for in words
//       and "1" when there are any;
//     the number of horizons, then for each its caption ("do 75 lat") and two named texts: the
//       best leaving and the sum drawn to the horizon;
//     the chart in the model's units (ages in months, amounts in grosze, decimal digits): the age
//       axis's ends, the amount axis's ends, its caption; the number of amount marks, each its
//       grosze and caption; the number of age marks, each its years and "1" for a horizon; the
//       number of lines, each its legend, its style (the index of its rule in the style), its
//       break-even on the axis in months (or empty), the number of its corners and each corner's
//       age and amount.
// Nothing when the run ends with a warning or an error: the page then shows no decision.
std::vector<std::string> teksty_decyzji_strony(TPolaFormularza pola, const TSeparatory& separatory,
                                               TPrzepisyPodatkowe przepisy);

// One series of a decision as the page lays it out: its model, its name (the prefix of its
// elements' ids) and title, its named texts' names and texts (LICZBA_POL_DECYZJI_SYSTEMU of
// each, in nazwy_pol_decyzji()'s order for one system) and its net pension after k further years.
struct TSeriaDecyzji {
    const TDecyzjaSystemu& decyzja;
    std::string_view nazwa;
    std::string tytul;
    std::span<const std::string_view> nazwy;
    std::span<const std::string> teksty;
    std::array<std::string_view, LATA_PROGNOZY + 1> netto;
};

// The texts that open a decision's packet: the sentence of what it leaves out, the chart's age
// axis caption, and the two tables' headings, each list after its count.
std::vector<std::string> naglowek_decyzji(const TDecyzja& decyzja);

// Appends one series' texts to a decision's packet, in the order above (a system's).
void dodaj_serie_decyzji(std::vector<std::string>& t, const TSeriaDecyzji& seria,
                         const TSeparatory& sep);

} // namespace zorvan::web
