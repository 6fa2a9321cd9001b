#include "decyzja_strony.h"

#include "zorvan/decyzja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/podpisy.h"
#include "zorvan/systemy.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorvan::web {

namespace {

std::string kwota(const std::optional<std::int64_t>& grosze, const TSeparatory& sep) {
    return grosze ? tekst_grosze(*grosze, sep) : std::string();
}

template <class Teksty> void dodaj_liste(std::vector<std::string>& t, const Teksty& teksty) {
    t.push_back(std::to_string(teksty.size()));
    t.insert(t.end(), teksty.begin(), teksty.end());
}

// The chart as the model lays it out: the axes' ends, their marks, and each line's corners.
void dodaj_wykres(std::vector<std::string>& t, const TWykresDecyzji& w) {
    for (const std::int64_t liczba : {std::int64_t{w.od_wieku_miesiecy},
                                      std::int64_t{w.do_wieku_miesiecy}, w.od_grosze, w.do_grosze})
        t.push_back(std::to_string(liczba));
    t.push_back(w.opis_osi_kwot);
    t.push_back(std::to_string(w.kwoty.size()));
    for (const TPodzialkaKwot& p : w.kwoty) {
        t.push_back(std::to_string(p.grosze));
        t.push_back(p.tekst);
    }
    t.push_back(std::to_string(w.wieki.size()));
    for (const TPodzialkaWieku& p : w.wieki) {
        t.push_back(std::to_string(p.lata));
        t.push_back(p.horyzont ? "1" : "");
    }
    t.push_back(std::to_string(w.linie.size()));
    for (const TLiniaWykresuDecyzji& linia : w.linie) {
        t.push_back(linia.legenda);
        t.push_back(std::to_string(linia.styl));
        t.push_back(linia.zwrot_na_osi_miesiecy ? std::to_string(*linia.zwrot_na_osi_miesiecy)
                                                : "");
        t.push_back(std::to_string(linia.punkty.size()));
        for (const TPunktWykresuDecyzji& p : linia.punkty) {
            t.push_back(std::to_string(p.wiek_miesiecy));
            t.push_back(std::to_string(p.roznica));
        }
    }
}

} // namespace

void dodaj_serie_decyzji(std::vector<std::string>& t, const TSeriaDecyzji& seria,
                         const TSeparatory& sep) {
    const TDecyzjaSystemu& s = seria.decyzja;
    // A named text: its name, zorvan-calc's text and what the page shows for it.
    const auto nazwany = [&](std::size_t i, const std::string& pokazany) {
        t.emplace_back(seria.nazwy[i]);
        t.push_back(seria.teksty[i]);
        t.push_back(pokazany);
    };
    t.emplace_back(seria.nazwa);
    t.push_back(seria.tytul);
    t.push_back(s.odpowiedz);
    nazwany(POLE_PIERWSZYCH_LAT, s.pierwsze_slownie);
    nazwany(POLE_LAT_NAJWYZSZEJ, s.najwyzszej_slownie);
    t.push_back(std::to_string(s.lata.size()));
    for (const TRokDecyzji& rok : s.lata) {
        const int k = rok.lata_dalsze;
        t.push_back(rok.podpis);
        t.push_back(miesiace_slownie(rok.wiek_odejscia_miesiecy));
        t.push_back(miesiace_slownie(rok.sluzba_odejscia_miesiecy));
        t.emplace_back(seria.netto[static_cast<std::size_t>(k)]);
        t.push_back(kwota(rok.zysk_rok_do_roku, sep));
        t.push_back(kwota(rok.zysk_do_k0, sep));
        if (k == 0)
            t.insert(t.end(), {"", "", rok.wiek_zwrotu});
        else
            nazwany(pole_zwrotu(k), rok.wiek_zwrotu);
        t.push_back(rok.najlepszy_do_slownie);
        t.push_back(rok.najlepszy_do.empty() ? "" : "1");
    }
    t.push_back(std::to_string(s.horyzonty.size()));
    for (std::size_t j = 0; j < s.horyzonty.size(); ++j) {
        const THoryzontDecyzji& horyzont = s.horyzonty[j];
        t.push_back(horyzont.podpis);
        nazwany(pole_najlepszych(j), horyzont.najlepsze_slownie);
        nazwany(pole_sumy(j), seria.teksty[pole_sumy(j)]);
    }
    dodaj_wykres(t, s.wykres);
}

namespace {

std::array<std::string_view, LATA_PROGNOZY + 1> netto_systemu(const TPolaFormularza& pola,
                                                              TSystem system) {
    std::array<std::string_view, LATA_PROGNOZY + 1> netto;
    for (int k = 0; k <= LATA_PROGNOZY; ++k)
        netto[static_cast<std::size_t>(k)] = pole_netto(pola, system, k);
    return netto;
}

} // namespace

std::vector<std::string> naglowek_decyzji(const TDecyzja& decyzja) {
    std::vector<std::string> t = {decyzja.zastrzezenie, std::string(OPIS_OSI_WIEKU_DECYZJI)};
    dodaj_liste(t, NAGLOWKI_LAT_DECYZJI);
    dodaj_liste(t, NAGLOWKI_HORYZONTOW_DECYZJI);
    return t;
}

std::vector<std::string> teksty_decyzji_strony(TPolaFormularza pola, const TSeparatory& separatory,
                                               TPrzepisyPodatkowe przepisy) {
    const TPrzebieg przebieg = wykonaj_lapiac_blad(pola, separatory, przepisy);
    const std::optional<TDecyzja> decyzja = zbuduj_decyzje(pola, przebieg.koniec, separatory);
    if (!decyzja)
        return {};
    const auto teksty = teksty_decyzji(decyzja, separatory);
    std::vector<std::string> t = naglowek_decyzji(*decyzja);
    for (std::size_t s = 0; s < decyzja->systemy.size(); ++s) {
        const TDecyzjaSystemu& system = decyzja->systemy[s];
        const std::size_t pierwszy = pierwsze_pole_systemu(s);
        dodaj_serie_decyzji(
            t,
            {system, nazwa_systemu(system.system), podpis_systemu_z_wielkiej(system.system),
             std::span(nazwy_pol_decyzji()).subspan(pierwszy, LICZBA_POL_DECYZJI_SYSTEMU),
             std::span(teksty).subspan(pierwszy, LICZBA_POL_DECYZJI_SYSTEMU),
             netto_systemu(pola, system.system)},
            separatory);
    }
    return t;
}

} // namespace zorvan::web
