// The rules of the decision, in exact integers, over the 21 net pensions of each system.
#include "liczby_decyzji.h"

#include "kwota_pola.h"
#include "zorvan/liczby.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zorvan::detail {

// Held within ±2 000 000 000 so that every age and sum stays exact in its integer: a pension
// below 10 000 000 zł times the months to a horizon stays far inside 64 bits. Only an age or a
// service no officer has lies beyond, and with it neither system shows a pension: each needs at
// least 5 years of police service today, and the age must exceed the service by 18 years.
int cale_miesiace(long double miesiace) {
    constexpr long double GRANICA = 2'000'000'000.0L;
    return static_cast<int>(std::clamp(std::floor(miesiace), -GRANICA, GRANICA));
}

namespace {

void policz_lata(TLiczbySystemu& s) {
    const int k0 = s.od;
    const std::int64_t p_k0 = s.emerytura[static_cast<std::size_t>(k0)];
    for (int k = k0 + 1; k <= LATA_PROGNOZY; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (!s.jest[i])
            continue;
        s.zysk[i] = s.emerytura[i] - p_k0;
        s.niepobrane[i] = 12 * static_cast<std::int64_t>(k - k0) * p_k0;
        s.nigdy[i] = s.zysk[i] <= 0;
        if (s.nigdy[i])
            continue;
        // T_k = 12·k when nothing was given up, else 12·k + ⌈F_k / G_k⌉.
        s.zwrot[i] = 12 * static_cast<std::int64_t>(k);
        if (s.niepobrane[i] > 0)
            s.zwrot[i] += (s.niepobrane[i] + s.zysk[i] - 1) / s.zysk[i];
    }
}

void policz_horyzonty(TLiczbySystemu& s, int wiek) {
    // L_k for every horizon in one pass over k, the four horizons side by side; a k without a
    // pension gets the smallest value, so that it is never the best while the search needs no
    // branch for it.
    constexpr std::int64_t NIC = std::numeric_limits<std::int64_t>::min();
    std::array<std::int64_t, LICZBA_HORYZONTOW> do_horyzontu;
    std::array<std::int64_t, LICZBA_HORYZONTOW> najwieksza;
    std::array<std::size_t, LICZBA_HORYZONTOW> najlepsze;
    for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
        do_horyzontu[j] = 12 * static_cast<std::int64_t>(HORYZONTY_DECYZJI[j]) - wiek;
        najwieksza[j] = NIC;
        najlepsze[j] = static_cast<std::size_t>(s.od);
    }
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i) {
        const std::int64_t odejscie = 12 * static_cast<std::int64_t>(i);
        for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
            const std::int64_t miesiace = std::max<std::int64_t>(0, do_horyzontu[j] - odejscie);
            const std::int64_t suma = s.jest[i] ? s.emerytura[i] * miesiace : NIC;
            s.sumy[j][i] = suma;
            // The largest L_k, the smallest k on a tie; from k0 on, and k0 has a pension.
            const bool wieksza = suma > najwieksza[j];
            najwieksza[j] = wieksza ? suma : najwieksza[j];
            najlepsze[j] = wieksza ? i : najlepsze[j];
        }
    }
    for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
        // The horizon comes before the earliest leaving: BRAK.
        const bool brak = do_horyzontu[j] - 12 * static_cast<std::int64_t>(s.od) <= 0;
        s.najlepsze[j] = brak ? -1 : static_cast<int>(najlepsze[j]);
        s.suma[j] = najwieksza[j];
    }
}

// Most amounts are 4 to 16 bytes: two overlapping 8-byte words compare the longer ones.
bool takie_same(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const std::size_t n = a.size();
    if (n < 8 || n > 16)
        return a == b;
    std::uint64_t a1, b1, a2, b2;
    std::memcpy(&a1, a.data(), 8);
    std::memcpy(&b1, b.data(), 8);
    std::memcpy(&a2, a.data() + n - 8, 8);
    std::memcpy(&b2, b.data() + n - 8, 8);
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

void policz_system(const TSzeregNetto& netto, int wiek, const TSeparatory& sep, TLiczbySystemu& s) {
    bool poza = false, jakakolwiek = false;
    // Past the caps most years show the amount of the year before: read once.
    const std::string* poprzedni = nullptr;
    TKwotaPola k;
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i) {
        const std::string& tekst = *netto[i];
        if (poprzedni == nullptr || !takie_same(tekst, *poprzedni))
            k = odczytaj_kwote_pola(tekst, sep);
        poprzedni = &tekst;
        poza |= k.rodzaj == TRodzajKwoty::poza_zakresem;
        s.jest[i] = k.rodzaj == TRodzajKwoty::kwota;
        s.emerytura[i] = k.grosze;
        jakakolwiek |= s.jest[i];
    }
    s.stan = poza          ? TStanDecyzji::poza_zakresem
             : jakakolwiek ? TStanDecyzji::kwoty
                           : TStanDecyzji::brak;
    if (s.stan != TStanDecyzji::kwoty)
        return;
    s.od = static_cast<int>(std::find(s.jest.begin(), s.jest.end(), true) - s.jest.begin());
    s.najwyzsza_od = s.od;
    for (int k = s.od + 1; k <= LATA_PROGNOZY; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (s.jest[i] && s.emerytura[i] > s.emerytura[static_cast<std::size_t>(s.najwyzsza_od)])
            s.najwyzsza_od = k;
    }
    policz_lata(s);
    policz_horyzonty(s, wiek);
}

// The system's 21 fields as a series.
TSzeregNetto szereg_systemu(const TPolaFormularza& pola, TSystem system) {
    TSzeregNetto szereg;
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i)
        szereg[i] = &pole_netto(pola, system, static_cast<int>(i));
    return szereg;
}

// A, the age as the checks read it: a float, so 12 · age is exact.
int wiek_w_miesiacach(const TPolaFormularza& pola, const TSeparatory& sep) {
    return cale_miesiace(12.0L * odczytaj_liczbe(pola.lata_wiek, sep));
}

} // namespace

bool policz_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec, const TSeparatory& sep,
                    TLiczbyDecyzji& liczby) {
    if (koniec != TKoniecPrzebiegu::wyniki)
        return false;
    liczby.wiek_miesiecy = wiek_w_miesiacach(pola, sep);
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i)
        policz_system(szereg_systemu(pola, SYSTEMY[i]), liczby.wiek_miesiecy, sep,
                      liczby.systemy[i]);
    return true;
}

bool policz_decyzje_szeregu(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                            const TSzeregNetto& netto, const TSeparatory& sep,
                            TLiczbyDecyzji& liczby) {
    if (koniec != TKoniecPrzebiegu::wyniki)
        return false;
    liczby.wiek_miesiecy = wiek_w_miesiacach(pola, sep);
    policz_system(netto, liczby.wiek_miesiecy, sep, liczby.systemy[0]);
    for (std::size_t i = 1; i < liczby.systemy.size(); ++i)
        liczby.systemy[i].stan = TStanDecyzji::brak;
    return true;
}

} // namespace zorvan::detail
