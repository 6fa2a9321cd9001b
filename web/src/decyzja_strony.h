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
//   the sentence of what the comparison leaves out, the age today in words and in months (decimal
//   digits: where the chart's age axis starts);
//   for each system, in SYSTEMY order:
//     its name ("stary"), its title, the short answer;
//     the earliest leaving with a pension and the highest pension's first k, each as three
//       texts: the named text's name, zorvan-calc's text, what the page shows for it;
//     the number of rows, then for k = 0 … 20 a row of nine: the caption of k ("dziś", "1 rok" …),
//     the age at leaving,
//       the years of service then, the net pension, the gain over the year before, the gain over
//       leaving at k0, the break-even as an age (or its text), the break-even's name and
//       zorvan-calc's text (both empty at k = 0, which has no named text);
//     the number of horizons, then for each a group of seven: its caption ("do 75 lat"), the best
//     k's name, text and
//       shown text, the sum's name and text, and the best k in decimal digits (empty for none);
//     the chart: the end of its age axis in months and the largest sum drawn in grosze (decimal
//       digits), that sum's text, the number of lines, then for each line its description, its
//       k, the age it starts at in months and in words, and the sum it reaches at the axis's end
//       in grosze and as a text.
// Nothing when the run ends with a warning or an error: the page then shows no decision.
std::vector<std::string> teksty_decyzji_strony(TPolaFormularza pola, const TSeparatory& separatory,
                                               TPrzepisyPodatkowe przepisy);

// One series of a decision as the page lays it out: its model, its name (the prefix of its
// elements' ids) and title, its named texts' names and texts (LICZBA_POL_DECYZJI_SYSTEMU of
// each, in NAZWY_POL_DECYZJI's order for one system) and its net pension after k further years.
struct TSeriaDecyzji {
    const TDecyzjaSystemu& decyzja;
    std::string_view nazwa;
    std::string tytul;
    std::span<const std::string_view> nazwy;
    std::span<const std::string> teksty;
    std::array<std::string_view, LATA_PROGNOZY + 1> netto;
};

// The texts that open a decision's packet: the sentence of what it leaves out and the age today
// in words and in months.
std::vector<std::string> naglowek_decyzji(const TDecyzja& decyzja);

// Appends one series' texts to a decision's packet, in the order above (a system's).
void dodaj_serie_decyzji(std::vector<std::string>& t, const TSeriaDecyzji& seria,
                         const TSeparatory& sep);

} // namespace zorvan::web
