// "Odejść teraz czy służyć dłużej?": what serving on does to the pension an officer will draw,
// worked out from the amounts a run has just shown.
//
// It compares pensions only. Pay while serving, other income, indexation beyond today's money,
// the 13th and 14th pension and the limits on earning beside a police pension are not in it; every
// amount is in today's money, as the twenty-year table is.
//
// For each system S and k = 0 … 20 further years, P_k is the amount the field shows, read back
// exactly in grosze ("4 114,69" → 411 469); a field showing "BRAK" has none. k0 is the first k
// with an amount: the earliest leaving with a pension. For k > k0 with an amount:
//   G_k = P_k − P_k0                 the monthly gain, for life
//   F_k = 12 · (k − k0) · P_k0       the pension not drawn while serving those years
//   T_k, the break-even in months from today: NIGDY when G_k ≤ 0; 12·k when F_k ≤ 0;
//        otherwise 12·k + ⌈F_k / G_k⌉
// With A = ⌊12 · age⌋ (the age number of the checks, in whole months) and a horizon h of 75, 80,
// 85 or 90 years, the pension counted to h is L_k = P_k · max(0, 12·h − A − 12·k) grosze; the
// best k is the one with the largest L_k, the smallest on a tie, and none (BRAK) when
// 12·h − A − 12·k0 ≤ 0. Everything is exact integer arithmetic.
//
// If any amount of S is in the exponent form (10 000 000 and more), every text of S is
// "POZA ZAKRESEM"; if S has no amount at all, every text of S is "BRAK".
//
// Example (2026's tax rules; pay 6200 + 300, 22 years 4 months, 3 years AT, 5 years of school,
// age 47): the old system shows 4 114,69 today, 4 259,30, 4 403,91 and 4 471,94 after 1 … 3
// years and 4 471,94 from then on. k0 = 0, A = 564; for k = 2: G = 289,22, F = 98 752,56, T = 366
// months (age 77 years 6 months); counted to 80 the best k is 2 with 1 638 254,52; counted to 75 it
// is 0.
#pragma once

#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"
#include "zorvan/systemy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

// The ages, in years, to which the pension drawn is counted.
inline constexpr std::array<int, 4> HORYZONTY_DECYZJI = {75, 80, 85, 90};

// The texts of a system with no decision.
inline constexpr std::string_view TEKST_NIGDY = "NIGDY";
inline constexpr std::string_view TEKST_POZA_ZAKRESEM = "POZA ZAKRESEM";

// Whether a system has a decision: amounts to compare, no amount at all, or an amount beyond the
// plain form.
enum class TStanDecyzji { kwoty, brak, poza_zakresem };

// One k of one system. Amounts are in grosze; each text is written with the run's separators.
struct TRokDecyzji {
    int lata_dalsze = 0;                          // k
    int wiek_odejscia_miesiecy = 0;               // A + 12·k
    int sluzba_odejscia_miesiecy = 0;             // the police service at leaving: today's + 12·k
    std::optional<std::int64_t> emerytura;        // P_k; none where the field shows "BRAK"
    std::optional<std::int64_t> zysk_do_k0;       // G_k, for k > k0 with an amount
    std::optional<std::int64_t> zysk_rok_do_roku; // P_k − P_(k−1), where both exist
    std::optional<std::int64_t> niepobrane;       // F_k, for k > k0 with an amount
    std::optional<std::int64_t> zwrot_miesiecy;   // T_k, unless NIGDY
    bool zwrot_nigdy = false;                     // G_k ≤ 0
    std::string tekst_zwrotu; // what S_zwrot_k shows ("366", "NIGDY", "BRAK", "")
    std::optional<std::int64_t> wiek_zwrotu_miesiecy; // A + T_k: the age at which it pays back
    // The break-even as every view shows it: the age in words ("77 lat i 6 miesięcy") within
    // 200 years of age, beyond them the months from today ("po 1953 mies."); without a break-even
    // the text of S_zwrot_k. `zwrot_w_zdaniu` is the same for a sentence: "w wieku 77 lat
    // i 6 miesięcy", "po 1953 miesiącach", "nigdy", empty without a break-even.
    std::string wiek_zwrotu;
    std::string zwrot_w_zdaniu;
};

// One horizon of one system.
struct THoryzontDecyzji {
    int wiek_lat = 0;                  // h
    std::optional<int> najlepsze_lata; // the best k; none is "BRAK"
    std::optional<std::int64_t> suma;  // its L_k
    std::array<std::optional<std::int64_t>, LATA_PROGNOZY + 1>
        sumy; // L_k of every k with an amount
};

// A line of the chart: the pension drawn in total from leaving after k further years, growing by
// P_k a month from the age of leaving.
struct TLiniaWykresuDecyzji {
    int lata_dalsze = 0;
    std::string opis; // "odejście teraz", "najlepiej licząc do 80 lat", "najwyższa emerytura"
    int od_wieku_miesiecy = 0;  // A + 12·k, where the line starts at 0
    std::int64_t emerytura = 0; // P_k, the slope per month
};

