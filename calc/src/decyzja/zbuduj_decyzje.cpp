// The decision of each system from the 21 net pensions a run has shown, in exact integers.
#include "kwota_pola.h"
#include "odpowiedz.h"
#include "zorvan/decyzja.h"
#include "zorvan/liczby.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

using detail::TKwotaPola;
using detail::TRodzajKwoty;

constexpr std::size_t LICZBA_LAT = LATA_PROGNOZY + 1;

// Months as a whole number: the floor, held within ±2 000 000 000 so that every age and sum below
// stays exact in its integer. Only an age or a service no officer has lies beyond, and with it
// neither system shows a pension: each needs at least 5 years of police service today, and the
// age must exceed the service by 18 years.
int cale_miesiace(long double miesiace) {
    constexpr long double GRANICA = 2'000'000'000.0L;
    return static_cast<int>(std::clamp(std::floor(miesiace), -GRANICA, GRANICA));
}

// T_k in months from today, or nothing for NIGDY.
std::optional<std::int64_t> zwrot(int k, int k0, std::int64_t p_k, std::int64_t p_k0) {
    const std::int64_t zysk = p_k - p_k0;
    const std::int64_t niepobrane = 12 * static_cast<std::int64_t>(k - k0) * p_k0;
    if (zysk <= 0)
        return std::nullopt;
    if (niepobrane <= 0)
        return 12 * static_cast<std::int64_t>(k);
    return 12 * static_cast<std::int64_t>(k) + (niepobrane + zysk - 1) / zysk;
}

void wypelnij_lata(TDecyzjaSystemu& d, const std::array<TKwotaPola, LICZBA_LAT>& kwoty, int k0) {
    const std::int64_t p_k0 = kwoty[static_cast<std::size_t>(k0)].grosze;
    for (std::size_t i = 0; i < LICZBA_LAT; ++i) {
        TRokDecyzji& rok = d.lata[i];
        const int k = static_cast<int>(i);
        if (kwoty[i].rodzaj != TRodzajKwoty::kwota) {
            rok.tekst_zwrotu = TEKST_BRAK;
            continue;
        }
        const std::int64_t p_k = kwoty[i].grosze;
        rok.emerytura = p_k;
        if (i > 0 && kwoty[i - 1].rodzaj == TRodzajKwoty::kwota)
            rok.zysk_rok_do_roku = p_k - kwoty[i - 1].grosze;
        if (k == k0)
            continue; // tekst_zwrotu stays empty: nothing to pay back
        rok.zysk_do_k0 = p_k - p_k0;
        rok.niepobrane = 12 * static_cast<std::int64_t>(k - k0) * p_k0;
        rok.zwrot_miesiecy = zwrot(k, k0, p_k, p_k0);
        rok.zwrot_nigdy = !rok.zwrot_miesiecy;
        rok.tekst_zwrotu =
            rok.zwrot_miesiecy ? std::to_string(*rok.zwrot_miesiecy) : std::string(TEKST_NIGDY);
    }
}

