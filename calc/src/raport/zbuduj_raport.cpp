// The report of one run: the inputs, today's breakdown under both systems with each rule in
// words, the twenty-year table and the closing note. Its amounts are the run's own texts and the
// breakdown's stored values, never a figure computed apart from the formula.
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

std::string liczba(float wartosc, const TSeparatory& sep) {
    std::string tekst;
    wpisz_liczbe(tekst, wartosc, sep);
    return tekst;
}

// The lines of one system's breakdown. The rates and thresholds in the rules are the ones the
// formula uses for that system.
std::vector<TWierszRaportu> wiersze_rozbicia(const TRozbicieWariantu& r, const TSeparatory& sep) {
    const bool nowy = r.system == TSystem::nowy;
    const auto mies = [&](float m) { return "z " + liczba(m, sep) + " mies."; };
    const auto proc = [&](float p) { return liczba(p, sep) + " %"; };
    const auto tak_nie = [](bool b) { return std::string(b ? "TAK" : "NIE"); };
    const std::string pole_netto = nowy ? "emerytura_netto_nowa" : "emerytura_netto";

    std::vector<TWierszRaportu> w = {
        {"miesiace_sluzby", "Służba w Policji", liczba(r.miesiace_sluzby, sep) + " mies.",
         "lata × 12 + miesiące", "wysluga"},
        {"miesiace_ponad_prog", nowy ? "Służba ponad 25 lat" : "Służba ponad 15 lat",
         liczba(r.miesiace_ponad_prog, sep) + " mies.",
         nowy ? "służba − 300 miesięcy" : "służba − 180 miesięcy", "wysluga"},
        {"procent_podstawowy", "Procent podstawowy", proc(r.procent_podstawowy),
         nowy ? "65 % za 25 lat służby, 3 % za każdy dalszy rok"
              : "40 % za 15 lat służby, 2,6 % za każdy dalszy rok",
         "wysluga"},
        {"procent_at", "Służba jako nurek lub AT", proc(r.procent_at),
         "2 % za rok, " + mies(r.miesiace_at), "wysluga"},
        {"procent_lotnik", "Personel latający / pływający", proc(r.procent_lotnik),
         "1 % za rok, " + mies(r.miesiace_lotnik), "wysluga"},
        {"procent_szkodliwe", "Służba w warunkach szkodliwych", proc(r.procent_szkodliwe),
         "0,5 % za rok, " + mies(r.miesiace_szkodliwe), "wysluga"},
        {"suma_sluzby", "Razem za służbę", proc(r.suma_sluzby),
         "procent podstawowy i dodatki za służbę", "wysluga"},
        {"procent_cywil", "Praca „w cywilu”", proc(r.procent_cywil),
         "2,6 % za rok przez pierwsze 3 lata, 1,3 % za każdy dalszy rok, " + mies(r.miesiace_cywil),
         "wysluga"},
        {"procent_szkola", "Szkoła / studia, lata nieskładkowe", proc(r.procent_szkola),
         "0,7 % za rok, " + mies(r.miesiace_szkola), "wysluga"},
        {"suma_procentow", "Razem przed limitem", proc(r.suma_procentow),
         "służba, praca „w cywilu” i szkoła", "wysluga"},
        {"limit_75", "Obcięto do 75 %", tak_nie(r.limit_75),
         "limit 75 % dla wysługi bez procentów za zdrowie", "wysluga"},
        {"procenty_zdrowie", "Procenty za zdrowie", proc(r.procenty_zdrowie),
         "doliczane po limicie 75 %", "wysluga"},
        {"wysluga_ze_zdrowiem", "Razem ze zdrowiem", proc(r.wysluga_ze_zdrowiem),
         "wysługa po limicie 75 % i procenty za zdrowie", "wysluga"},
        {"limit_80", "Obcięto do 80 %", tak_nie(r.limit_80),
         "limit 80 % łącznie z procentami za zdrowie", "wysluga"},
    };
    if (nowy)
        w.push_back({"regula_wieku", "Wysługa 80 % za wiek", tak_nie(r.regula_wieku),
                     "ukończone ponad 54 lata dają 80 % niezależnie od służby", "wysluga"});
    const TWynikWariantu& k = r.wynik;
    const TSlowaPrzepisow& slowa = opis_przepisow(r.przepisy).slowa;
    w.insert(
        w.end(),
        {
            {"wysluga", "Wysługa w procentach", liczba(k.wysluga, sep),
             "po limitach; procent podstawy", "wysluga"},
            {"podstawa", "Podstawa (z 13-stką i ew. podwyżką)", liczba(k.podstawa, sep),
             "(dochód brutto + podwyżka) × 13 : 12", "podstawa"},
            {"emerytura_brutto", "Emerytura brutto", liczba(k.emerytura_brutto, sep),
             "podstawa × wysługa %", "emerytura_brutto"},
            {"kasa_chorych", "Kasa chorych", liczba(k.kasa_chorych, sep),
             std::string(slowa.zasada_kasy_chorych), "kasa_chorych"},
            {"skladka_odliczana", "Składka odliczana od podatku", liczba(k.skladka_odliczana, sep),
             std::string(slowa.zasada_skladki_odliczanej), "podatek_dochodowy"},
        });
    if (r.podstawa_opodatkowania)
        w.push_back({"podstawa_opodatkowania", "Podstawa opodatkowania",
                     liczba(*r.podstawa_opodatkowania, sep),
                     std::string(slowa.zasada_podstawy_opodatkowania), "podatek_dochodowy"});
    w.insert(w.end(),
             {
                 {"podatek_przed_zaokragleniem", "Podatek przed zaokrągleniem",
                  liczba(r.podatek_przed_zaokragleniem, sep),
                  std::string(slowa.zasada_podatku_przed_zaokragleniem), "podatek_dochodowy"},
                 {"podatek_dochodowy", "Podatek dochodowy", liczba(k.podatek_dochodowy, sep),
                  std::string(slowa.zasada_podatku), "podatek_dochodowy"},
             });
    w.push_back({"netto", "Emerytura na rękę", liczba(k.netto, sep),
                 "brutto − kasa chorych − podatek", pole_netto});
    // The new system's box shows its net pension alone; every line of its breakdown explains
    // that one box.
    if (nowy)
        for (TWierszRaportu& wiersz : w)
            wiersz.pole = pole_netto;
    return w;
}

