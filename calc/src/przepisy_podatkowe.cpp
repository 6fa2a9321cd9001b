#include "zorvan/przepisy_podatkowe.h"

namespace zorvan {

std::string_view nazwa_przepisow_podatkowych(TPrzepisyPodatkowe przepisy) {
    return przepisy == TPrzepisyPodatkowe::rok_2026 ? "2026" : "2009";
}

std::optional<TPrzepisyPodatkowe> przepisy_podatkowe_z_nazwy(std::string_view nazwa) {
    for (const TPrzepisyPodatkowe p : {TPrzepisyPodatkowe::rok_2009, TPrzepisyPodatkowe::rok_2026})
        if (nazwa == nazwa_przepisow_podatkowych(p))
            return p;
    return std::nullopt;
}

} // namespace zorvan
