#include "pola_wynikowe.h"
#include "rozszerzona/precyzja_x87.h"
#include "zorvan/wnetrze/kroki.h"

#include <exception>
#include <optional>
#include <utility>

namespace zorvan {

void wyczysc_pola(TPolaFormularza& pola) {
    // In clearing order, member by member: a run clears them all each time.
    for (const auto& [nazwa, pole] : detail::POLA_GRUPY_WYNIKOW)
        (pola.*pole).clear();
    for (const detail::TParametrySystemu& s : detail::wiersze_pokazywane())
        (pola.*s.pole_dzis).clear();
    for (const detail::TParametrySystemu& s : detail::wiersze_pokazywane())
        for (std::string& pole : pola.*s.pola_dalsze)
            pole.clear();
}

std::optional<TWarianty> wykonaj_etapy(TPolaFormularza& pola, const TSeparatory& sep,
                                       TPrzepisyPodatkowe przepisy, bool z_wyslugami) {
    wyczysc_pola(pola);
    const std::optional<TLiczbyFormularza> dane = sprawdz_dane(pola, sep);
    if (!dane)
        return std::nullopt;
    std::optional<TWarianty> warianty(std::in_place, *dane, przepisy, z_wyslugami);
    wynik_dzis_w_grupie(pola, *warianty, sep);
    for (const TSystem system : SYSTEMY)
        prognozy(pola, *warianty, system, sep);
    return warianty;
}

TStanObliczen wykonaj_obliczenia(TPolaFormularza& pola, const TSeparatory& sep,
                                 TPrzepisyPodatkowe przepisy) {
    // Where the x87 unit computes the formula's steps and does not start at 64 bits (Windows), it
    // is set to 64 bits for the run.
    const detail::TPrecyzja64 precyzja;
    return wykonaj_etapy(pola, sep, przepisy) ? TStanObliczen::wyniki : TStanObliczen::ostrzezenie;
}

TPrzebieg przebieg_po_bledzie() {
    try {
        throw;
    } catch (const Exception& e) {
        return {TKoniecPrzebiegu::blad, komunikat_do_wyswietlenia(e.Message())};
    } catch (const std::exception& e) {
        // Not one of the calculation's errors: still reported, with the fields as they stand,
        // never silently dropped.
        return {TKoniecPrzebiegu::blad_wewnetrzny, komunikat_do_wyswietlenia(e.what())};
    }
}

TPrzebieg wykonaj_lapiac_blad(TPolaFormularza& pola, const TSeparatory& sep,
                              TPrzepisyPodatkowe przepisy) {
    try {
        return {wykonaj_obliczenia(pola, sep, przepisy) == TStanObliczen::wyniki
                    ? TKoniecPrzebiegu::wyniki
                    : TKoniecPrzebiegu::ostrzezenie,
                {}};
    } catch (...) {
        return przebieg_po_bledzie();
    }
}

} // namespace zorvan