void wypelnij_horyzonty(TDecyzjaSystemu& d, int wiek, int k0) {
    for (std::size_t j = 0; j < HORYZONTY_DECYZJI.size(); ++j) {
        THoryzontDecyzji& h = d.horyzonty[j];
        const std::int64_t do_horyzontu = 12 * static_cast<std::int64_t>(h.wiek_lat) - wiek;
        for (std::size_t i = 0; i < LICZBA_LAT; ++i) {
            if (!d.lata[i].emerytura)
                continue;
            const std::int64_t miesiace =
                std::max<std::int64_t>(0, do_horyzontu - 12 * static_cast<std::int64_t>(i));
            h.sumy[i] = *d.lata[i].emerytura * miesiace;
        }
        if (do_horyzontu - 12 * static_cast<std::int64_t>(k0) <= 0)
            continue; // the horizon comes before the earliest leaving: BRAK
        for (std::size_t i = 0; i < LICZBA_LAT; ++i)
            if (h.sumy[i] && (!h.suma || *h.sumy[i] > *h.suma)) {
                h.suma = h.sumy[i];
                h.najlepsze_lata = static_cast<int>(i);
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

TDecyzjaSystemu decyzja_systemu(const TPolaFormularza& pola, TSystem system, const TDecyzja& dane,
                                const TSeparatory& sep) {
    TDecyzjaSystemu d;
    d.system = system;
    for (std::size_t i = 0; i < LICZBA_LAT; ++i) {
        d.lata[i].lata_dalsze = static_cast<int>(i);
        d.lata[i].wiek_odejscia_miesiecy = dane.wiek_miesiecy + 12 * static_cast<int>(i);
    }
    for (std::size_t j = 0; j < HORYZONTY_DECYZJI.size(); ++j)
        d.horyzonty[j].wiek_lat = HORYZONTY_DECYZJI[j];

    std::array<TKwotaPola, LICZBA_LAT> kwoty;
    for (std::size_t i = 0; i < LICZBA_LAT; ++i)
        kwoty[i] = detail::odczytaj_kwote_pola(pole_netto(pola, system, static_cast<int>(i)), sep);

    const auto rodzaj = [&](TRodzajKwoty r) {
        return [r](const TKwotaPola& k) { return k.rodzaj == r; };
    };
    if (std::any_of(kwoty.begin(), kwoty.end(), rodzaj(TRodzajKwoty::poza_zakresem))) {
        d.stan = TStanDecyzji::poza_zakresem;
    } else if (std::none_of(kwoty.begin(), kwoty.end(), rodzaj(TRodzajKwoty::kwota))) {
        d.stan = TStanDecyzji::brak;
    } else {
        d.stan = TStanDecyzji::kwoty;
        const int k0 = static_cast<int>(
            std::find_if(kwoty.begin(), kwoty.end(), rodzaj(TRodzajKwoty::kwota)) - kwoty.begin());
        d.od = k0;
        wypelnij_lata(d, kwoty, k0);
        for (const TRokDecyzji& rok : d.lata)
            if (rok.emerytura &&
                (!d.najwyzsza_od ||
                 *rok.emerytura > *d.lata[static_cast<std::size_t>(*d.najwyzsza_od)].emerytura))
                d.najwyzsza_od = rok.lata_dalsze;
        wypelnij_horyzonty(d, dane.wiek_miesiecy, k0);
        dodaj_linie(d, d.od, "odejście teraz");
        dodaj_linie(d, najlepsze_do(d, 80), "najlepiej licząc do 80 lat");
        dodaj_linie(d, d.najwyzsza_od, "najwyższa emerytura");
    }
    if (d.stan != TStanDecyzji::kwoty) {
        const std::string_view tekst =
            d.stan == TStanDecyzji::brak ? TEKST_BRAK : TEKST_POZA_ZAKRESEM;
        for (TRokDecyzji& rok : d.lata)
            rok.tekst_zwrotu = tekst;
    }
    d.odpowiedz = detail::odpowiedz_systemu(d, dane.sluzba_dzis_miesiecy, sep);
    return d;
}

} // namespace

std::optional<TDecyzja> zbuduj_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                       const TSeparatory& sep) {
    if (koniec != TKoniecPrzebiegu::wyniki)
        return std::nullopt;
    TDecyzja d;
    // The age and the service as the checks read them: each a float, so 12 · age is exact.
    const long double wiek = odczytaj_liczbe(pola.lata_wiek, sep);
    d.wiek_miesiecy = cale_miesiace(12.0L * wiek);
    const long double lata_sluzby = odczytaj_liczbe(pola.lata_policja, sep);
    const long double miesiace_sluzby = odczytaj_liczbe(pola.miesiace_policja, sep);
    d.sluzba_dzis_miesiecy = cale_miesiace(12.0L * lata_sluzby + miesiace_sluzby);
    for (TSystem system : SYSTEMY)
        d.systemy.push_back(decyzja_systemu(pola, system, d, sep));
    d.zastrzezenie = detail::ZASTRZEZENIE_DECYZJI;
    return d;
}

} // namespace zorvan
