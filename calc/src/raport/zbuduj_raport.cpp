// The report of one run: the inputs, today's breakdown under both systems with each rule in
// words, the twenty-year table and the closing note. Its amounts are the run's own texts and the
// breakdown's stored values, never a figure computed apart from the formula.
#include "parametry_systemu.h"
#include "raport/podpisy.h"
#include "raport/szczegoly.h"
#include "rozszerzona/precyzja_x87.h"
#include "zorvan/liczby.h"
#include "zorvan/obliczenia.h"
#include "zorvan/raport.h"
#include "zorvan/wnetrze/kroki.h"

#include <array>

namespace zorvan {

namespace {

using detail::TPozycjaRozbicia;

constexpr std::array<std::string_view, 12> MIESIACE_DOPELNIACZ = {
    "stycznia", "lutego",   "marca",    "kwietnia",     "maja",      "czerwca",
    "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};

std::string data_slownie(const TDataObliczen& d) {
    const int m = d.miesiac >= 1 && d.miesiac <= 12 ? d.miesiac : 1;
    return std::to_string(d.dzien) + " " + std::string(MIESIACE_DOPELNIACZ[m - 1]) + " " +
           std::to_string(d.rok) + " r.";
}

// The lines of one system's breakdown, from the breakdown's items. The rates and thresholds in
// the rules are the ones the formula uses for that system.
std::vector<TWierszRaportu> wiersze_rozbicia(const TRozbicieWariantu& r, const TSeparatory& sep) {
    std::vector<TWierszRaportu> w;
    for (const TPozycjaRozbicia& poz : detail::pozycje_rozbicia())
        if (std::optional<TWierszRaportu> wiersz = detail::wiersz_pozycji(poz, r, sep))
            w.push_back(std::move(*wiersz));
    return w;
}

// A scenario whose result the rules withhold: why, and what the boxes show instead.
std::vector<TWierszRaportu> wiersze_bez_wyniku(const detail::TParametrySystemu& s,
                                               const TPolaFormularza& pola) {
    std::vector<TWierszRaportu> w;
    w.push_back({"", "Wynik", std::string(TEKST_BRAK), std::string(s.powod_braku),
                 std::string(nazwa_pola_netto(s.system, 0))});
    if (!s.dzis_w_grupie_wynikow)
        return w;
    // The group's five boxes, then the system's net pension among them.
    const auto pozycja_netto = pozycja_pola_wynikowego(nazwa_pola_netto(s.system, 0));
    for (std::size_t i = 0; i <= LICZBA_POL_GRUPY_WYNIKOW; ++i) {
        const std::size_t pole = i < LICZBA_POL_GRUPY_WYNIKOW ? i : pozycja_netto.value();
        const std::string& tekst = pole_wynikowe(pola, pole);
        if (!tekst.empty())
            w.push_back({"", detail::podpis_pola_wynikowego(pole), tekst, "",
                         std::string(NAZWY_POL_WYNIKOWYCH[pole])});
    }
    return w;
}

bool pokazuje_kwote(const std::string& tekst) {
    return !tekst.empty() && tekst != TEKST_BRAK;
}

} // namespace

std::optional<TRaport> zbuduj_raport(const TPolaFormularza& wejscie, const TSeparatory& sep,
                                     const TDataObliczen& data, TPrzepisyPodatkowe przepisy) {
    // The report evaluates the formula's steps again after the run (the breakdown, the chart's
    // amounts) and writes their numbers: at the run's 64 bits too, wherever the x87 unit might
    // have started at 53 (Windows).
    const detail::TPrecyzja64 precyzja;
    TRaport raport;
    raport.pola = wejscie;
    raport.przepisy_podatkowe = przepisy;
    if (wykonaj_obliczenia(raport.pola, sep, przepisy) != TStanObliczen::wyniki)
        return std::nullopt;
    // The numbers the checks read; the run has just accepted the same texts.
    TPolaFormularza kopia = wejscie;
    const TLiczbyFormularza dane = *sprawdz_dane(kopia, sep);
    const TPolaFormularza& p = raport.pola;

    raport.tytul = "Zorvan – wyliczenie emerytury policyjnej";
    raport.data = data_slownie(data);
    raport.tytul_prognozy = "Emerytura na rękę w okresie dalszej służby";
    const TSlowaPrzepisow& slowa = opis_przepisow(przepisy).slowa;
    raport.wersja = slowa.wersja;
    raport.zastrzezenie = slowa.zastrzezenie;

    TSekcjaRaportu dane_sekcja{"dane", "Wpisane dane", {}};
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        dane_sekcja.wiersze.push_back({std::string(NAZWY_POL_WEJSCIOWYCH[i]),
                                       std::string(detail::PODPISY_POL_WEJSCIOWYCH[i]),
                                       pole_wejsciowe(p, i), "", ""});
    raport.sekcje.push_back(std::move(dane_sekcja));

    std::size_t n = 0;
    for (const detail::TParametrySystemu& s : detail::wiersze_pokazywane()) {
        const bool jest_wynik = pokazuje_kwote(pole_netto(p, s.system, 0));
        TSekcjaRaportu sekcja{
            std::string(nazwa_systemu(s.system)), std::string(s.tytul_sekcji), {}};
        std::optional<TRozbicieWariantu> r;
        if (jest_wynik) {
            r = rozbij_wariant(dane, s.system, 0, dane.lata_wiek, przepisy);
            sekcja.wiersze = wiersze_rozbicia(*r, sep);
        } else {
            sekcja.wiersze = wiersze_bez_wyniku(s, p);
        }
        for (const TPozycjaRozbicia& poz : detail::pozycje_rozbicia())
            if (detail::nazwana_w_systemie(poz, s))
                raport.szczegoly.at(n++) =
                    r ? detail::tekst_pozycji(poz, *r, sep) : std::string(TEKST_BRAK);
        raport.sekcje.push_back(std::move(sekcja));
    }

    // The twenty-year table, with the amounts for a chart where a text shows one.
    TWarianty warianty(dane, przepisy);
    for (int k = 0; k <= LATA_PROGNOZY; ++k) {
        TWierszPrognozy w;
        w.lata_dalsze = k;
        w.etykieta = k == 0 ? "dziś" : lata_slownie(k);
        for (const TSystem system : SYSTEMY) {
            const std::size_t i = indeks_systemu(system);
            w.teksty[i] = pole_netto(p, system, k);
            if (pokazuje_kwote(w.teksty[i]))
                w.netto[i] = warianty.oblicz(system, k, dane.lata_wiek).netto;
        }
        raport.prognoza.push_back(std::move(w));
    }
    return raport;
}

const TSekcjaRaportu* TRaport::sekcja(std::string_view nazwa) const {
    for (const TSekcjaRaportu& s : sekcje)
        if (s.nazwa == nazwa)
            return &s;
    return nullptr;
}

std::string TRaport::objasnienie_pola(std::string_view pole) const {
    std::string tekst;
    for (const TSekcjaRaportu& s : sekcje)
        for (const TWierszRaportu& w : s.wiersze)
            if (w.pole == pole) {
                if (!tekst.empty())
                    tekst += '\n';
                tekst += w.etykieta + ": " + w.tekst;
                if (!w.zasada.empty())
                    tekst += " (" + w.zasada + ")";
            }
    return tekst;
}

std::string nazwa_pliku_raportu(const TDataObliczen& data) {
    const auto dwie = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return "zorvan-" + std::to_string(data.rok) + "-" + dwie(data.miesiac) + "-" +
           dwie(data.dzien) + ".pdf";
}

} // namespace zorvan
