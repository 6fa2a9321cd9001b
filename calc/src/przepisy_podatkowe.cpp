#include "zorvan/przepisy_podatkowe.h"

namespace zorvan {

std::string_view nazwa_przepisow_podatkowych(TPrzepisyPodatkowe przepisy) {
    return opis_przepisow(przepisy).nazwa;
}

std::optional<TPrzepisyPodatkowe> przepisy_podatkowe_z_nazwy(std::string_view nazwa) {
    for (const TOpisPrzepisowPodatkowych& p : PRZEPISY_PODATKOWE)
        if (nazwa == p.nazwa)
            return p.przepisy;
    return std::nullopt;
}

} // namespace zorvan
