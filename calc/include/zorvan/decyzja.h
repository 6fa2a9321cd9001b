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

// The ages, in years, to which the pension drawn is counted. No single age of death is right for
// one officer (docs/decyzja.md): 75 to 90 span the average lifetimes of the Polish life tables at
// 45 to 60, for men and women, so a reader sees whether the choice turns on how long one lives.
inline constexpr std::array<int, 4> HORYZONTY_DECYZJI = {75, 80, 85, 90};

// The horizon the answer in words and the chart's middle line are counted to: it lies between the
// average lifetimes of a 45-year-old man (about 77) and woman (about 83) and near that of a
// 60-year-old (about 82), so it is the one age that says most for one officer in one sentence.
inline constexpr int HORYZONT_ODPOWIEDZI = 80;

// The words every view shows over the decision: its title, the headings of the table of leaving
// after k further years (one column each, in TRokDecyzji's order: the leaving, its age, the
// service then, P_k, the gain over the year before, G_k, the break-even, the horizons it is best
// for) and of the table of horizons, and the chart's age axis.
inline constexpr std::string_view TYTUL_DECYZJI = "Odejść czy zostać?";
inline constexpr std::array<std::string_view, 8> NAGLOWKI_LAT_DECYZJI = {
    "Odejście",
    "Wiek",
    "Staż w policji",
    "Emerytura netto",
    "Więcej niż rok wcześniej",
    "Więcej niż przy najwcześniejszym odejściu",
    "Zwrot w wieku",
    "Najlepsze, licząc do"};
inline constexpr std::array<std::string_view, 3> NAGLOWKI_HORYZONTOW_DECYZJI = {
    "Licząc emeryturę", "Najlepiej odejść", "Pobrana łącznie"};
inline constexpr std::string_view OPIS_OSI_WIEKU_DECYZJI = "wiek (lat)";

// The texts of a system with no decision.
inline constexpr std::string_view TEKST_NIGDY = "NIGDY";
inline constexpr std::string_view TEKST_POZA_ZAKRESEM = "POZA ZAKRESEM";

// Whether a system has a decision: amounts to compare, no amount at all, or an amount beyond the
// plain form.
enum class TStanDecyzji { kwoty, brak, poza_zakresem };

// One k of one system. Amounts are in grosze; each text is written with the run's separators.
struct TRokDecyzji {
    int lata_dalsze = 0;                          // k
    std::string podpis;                           // the leaving: "dziś", "1 rok", "2 lata"
    int wiek_odejscia_miesiecy = 0;               // A + 12·k
    int sluzba_odejscia_miesiecy = 0;             // the police service at leaving: today's + 12·k
    std::optional<std::int64_t> emerytura;        // P_k; none where the field shows "BRAK"
    std::optional<std::int64_t> zysk_do_k0;       // G_k, for k > k0 with an amount
    std::optional<std::int64_t> zysk_rok_do_roku; // P_k − P_(k−1), where both exist
    std::optional<std::int64_t> niepobrane;       // F_k, for k > k0 with an amount
    std::optional<std::int64_t> zwrot_miesiecy;   // T_k, unless NIGDY
    bool bez_zwrotu = false;                      // G_k ≤ 0: it never pays back (NIGDY)
    std::string tekst_zwrotu; // what S_zwrot_k shows ("366", "NIGDY", "BRAK", "")
    std::optional<std::int64_t> wiek_zwrotu_miesiecy; // A + T_k: the age at which it pays back
    // The break-even as every view shows it: the age in words ("77 lat i 6 miesięcy") up to
    // 100 years of age, past them "nie wcześniej niż w wieku 100 lat"; without a break-even the
    // text of S_zwrot_k. `zwrot_w_zdaniu` is the same for a sentence: "w wieku 77 lat
    // i 6 miesięcy", "nie wcześniej niż w wieku 100 lat", "nigdy", empty without a break-even.
    std::string wiek_zwrotu;
    std::string zwrot_w_zdaniu;
    // The horizons to which this k draws the most, and the table's cell for them: "80, 85 i 90
    // lat", empty for none.
    std::vector<int> najlepszy_do;
    std::string najlepszy_do_slownie;
};

// One horizon of one system.
struct THoryzontDecyzji {
    int wiek_lat = 0;                  // h
    std::string podpis;                // "do 75 lat"
    std::string najlepsze_slownie;     // its best leaving: "teraz (47 lat)", "za 2 lata (49 lat)"
    std::optional<int> najlepsze_lata; // the best k; none is "BRAK"
    std::optional<std::int64_t> suma;  // its L_k
    std::array<std::optional<std::int64_t>, LATA_PROGNOZY + 1>
        sumy; // L_k of every k with an amount
};

// A point of a chart line: an age in months and how much more (or less, below zero) has been
// drawn in total by then than by leaving at k0, in grosze.
struct TPunktWykresuDecyzji {
    int wiek_miesiecy = 0;
    std::int64_t roznica = 0;
};

// A line of the chart: the pension drawn in total from leaving after k further years, minus that of
// leaving at k0. It stays at 0 until k0's leaving, falls by P_k0 a month while serving on, rises
// by P_k − P_k0 a month from its own leaving, and crosses zero at its break-even.
struct TLiniaWykresuDecyzji {
    int lata_dalsze = 0;
    // Which of the three it is (0 the earliest leaving, 1 the best counted to
    // HORYZONT_ODPOWIEDZI, 2 the highest pension): its style in STYLE_LINII_DECYZJI, so that a
    // way of leaving has one look in every chart, also where another coincides with it.
    std::size_t styl = 0;
    std::string opis;    // "odejście teraz", "najlepiej licząc do 80 lat", "najwyższa emerytura"
    std::string legenda; // the legend's words: the description, the age at leaving, the break-even
    int wiek_odejscia_miesiecy = 0;           // A + 12·k
    std::int64_t emerytura = 0;               // P_k
    std::vector<TPunktWykresuDecyzji> punkty; // the corners, from today to the axis's end
    // The break-even within the axis, where the line crosses zero and the chart marks it.
    std::optional<int> zwrot_na_osi_miesiecy;
};

