#include "zorvan/csv/szczegoly_przebiegu.h"

namespace zorvan::csv {

TSzczegoly szczegoly_przebiegu(const TPolaFormularza& pola, const TSeparatory& separatory,
                               TPrzepisyPodatkowe przepisy) {
    // The breakdown does not depend on the day; only the report's date line does, and the
    // command line does not print it.
    const std::optional<TRaport> raport =
        zbuduj_raport(pola, separatory, TDataObliczen{}, przepisy);
    return raport ? raport->szczegoly : TSzczegoly{};
}

} // namespace zorvan::csv
