// The decision's chart: for each line the model names, how much more the pension drawn in total
// is than by leaving at k0, against age. Every figure is an exact integer: the views only place
// them.
#include "wykres.h"

#include "odpowiedz.h"
#include "pisz_od_konca.h"

#include <algorithm>
#include <limits>

namespace zorvan::detail {

namespace {

// About this many steps between the amount axis's ends.
constexpr std::int64_t PODZIALEK_KWOT = 5;
// The ages on the axis every so many years; a horizon falls on each fifth year.
constexpr int CO_ILE_LAT = 5;
// More marks than any officer's axis has (about 20): an age far outside one is still drawn.
constexpr std::size_t NAJWIECEJ_PODZIALEK = 200;

std::int64_t podloga(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t sufit(std::int64_t a, std::int64_t b) {
    return -podloga(-a, b);
}

// A step of 1, 2 or 5 times a power of ten złoty, the smallest that covers `rozpietosc` grosze in
// PODZIALEK_KWOT steps.
std::int64_t krok_kwot(std::int64_t rozpietosc) {
    const std::int64_t potrzebny = sufit(rozpietosc, PODZIALEK_KWOT);
    for (std::int64_t potega = 100;; potega *= 10)
        for (const std::int64_t mnoznik : {1, 2, 5})
            if (mnoznik * potega >= potrzebny ||
                potega > std::numeric_limits<std::int64_t>::max() / 50)
                return mnoznik * potega;
}

// Whole złoty as the results group them: "-50 000".
std::string tekst_zlotych(std::int64_t grosze, const TSeparatory& sep) {
    char bufor[64];
    char* const koniec = bufor + sizeof bufor;
    char* p = zlote_od_konca(wartosc_bezwzgledna(grosze) / 100, sep, koniec);
    if (grosze < 0)
        *--p = '-';
    return {p, koniec};
}

// How much more leaving after k has drawn by `wiek` than leaving at k0.
std::int64_t roznica(const TDecyzjaSystemu& d, int k, std::int64_t wiek) {
    const auto pobrane = [&](int lata) {
        const TRokDecyzji& rok = d.lata[static_cast<std::size_t>(lata)];
        return *rok.emerytura * std::max<std::int64_t>(0, wiek - rok.wiek_odejscia_miesiecy);
    };
    return pobrane(k) - pobrane(*d.pierwsze_lata);
}

// The legend's words: "najlepiej licząc do 80 lat (odejście w wieku 49 lat, zwrot w wieku 77 lat
// i 6 miesięcy)".
std::string legenda(const TDecyzjaSystemu& d, int k, std::string_view opis) {
    const TRokDecyzji& rok = d.lata[static_cast<std::size_t>(k)];
    std::string t = std::string(opis) + " (odejście w wieku " +
                    miesiace_slownie_dopelniacz(rok.wiek_odejscia_miesiecy);
    if (k > *d.pierwsze_lata && !rok.zwrot_w_zdaniu.empty())
        t += ", zwrot " + rok.zwrot_w_zdaniu;
    return t + ")";
}

// The line of leaving after k further years on an age axis from `dzis` to `koniec_osi` months.
TLiniaWykresuDecyzji linia(const TDecyzjaSystemu& d, int k, std::string_view opis, int dzis,
                           int koniec_osi) {
    const TRokDecyzji& rok = d.lata[static_cast<std::size_t>(k)];
    TLiniaWykresuDecyzji l;
    l.lata_dalsze = k;
    l.opis = opis;
    l.legenda = legenda(d, k, opis);
    l.wiek_odejscia_miesiecy = rok.wiek_odejscia_miesiecy;
    l.emerytura = *rok.emerytura;
    // The corners: today, k0's leaving (the line starts to fall), its own leaving (it starts to
    // rise, at or after k0's), the axis's end; those within the axis, each once.
    const int wieki[] = {dzis,
                         d.lata[static_cast<std::size_t>(*d.pierwsze_lata)].wiek_odejscia_miesiecy,
                         rok.wiek_odejscia_miesiecy, koniec_osi};
    for (const int wiek : wieki)
        if (wiek >= dzis && wiek <= koniec_osi &&
            (l.punkty.empty() || wiek > l.punkty.back().wiek_miesiecy))
            l.punkty.push_back({wiek, roznica(d, k, wiek)});
    if (rok.wiek_zwrotu_miesiecy && k > *d.pierwsze_lata && *rok.wiek_zwrotu_miesiecy <= koniec_osi)
        l.zwrot_na_osi_miesiecy = static_cast<int>(*rok.wiek_zwrotu_miesiecy);
    return l;
}

void dodaj_linie(TWykresDecyzji& w, const TDecyzjaSystemu& d, std::optional<int> k,
                 std::size_t styl, std::string_view opis) {
    if (!k || std::any_of(w.linie.begin(), w.linie.end(),
                          [&](const TLiniaWykresuDecyzji& l) { return l.lata_dalsze == *k; }))
        return;
    w.linie.push_back(linia(d, *k, opis, w.od_wieku_miesiecy, w.do_wieku_miesiecy));
    w.linie.back().styl = styl;
}

std::optional<int> najlepsze_do(const TDecyzjaSystemu& d, int wiek_lat) {
    for (const THoryzontDecyzji& h : d.horyzonty)
        if (h.wiek_lat == wiek_lat)
            return h.najlepsze_lata;
    return std::nullopt;
}

void podzialki_kwot(TWykresDecyzji& w, const TSeparatory& sep) {
    // Zero always on the axis: the lines start there and cross it at their break-evens.
    std::int64_t najmniejsza = 0, najwieksza = 0;
    for (const TLiniaWykresuDecyzji& l : w.linie)
        for (const TPunktWykresuDecyzji& p : l.punkty) {
            najmniejsza = std::min(najmniejsza, p.roznica);
            najwieksza = std::max(najwieksza, p.roznica);
        }
    const std::int64_t krok = krok_kwot(std::max<std::int64_t>(najwieksza - najmniejsza, 1));
    w.od_grosze = podloga(najmniejsza, krok) * krok;
    w.do_grosze = std::max(sufit(najwieksza, krok) * krok, w.od_grosze + krok);
    for (std::int64_t g = w.od_grosze; g <= w.do_grosze; g += krok)
        w.kwoty.push_back({g, tekst_zlotych(g, sep)});
}

void podzialki_wieku(TWykresDecyzji& w) {
    const std::int64_t co_miesiecy = 12 * CO_ILE_LAT;
    for (std::int64_t m = sufit(w.od_wieku_miesiecy, co_miesiecy) * co_miesiecy;
         m <= w.do_wieku_miesiecy && w.wieki.size() < NAJWIECEJ_PODZIALEK; m += co_miesiecy) {
        const int lata = static_cast<int>(m / 12);
        const bool horyzont = std::find(HORYZONTY_DECYZJI.begin(), HORYZONTY_DECYZJI.end(), lata) !=
                              HORYZONTY_DECYZJI.end();
        w.wieki.push_back({lata, horyzont});
    }
}

} // namespace

int koniec_osi_wieku(int wiek_dzis) {
    return std::max(12 * HORYZONTY_DECYZJI.back(), wiek_dzis + 12);
}

TWykresDecyzji zbuduj_wykres(const TDecyzjaSystemu& d, int wiek_dzis, const TSeparatory& sep) {
    TWykresDecyzji w;
    w.od_wieku_miesiecy = wiek_dzis;
    w.do_wieku_miesiecy = koniec_osi_wieku(wiek_dzis);
    podzialki_wieku(w);
    if (d.stan == TStanDecyzji::kwoty) {
        const int k0 = *d.pierwsze_lata;
        w.opis_osi_kwot = std::string("zł więcej niż przy ") +
                          (k0 == 0 ? "odejściu teraz" : "najwcześniejszym odejściu");
        // The earliest leaving, the zero line every other is measured from; the best counted to
        // the answer's horizon; the highest pension's first year.
        dodaj_linie(w, d, k0, 0, k0 == 0 ? "odejście teraz" : "najwcześniejsze odejście");
        dodaj_linie(w, d, najlepsze_do(d, HORYZONT_ODPOWIEDZI), 1,
                    "najlepiej licząc do " + std::to_string(HORYZONT_ODPOWIEDZI) + " lat");
        dodaj_linie(w, d, d.lata_najwyzszej, 2, "najwyższa emerytura");
    }
    podzialki_kwot(w, sep);
    return w;
}

} // namespace zorvan::detail
