#include "raport_strony.h"

#include <exception>

namespace zorvan::web {

std::vector<std::string> teksty_raportu(const TPolaFormularza& pola, const TSeparatory& separatory,
                                        const TDataObliczen& data, TPrzepisyPodatkowe przepisy) {
    std::optional<TRaport> raport;
    try {
        raport = zbuduj_raport(pola, separatory, data, przepisy);
    } catch (const std::exception&) {
        // The press that this report follows has shown its error already; there is nothing
        // to explain.
        return {};
    }
    if (!raport)
        return {};
    std::vector<std::string> t = {raport->data, raport->wersja, raport->zastrzezenie,
                                  raport->tytul_prognozy, std::to_string(SYSTEMY.size())};
    for (const TSystem system : SYSTEMY) {
        t.emplace_back(nazwa_systemu(system));
        const TSekcjaRaportu* sekcja = raport->sekcja(nazwa_systemu(system));
        if (sekcja == nullptr) {
            t.insert(t.end(), {"", "0"});
            continue;
        }
        t.push_back(sekcja->tytul);
        t.push_back(std::to_string(sekcja->wiersze.size()));
        for (const TWierszRaportu& w : sekcja->wiersze)
            t.insert(t.end(), {w.nazwa, w.etykieta, w.tekst, w.zasada});
    }
    for (const TWierszPrognozy& w : raport->prognoza) {
        t.push_back(w.etykieta);
        t.insert(t.end(), w.teksty.begin(), w.teksty.end());
    }
    return t;
}

} // namespace zorvan::web
