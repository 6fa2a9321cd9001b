#include "zorvan/csv/decyzja_przebiegu.h"

namespace zorvan::csv {

TTekstyDecyzji decyzja_przebiegu(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                 const TSeparatory& separatory) {
    return teksty_decyzji(zbuduj_decyzje(pola, koniec, separatory), separatory);
}

} // namespace zorvan::csv
