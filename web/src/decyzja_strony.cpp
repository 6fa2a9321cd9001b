#include "decyzja_strony.h"

#include "zorvan/decyzja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/podpisy.h"
#include "zorvan/systemy.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorvan::web {

namespace {

// The chart's age axis ends at the last horizon: the sum each line reaches there is the one the
// model counts to that horizon.
constexpr std::size_t HORYZONT_WYKRESU = HORYZONTY_DECYZJI.size() - 1;

std::string tytul_systemu(TSystem system) {
    std::string tytul(nazwa_systemu(system));
    tytul[0] = static_cast<char>(tytul[0] - 'a' + 'A');
    return tytul + " system";
}

std::string kwota(const std::optional<std::int64_t>& grosze, const TSeparatory& sep) {
    return grosze ? tekst_grosze(*grosze, sep) : std::string();
}

// Leaving after k further years, as the page says it: "teraz (47 lat)", "za 2 lata (49 lat)".
std::string odejscie_slownie(const TDecyzjaSystemu& s, int lata_dalsze) {
    const std::string wiek =
        miesiace_slownie(s.lata[static_cast<std::size_t>(lata_dalsze)].wiek_odejscia_miesiecy);
    return (lata_dalsze == 0 ? std::string("teraz") : "za " + lata_slownie(lata_dalsze)) + " (" +
           wiek + ")";
}

// A named text of the model's k (the earliest leaving, the highest pension, a horizon's best):
// its name, zorvan-calc's text, and the leaving in words, or the text itself without a k.
void dodaj_lata(std::vector<std::string>& t, std::string_view nazwa, const std::string& tekst,
                const TDecyzjaSystemu& s, const std::optional<int>& lata_dalsze) {
    t.emplace_back(nazwa);
    t.push_back(tekst);
    t.push_back(lata_dalsze ? odejscie_slownie(s, *lata_dalsze) : tekst);
}

} // namespace

void dodaj_serie_decyzji(std::vector<std::string>& t, const TSeriaDecyzji& seria,
                         const TSeparatory& sep) {
    const TDecyzjaSystemu& s = seria.decyzja;
    const auto nazwa = [&](std::size_t i) { return seria.nazwy[i]; };
    const auto tekst = [&](std::size_t i) { return seria.teksty[i]; };
    t.emplace_back(seria.nazwa);
    t.push_back(seria.tytul);
    t.push_back(s.odpowiedz);
    dodaj_lata(t, nazwa(0), tekst(0), s, s.od);
    dodaj_lata(t, nazwa(1), tekst(1), s, s.najwyzsza_od);
    t.push_back(std::to_string(s.lata.size()));
    for (const TRokDecyzji& rok : s.lata) {
        const int k = rok.lata_dalsze;
        t.push_back(k == 0 ? std::string("dziś") : lata_slownie(k));
        t.push_back(miesiace_slownie(rok.wiek_odejscia_miesiecy));
        t.push_back(miesiace_slownie(rok.sluzba_odejscia_miesiecy));
        t.emplace_back(seria.netto[static_cast<std::size_t>(k)]);
        t.push_back(kwota(rok.zysk_rok_do_roku, sep));
        t.push_back(kwota(rok.zysk_do_k0, sep));
        t.push_back(rok.wiek_zwrotu);
        if (k == 0) {
            t.insert(t.end(), {"", ""});
        } else {
            t.emplace_back(nazwa(1 + k));
            t.push_back(tekst(1 + k));
        }
    }
    t.push_back(std::to_string(s.horyzonty.size()));
    for (std::size_t h = 0; h < s.horyzonty.size(); ++h) {
        const THoryzontDecyzji& horyzont = s.horyzonty[h];
        const std::size_t i = 2 + LATA_PROGNOZY + 2 * h;
        t.push_back("do " + lata_slownie(horyzont.wiek_lat));
        dodaj_lata(t, nazwa(i), tekst(i), s, horyzont.najlepsze_lata);
        t.emplace_back(nazwa(i + 1));
        t.push_back(tekst(i + 1));
        t.push_back(horyzont.najlepsze_lata ? std::to_string(*horyzont.najlepsze_lata) : "");
    }
    const THoryzontDecyzji& koniec = s.horyzonty[HORYZONT_WYKRESU];
    std::int64_t najwieksza = 0;
    for (const TLiniaWykresuDecyzji& linia : s.wykres)
        najwieksza = std::max(najwieksza, koniec.sumy[linia.lata_dalsze].value_or(0));
    t.push_back(std::to_string(12 * koniec.wiek_lat));
    t.push_back(std::to_string(najwieksza));
    t.push_back(tekst_grosze(najwieksza, sep));
    t.push_back(std::to_string(s.wykres.size()));
    for (const TLiniaWykresuDecyzji& linia : s.wykres) {
        t.push_back(linia.opis);
        t.push_back(std::to_string(linia.lata_dalsze));
        t.push_back(std::to_string(linia.od_wieku_miesiecy));
        t.push_back(miesiace_slownie(linia.od_wieku_miesiecy));
        const std::int64_t suma = koniec.sumy[linia.lata_dalsze].value_or(0);
        t.push_back(std::to_string(suma));
        t.push_back(tekst_grosze(suma, sep));
    }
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
    return {decyzja.zastrzezenie, miesiace_slownie(decyzja.wiek_miesiecy),
            std::to_string(decyzja.wiek_miesiecy)};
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
        const std::size_t pierwszy = s * LICZBA_POL_DECYZJI_SYSTEMU;
        dodaj_serie_decyzji(
            t,
            {system, nazwa_systemu(system.system), tytul_systemu(system.system),
             std::span(NAZWY_POL_DECYZJI).subspan(pierwszy, LICZBA_POL_DECYZJI_SYSTEMU),
             std::span(teksty).subspan(pierwszy, LICZBA_POL_DECYZJI_SYSTEMU),
             netto_systemu(pola, system.system)},
            separatory);
    }
    return t;
}

} // namespace zorvan::web
