// "Według ustawy" on the page: the law view of a press of START for the date of joining the user
// typed, laid out as a flat list of texts for one packet to the script. The page shows these
// texts as they are; every figure in them is the model's, written with the press's separators.
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvan::web {

// The law view of a run over `pola`'s sixteen inputs and the date `data_przyjecia` under
// `przepisy`, in this order:
//   the article as a named text of three: its name (ustawa_przepis), zorvan-calc's text, what the
//     page shows; the sentence on what the article counts and leaves out; the table's caption;
//     the note on the choice of art. 18e under the table (empty under art. 18e itself);
//   the number of the table's headings and the headings;
//   the number of rows (21, none without a date), then for k = 0 … 20 a row: the leaving ("dziś",
//     "1 rok" …), the age at leaving, the service then, and four named texts of three: the rate
//     (ustawa_wysluga<k>), the net (ustawa<k>), the art. 18e net of the choice (wybor<k>) and its
//     threshold (wybor_prog<k>);
//   with a date, the decision over the law's series: a decision's packet of one series
//     (decyzja_strony.h) named "ustawa", its texts ustawa_decyzja_od … ustawa_suma_do_90.
// "blad" and the text to show when the date is not one: the error as the calculation words it.
// Nothing when the run ends with a warning or an error: the page then shows no law view.
std::vector<std::string> teksty_ustawy_strony(TPolaFormularza pola, std::string_view data_przyjecia,
                                              const TSeparatory& separatory,
                                              TPrzepisyPodatkowe przepisy);

} // namespace zorvan::web