// A figure on one of the chart's axes and its caption.
struct TPodzialkaKwot {
    std::int64_t grosze = 0;
    std::string tekst; // in whole złoty with the run's separators, "-50 000"
};
struct TPodzialkaWieku {
    int lata = 0;
    bool horyzont = false; // one of HORYZONTY_DECYZJI, drawn darker
};

// The chart of one system, in the model's units: ages in months, amounts in grosze.
struct TWykresDecyzji {
    int od_wieku_miesiecy = 0; // A: today
    int do_wieku_miesiecy = 0; // the last horizon, or a year past today when that is later
    std::int64_t od_grosze = 0, do_grosze = 0; // the amount axis, from the first to the last mark
    std::vector<TPodzialkaKwot> kwoty;         // the marks, zero among them, upwards
    std::vector<TPodzialkaWieku> wieki;        // every fifth year within the axis
    std::vector<TLiniaWykresuDecyzji> linie;   // distinct k only, in the order above
    std::string opis_osi_kwot;                 // "więcej niż przy odejściu teraz (zł)"
};

struct TDecyzjaSystemu {
    TSystem system = TSystem::stary;
    TStanDecyzji stan = TStanDecyzji::brak;
    std::optional<int> pierwsze_lata;   // k0: the fewest further years with a pension
    std::optional<int> lata_najwyzszej; // the smallest k whose P_k is the largest of S
    // The two as leavings in words, "teraz (47 lat)", "za 3 lata (50 lat)"; BRAK or POZA ZAKRESEM
    // without them.
    std::string pierwsze_slownie, najwyzszej_slownie;
    std::array<TRokDecyzji, LATA_PROGNOZY + 1> lata;
    std::array<THoryzontDecyzji, HORYZONTY_DECYZJI.size()> horyzonty;
    TWykresDecyzji wykres; // no lines without amounts
    std::string odpowiedz; // the short answer in words, e.g. "Każdy rok służby do 25 lat
                           // i 4 miesięcy podnosi emeryturę; później już nie"
};

struct TDecyzja {
    int wiek_miesiecy = 0;                // A
    int sluzba_dzis_miesiecy = 0;         // the police service today, in whole months
    std::vector<TDecyzjaSystemu> systemy; // in SYSTEMY order
    std::string zastrzezenie; // the one plain sentence of what the comparison leaves out
};

// The named texts, for the command line (--decyzja) and the page's data-tekst, system by system
// in SYSTEMY order (S its name): S_decyzja_od, S_najwyzsza_od, S_zwrot_1 … S_zwrot_20, then for
// each horizon h: S_najlepiej_do_h, S_suma_do_h. Within a system's texts, where each one stands:
inline constexpr std::size_t POLE_PIERWSZYCH_LAT = 0; // S_decyzja_od
inline constexpr std::size_t POLE_LAT_NAJWYZSZEJ = 1; // S_najwyzsza_od
constexpr std::size_t pole_zwrotu(int k) {            // S_zwrot_k, k = 1 … LATA_PROGNOZY
    return 1 + static_cast<std::size_t>(k);
}
constexpr std::size_t pole_najlepszych(std::size_t horyzont) { // S_najlepiej_do_h
    return 2 + LATA_PROGNOZY + 2 * horyzont;
}
constexpr std::size_t pole_sumy(std::size_t horyzont) { // S_suma_do_h
    return pole_najlepszych(horyzont) + 1;
}
inline constexpr std::size_t LICZBA_POL_DECYZJI_SYSTEMU =
    pole_najlepszych(HORYZONTY_DECYZJI.size());
inline constexpr std::size_t LICZBA_POL_DECYZJI = SYSTEMY.size() * LICZBA_POL_DECYZJI_SYSTEMU;
// Where the texts of the system SYSTEMY[s] begin.
constexpr std::size_t pierwsze_pole_systemu(std::size_t s) {
    return s * LICZBA_POL_DECYZJI_SYSTEMU;
}

// The names in that order, made from the systems, the years and the horizons.
const std::array<std::string_view, LICZBA_POL_DECYZJI>& nazwy_pol_decyzji();

// The decision over the fields of a run that ended with results (`pola` as the run left them:
// its inputs give the age, its results the amounts). Empty when `koniec` is not
// TKoniecPrzebiegu::wyniki: after a warning or an error there is no decision.
std::optional<TDecyzja> zbuduj_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                       const TSeparatory& sep);

// The named texts of a decision, in nazwy_pol_decyzji() order; all empty without one.
std::array<std::string, LICZBA_POL_DECYZJI> teksty_decyzji(const std::optional<TDecyzja>& decyzja,
                                                           const TSeparatory& sep);

// An amount in grosze as the results are written: the decimal separator, two decimals, the
// thousands separator if `sep` has one. 163825452 → "1 638 254,52"; -5 → "-0,05".
std::string tekst_grosze(std::int64_t grosze, const TSeparatory& sep);

// An age or a length of time in months, in words: 930 → "77 lat i 6 miesięcy", 564 → "47 lat",
// 13 → "1 rok i 1 miesiąc".
std::string miesiace_slownie(int miesiace);

// The same after "do" or "w wieku": 304 → "25 lat i 4 miesięcy", 13 → "1 roku i 1 miesiąca".
std::string miesiace_slownie_dopelniacz(int miesiace);

} // namespace zorvan