// A scenario whose result the rules withhold: why, and what the boxes show instead.
std::vector<TWierszRaportu> wiersze_bez_wyniku(bool nowy, const TPolaFormularza& pola) {
    std::vector<TWierszRaportu> w;
    w.push_back({"", "Wynik", std::string(TEKST_BRAK),
                 nowy ? "nowy system wymaga dziś 25 pełnych lat służby"
                      : "stary system wymaga dziś 15 pełnych lat służby",
                 nowy ? "emerytura_netto_nowa" : "emerytura_netto"});
    if (!nowy)
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string& tekst = pole_wynikowe(pola, i);
            if (!tekst.empty())
                w.push_back({"", detail::podpis_pola_wynikowego(i), tekst, "",
                             std::string(NAZWY_POL_WYNIKOWYCH[i])});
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
    for (const TSystem system : {TSystem::stary, TSystem::nowy}) {
        const bool nowy = system == TSystem::nowy;
        const bool jest_wynik = pokazuje_kwote(nowy ? p.emerytura_netto_nowa : p.emerytura_netto);
        TSekcjaRaportu sekcja{nowy ? "nowy" : "stary",
                              nowy ? "Nowy system na dzień dzisiejszy"
                                   : "Stary system na dzień dzisiejszy",
                              {}};
        if (jest_wynik) {
            const TRozbicieWariantu r = rozbij_wariant(dane, system, 0, dane.lata_wiek, przepisy);
            sekcja.wiersze = wiersze_rozbicia(r, sep);
            for (const TPozycjaRozbicia& poz : detail::pozycje_rozbicia())
                if (nowy || !poz.tylko_nowy)
                    raport.szczegoly.at(n++) = detail::tekst_pozycji(poz, r, sep);
        } else {
            sekcja.wiersze = wiersze_bez_wyniku(nowy, p);
            for (const TPozycjaRozbicia& poz : detail::pozycje_rozbicia())
                if (nowy || !poz.tylko_nowy)
                    raport.szczegoly.at(n++) = std::string(TEKST_BRAK);
        }
        raport.sekcje.push_back(std::move(sekcja));
    }

    // The twenty-year table, with the amounts for a chart where a text shows one.
    TWarianty warianty(dane, przepisy);
    for (int k = 0; k <= 20; ++k) {
        TWierszPrognozy w;
        w.lata_dalsze = k;
        w.etykieta = k == 0 ? "dziś" : lata_slownie(k);
        w.stary = pole_netto(p, TSystem::stary, k);
        w.nowy = pole_netto(p, TSystem::nowy, k);
        if (pokazuje_kwote(w.stary))
            w.stary_netto = warianty.oblicz(TSystem::stary, k, dane.lata_wiek).netto;
        if (pokazuje_kwote(w.nowy))
            w.nowy_netto = warianty.oblicz(TSystem::nowy, k, dane.lata_wiek).netto;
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