struct TDecyzjaSystemu {
    TSystem system = TSystem::stary;
    TStanDecyzji stan = TStanDecyzji::brak;
    std::optional<int> od;           // k0
    std::optional<int> najwyzsza_od; // the smallest k whose P_k is the largest of S
    std::array<TRokDecyzji, LATA_PROGNOZY + 1> lata;
    std::array<THoryzontDecyzji, HORYZONTY_DECYZJI.size()> horyzonty;
    std::vector<TLiniaWykresuDecyzji> wykres; // distinct k only, in the order above
    std::string odpowiedz; // the short answer in words, e.g. "Każdy rok służby do 25 lat
                           // i 4 miesięcy podnosi emeryturę; później już nie"
};

struct TDecyzja {
    int wiek_miesiecy = 0;                // A
    int sluzba_dzis_miesiecy = 0;         // the police service today, in whole months
    std::vector<TDecyzjaSystemu> systemy; // in SYSTEMY order
    std::string zastrzezenie; // the one plain sentence of what the comparison leaves out
};

// The sixty named texts, for the command line (--decyzja) and the page's data-tekst, in this
// order for "stary" and then "nowy" (S): S_decyzja_od, S_najwyzsza_od, S_zwrot_1 … S_zwrot_20,
// then for h = 75, 80, 85, 90: S_najlepiej_do_h, S_suma_do_h.
inline constexpr std::size_t LICZBA_POL_DECYZJI_SYSTEMU =
    2 + LATA_PROGNOZY + 2 * HORYZONTY_DECYZJI.size();
inline constexpr std::size_t LICZBA_POL_DECYZJI = SYSTEMY.size() * LICZBA_POL_DECYZJI_SYSTEMU;
static_assert(LICZBA_POL_DECYZJI == 60);
extern const std::array<std::string_view, LICZBA_POL_DECYZJI> NAZWY_POL_DECYZJI;

// The decision over the fields of a run that ended with results (`pola` as the run left them:
// its inputs give the age, its results the amounts). Empty when `koniec` is not
// TKoniecPrzebiegu::wyniki: after a warning or an error there is no decision.
std::optional<TDecyzja> zbuduj_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                       const TSeparatory& sep);

// The sixty texts of a decision, in NAZWY_POL_DECYZJI order; all empty without one.
std::array<std::string, LICZBA_POL_DECYZJI> teksty_decyzji(const std::optional<TDecyzja>& decyzja,
                                                           const TSeparatory& sep);

// The sixty texts of one run as views into a buffer of their own, for a batch that writes them
// for every row: kept from row to row, it allocates nothing. Not copied: the views point into it.
class TTekstyDecyzjiWiersza {
public:
    // Room for the longest text: 19 digits, six thousands separators of up to 4 bytes, the
    // decimal separator, a sign.
    static constexpr std::size_t MIEJSCE_TEKSTU = 64;

    TTekstyDecyzjiWiersza() = default;
    TTekstyDecyzjiWiersza(const TTekstyDecyzjiWiersza&) = delete;
    TTekstyDecyzjiWiersza& operator=(const TTekstyDecyzjiWiersza&) = delete;

    // The text of NAZWY_POL_DECYZJI[i].
    std::string_view operator[](std::size_t i) const { return teksty_[i]; }
    const std::array<std::string_view, LICZBA_POL_DECYZJI>& teksty() const { return teksty_; }

    // For the writing: text i, given or written into the buffer's slot i.
    void ustaw(std::size_t i, std::string_view tekst) { teksty_[i] = tekst; }
    char* miejsce(std::size_t i) { return bufor_.data() + i * MIEJSCE_TEKSTU; }

private:
    std::array<std::string_view, LICZBA_POL_DECYZJI> teksty_{};
    std::array<char, LICZBA_POL_DECYZJI * MIEJSCE_TEKSTU> bufor_;
};

// Every byte the sixty texts may hold with the separators `sep`: digits, the minus sign, the
// letters and the blank of the fixed words, the separators' bytes. No text begins or ends with a
// blank. A batch writes them unquoted when none of these calls for quotes in its CSV.
std::string znaki_tekstow_decyzji(const TSeparatory& sep);

// The same sixty texts straight from a run's fields, into `teksty`: without the answer in words
// and the chart. Without a decision, sixty empty texts.
void wypisz_teksty_decyzji(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                           const TSeparatory& sep, TTekstyDecyzjiWiersza& teksty);

// An amount in grosze as the results are written: the decimal separator, two decimals, the
// thousands separator if `sep` has one. 163825452 → "1 638 254,52"; -5 → "-0,05".
std::string tekst_grosze(std::int64_t grosze, const TSeparatory& sep);

// An age or a length of time in months, in words: 930 → "77 lat i 6 miesięcy", 564 → "47 lat",
// 13 → "1 rok i 1 miesiąc".
std::string miesiace_slownie(int miesiace);

// The same after "do" or "w wieku": 304 → "25 lat i 4 miesięcy", 13 → "1 roku i 1 miesiąca".
std::string miesiace_slownie_dopelniacz(int miesiace);

} // namespace zorvan
