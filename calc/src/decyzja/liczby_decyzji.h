// The decision's figures alone, in plain arrays: the rules worked out once, for the model that the
// views show (zbuduj_decyzje) and for the sixty named texts that a batch writes for every row
// (wypisz_teksty_decyzji), which need neither the answer in words nor the chart.
#pragma once

#include "zorvan/decyzja.h"

#include <array>
#include <cstdint>

namespace zorvan::detail {

inline constexpr std::size_t LICZBA_LAT_DECYZJI = LATA_PROGNOZY + 1;
inline constexpr std::size_t LICZBA_HORYZONTOW = HORYZONTY_DECYZJI.size();

// The 64-bit arrays are left unset until policz_decyzje writes them (a batch makes one for every
// row): it writes each element that is read, P_k and L_k of every k, G_k, F_k and T_k of every
// k > k0 with an amount.
struct TLiczbySystemu {
    TStanDecyzji stan = TStanDecyzji::brak;
    // The rest only for TStanDecyzji::kwoty.
    int od = 0;                                         // k0
    int najwyzsza_od = 0;                               // the smallest k whose P_k is the largest
    std::array<bool, LICZBA_LAT_DECYZJI> jest{};        // P_k exists
    std::array<bool, LICZBA_LAT_DECYZJI> nigdy{};       // G_k ≤ 0
    std::array<int, LICZBA_HORYZONTOW> najlepsze{};     // the best k; -1 for BRAK
    std::array<std::int64_t, LICZBA_HORYZONTOW> suma{}; // its L_k
    std::array<std::int64_t, LICZBA_LAT_DECYZJI> emerytura;  // P_k
    std::array<std::int64_t, LICZBA_LAT_DECYZJI> zysk;       // G_k, for k > k0
    std::array<std::int64_t, LICZBA_LAT_DECYZJI> niepobrane; // F_k, for k > k0
    std::array<std::int64_t, LICZBA_LAT_DECYZJI> zwrot;      // T_k, unless NIGDY
    std::array<std::array<std::int64_t, LICZBA_LAT_DECYZJI>, LICZBA_HORYZONTOW> sumy; // L_k
};

struct TLiczbyDecyzji {
    int wiek_miesiecy = 0; // A
    std::array<TLiczbySystemu, SYSTEMY.size()> systemy;
};

// The figures of the run that left `pola` and ended as `koniec`; false when there is no decision
// (a warning or an error).
bool policz_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec, const TSeparatory& sep,
                    TLiczbyDecyzji& liczby);

// A series of 21 net texts beside the systems' fields (the law view's), k = 0 … LATA_PROGNOZY.
using TSzeregNetto = std::array<const std::string*, LICZBA_LAT_DECYZJI>;

// The figures of that one series, read as a system's fields are, for the officer of the run that
// left `pola` (its age): in liczby.systemy[0], the other systems without amounts. False, as
// policz_decyzje, after a warning or an error.
bool policz_decyzje_szeregu(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                            const TSzeregNetto& netto, const TSeparatory& sep,
                            TLiczbyDecyzji& liczby);

// The decision over that series, one entry in `systemy`, for the system `system` (a row of the
// law); none after a warning or an error.
std::optional<TDecyzja> zbuduj_decyzje_szeregu(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                               TSystem system, const TSzeregNetto& netto,
                                               const TSeparatory& sep);

// Months as a whole number, the floor, held within ±2 000 000 000 (see liczby_decyzji.cpp).
int cale_miesiace(long double miesiace);

// The sixty texts from the figures.
void wypisz_teksty(const TLiczbyDecyzji& liczby, const TSeparatory& sep,
                   TTekstyDecyzjiWiersza& teksty);

} // namespace zorvan::detail
