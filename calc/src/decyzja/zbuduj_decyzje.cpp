// The decision model that the views show: the figures of liczby_decyzji.cpp, with the ages of
// leaving, the gains year on year, the chart's lines and the answer in words.
#include "liczby_decyzji.h"
#include "odpowiedz.h"
#include "zorvan/decyzja.h"
#include "zorvan/liczby.h"

#include <algorithm>

namespace zorvan {

namespace {

using detail::LICZBA_HORYZONTOW;
using detail::LICZBA_LAT_DECYZJI;
using detail::TLiczbySystemu;

void wypelnij_lata(TDecyzjaSystemu& d, const TLiczbySystemu& s) {
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i) {
        TRokDecyzji& rok = d.lata[i];
        const int k = static_cast<int>(i);
        if (!s.jest[i]) {
            rok.tekst_zwrotu = TEKST_BRAK;
            continue;
        }
        rok.emerytura = s.emerytura[i];
        if (i > 0 && s.jest[i - 1])
            rok.zysk_rok_do_roku = s.emerytura[i] - s.emerytura[i - 1];
        if (k == s.od)
            continue; // tekst_zwrotu stays empty: nothing to pay back
        rok.zysk_do_k0 = s.zysk[i];
        rok.niepobrane = s.niepobrane[i];
        rok.zwrot_nigdy = s.nigdy[i];
        if (!s.nigdy[i])
            rok.zwrot_miesiecy = s.zwrot[i];
        rok.tekst_zwrotu = s.nigdy[i] ? std::string(TEKST_NIGDY) : std::to_string(s.zwrot[i]);
        if (rok.zwrot_miesiecy)
            rok.wiek_zwrotu_miesiecy = d.lata[0].wiek_odejscia_miesiecy + *rok.zwrot_miesiecy;
    }
    for (TRokDecyzji& rok : d.lata)
        detail::opisz_zwrot(rok);
}

void wypelnij_horyzonty(TDecyzjaSystemu& d, const TLiczbySystemu& s) {
    for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
        THoryzontDecyzji& h = d.horyzonty[j];
        for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i)
            if (s.jest[i])
                h.sumy[i] = s.sumy[j][i];
        if (s.najlepsze[j] >= 0) {
            h.najlepsze_lata = s.najlepsze[j];
            h.suma = s.suma[j];
        }
    }
}

void dodaj_linie(TDecyzjaSystemu& d, std::optional<int> k, std::string_view opis) {
    if (!k || std::any_of(d.wykres.begin(), d.wykres.end(),
                          [&](const TLiniaWykresuDecyzji& l) { return l.lata_dalsze == *k; }))
        return;
    const TRokDecyzji& rok = d.lata[static_cast<std::size_t>(*k)];
    d.wykres.push_back({*k, std::string(opis), rok.wiek_odejscia_miesiecy, *rok.emerytura});
}

std::optional<int> najlepsze_do(const TDecyzjaSystemu& d, int wiek_lat) {
    for (const THoryzontDecyzji& h : d.horyzonty)
        if (h.wiek_lat == wiek_lat)
            return h.najlepsze_lata;
    return std::nullopt;
}

TDecyzjaSystemu decyzja_systemu(TSystem system, const TLiczbySystemu& s, int wiek,
                                int sluzba_dzis) {
    TDecyzjaSystemu d;
    d.system = system;
    d.stan = s.stan;
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i) {
        d.lata[i].lata_dalsze = static_cast<int>(i);
        d.lata[i].wiek_odejscia_miesiecy = wiek + 12 * static_cast<int>(i);
        d.lata[i].sluzba_odejscia_miesiecy = sluzba_dzis + 12 * static_cast<int>(i);
    }
    for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j)
        d.horyzonty[j].wiek_lat = HORYZONTY_DECYZJI[j];
    if (s.stan != TStanDecyzji::kwoty) {
        const std::string_view tekst =
            s.stan == TStanDecyzji::brak ? TEKST_BRAK : TEKST_POZA_ZAKRESEM;
        for (TRokDecyzji& rok : d.lata) {
            rok.tekst_zwrotu = tekst;
            detail::opisz_zwrot(rok);
        }
        return d;
    }
    d.od = s.od;
    d.najwyzsza_od = s.najwyzsza_od;
    wypelnij_lata(d, s);
    wypelnij_horyzonty(d, s);
    // The chart: the earliest leaving, the best counted to 80, the highest pension's first year.
    dodaj_linie(d, d.od, *d.od == 0 ? "odejście teraz" : "najwcześniejsze odejście");
    dodaj_linie(d, najlepsze_do(d, 80), "najlepiej licząc do 80 lat");
    dodaj_linie(d, d.najwyzsza_od, "najwyższa emerytura");
    return d;
}

} // namespace

std::optional<TDecyzja> zbuduj_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                       const TSeparatory& sep) {
    detail::TLiczbyDecyzji liczby;
    if (!detail::policz_decyzje(pola, koniec, sep, liczby))
        return std::nullopt;
    TDecyzja d;
    d.wiek_miesiecy = liczby.wiek_miesiecy;
    const long double lata_sluzby = odczytaj_liczbe(pola.lata_policja, sep);
    const long double miesiace_sluzby = odczytaj_liczbe(pola.miesiace_policja, sep);
    d.sluzba_dzis_miesiecy = detail::cale_miesiace(12.0L * lata_sluzby + miesiace_sluzby);
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        d.systemy.push_back(decyzja_systemu(SYSTEMY[i], liczby.systemy[i], d.wiek_miesiecy,
                                            d.sluzba_dzis_miesiecy));
        d.systemy.back().odpowiedz =
            detail::odpowiedz_systemu(d.systemy.back(), d.sluzba_dzis_miesiecy, sep);
    }
    d.zastrzezenie = detail::ZASTRZEZENIE_DECYZJI;
    return d;
}

std::optional<TDecyzja> detail::zbuduj_decyzje_szeregu(const TPolaFormularza& pola,
                                                       TKoniecPrzebiegu koniec, TSystem system,
                                                       const TSzeregNetto& netto,
                                                       const TSeparatory& sep) {
    detail::TLiczbyDecyzji liczby;
    if (!detail::policz_decyzje_szeregu(pola, koniec, netto, sep, liczby))
        return std::nullopt;
    // The same officer as the systems' decision: its age and service, its words.
    std::optional<TDecyzja> d = zbuduj_decyzje(pola, koniec, sep);
    d->systemy.assign(
        1, decyzja_systemu(system, liczby.systemy[0], d->wiek_miesiecy, d->sluzba_dzis_miesiecy));
    d->systemy.front().odpowiedz =
        detail::odpowiedz_systemu(d->systemy.front(), d->sluzba_dzis_miesiecy, sep);
    return d;
}

} // namespace zorvan
