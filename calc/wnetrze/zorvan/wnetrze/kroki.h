// The stages of a run and the steps of the pension formula, behind `wykonaj_obliczenia`. A stage
// is one of the run's five below; a step is one of the formula's numbered expressions
// (oblicz_wariant.cpp). Internal to the calculation: front ends use zorvan/obliczenia.h; only the
// calculation, its tests and its benchmarks include this header.
//
// The data flows like this. `wykonaj_obliczenia` clears the result texts of the field set
// (`wyczysc_pola`), then `sprawdz_dane` reads each input text with `odczytaj_liczbe`
// (StrToFloat to extended precision, stored at once as a float) and compares it with its limit;
// a failed check writes upper-case warning lines into result fields and ends the run. When all
// checks pass, the sixteen floats (TLiczbyFormularza) go to `oblicz_wariant`, which evaluates the
// pension formula for one system and a number of further years: every step is one expression in
// the extended format (TRozszerzona: the x87 unit, or integer arithmetic giving its bits), stored
// back as a float, so the cents come out exactly as the numeric model gives them. The stages
// `wynik_dzis_w_grupie` and `prognozy` (once per system) decide which scenarios a field shows and
// write the floats with `wpisz_liczbe` (FloatToStrF, ffNumber, 7, 2) or a fixed text
// ("BRAK") with `wpisz_tekst`.
#pragma once

#include "zorvan/liczby.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"
#include "zorvan/systemy.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zorvan {

// The sixteen inputs as numbers held in single precision, read once by the checks.
struct TLiczbyFormularza {
    float dochod_brutto = 0;
    float podwyzka_brutto = 0;
    float procenty_zdrowie = 0;
    float lata_policja = 0;
    float miesiace_policja = 0;
    float lata_at = 0;
    float miesiace_at = 0;
    float lata_lotnik = 0;
    float miesiace_lotnik = 0;
    float lata_szkodliwe = 0;
    float miesiace_szkodliwe = 0;
    float lata_cywil = 0;
    float miesiace_cywil = 0;
    float lata_szkola = 0;
    float miesiace_szkola = 0;
    float lata_wiek = 0; // the age number of the checks
};

// Step 1, the base of the pension. Each kind is one expression of the formula
// (oblicz_wariant.cpp); a system's row names its kind, and rows of the same kind share its value
// within a run.
enum class TRodzajPodstawy {
    // (monthly pay + the expected raise) × 13 : 12, the thirteenth salary spread over the year.
    uposazenie_z_podwyzka,
};
inline constexpr std::size_t LICZBA_RODZAJOW_PODSTAWY = 1;

// The periods of service that add to the rate besides the police years: special units, flying,
// harmful conditions, civilian work, school.
inline constexpr std::size_t LICZBA_OKRESOW_SLUZBY = 5;

// One scenario's values, each stored in single precision; money is monthly.
struct TWynikWariantu {
    float podstawa = 0;          // (income + raise) * 13 * 1/12
    float wysluga = 0;           // rate in percent, after the caps (and an age rule)
    float emerytura_brutto = 0;  // gross pension
    float kasa_chorych = 0;      // health contribution, 9 % of gross
    float skladka_odliczana = 0; // the part deducted from the tax (7.75 % of gross; 0 in 2026)
    float podatek_dochodowy = 0; // income tax, a whole number (negative only under 2009's rules)
    float netto = 0;             // gross - contribution - tax

    bool operator==(const TWynikWariantu&) const = default;
};

// The pension formula for `system` after `lata_dalsze` (0 to 20) further years of police
// service. `wiek` is the age number, used only by the new system's age rule; `przepisy` choose
// the tax and health-contribution steps.
// Throws EOverflow when a stored step leaves the single range, EInvalidOp when the tax (or
// under 2026's rules the taxable base) is beyond the rounding's range.
TWynikWariantu oblicz_wariant(const TLiczbyFormularza& dane, TSystem system, int lata_dalsze,
                              float wiek,
                              TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// Whether a row of the pension law (one with months of service at leaving, as art. 15, 15a and
// 18e are) gives a pension after `lata_dalsze` further years: the police service at leaving, as
// step 2 computes it in extended precision, is at least the row's months. False for a shown
// system, which counts whole years today instead.
bool ma_uprawnienie(const TLiczbyFormularza& dane, TSystem system, int lata_dalsze);

// Every value one scenario's formula stores, in the order of its steps, with the caps and the
// age rule that cut in. `wynik` is bit for bit what `oblicz_wariant` returns for the same
// scenario: both chain the same step functions.
struct TRozbicieWariantu {
    TSystem system = TSystem::stary;
    int lata_dalsze = 0;
    float wiek = 0;
    TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE;

    float miesiace_sluzby = 0;     // police service months, further years included (shown only)
    float miesiace_ponad_prog = 0; // beyond the system's threshold (180 or 300), may be negative
    float procent_podstawowy = 0;
    float miesiace_at = 0;
    float procent_at = 0;
    float miesiace_lotnik = 0;
    float procent_lotnik = 0;
    float miesiace_szkodliwe = 0;
    float procent_szkodliwe = 0;
    float suma_sluzby = 0;
    float miesiace_cywil = 0;
    float procent_cywil = 0;
    float miesiace_szkola = 0;
    float procent_szkola = 0;
    float suma_procentow = 0; // the rate before the system's cap (75)
    bool limit_75 = false;    // the cap cut it (the name kept from the cap of 75)
    float procenty_zdrowie = 0;
    float wysluga_ze_zdrowiem =
        0; // the capped rate plus the health percentage, before the cap with health (80)
    bool limit_80 = false;     // that cap cut it
    bool regula_wieku = false; // the system's age rule set the cap with health
    // Gross in whole złoty, under rules that round the taxable base (2026's); none under
    // rules that tax the gross itself (2009's).
    std::optional<float> podstawa_opodatkowania;
    float podatek_przed_zaokragleniem = 0;
    TWynikWariantu wynik;
};

// The breakdown of one scenario. Only the report asks for it; a run never computes it.
TRozbicieWariantu rozbij_wariant(const TLiczbyFormularza& dane, TSystem system, int lata_dalsze,
                                 float wiek,
                                 TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// The scenarios of one run, evaluated by the same formula as `oblicz_wariant` and bit for bit
// equal to it. The steps that depend on neither the system nor the further years (the base,
// special service, civilian work, school) are evaluated once, at the first scenario, and
// scenarios that arrive at the same rate share the steps from the gross pension on. Errors
// arise in the scenario where a separate evaluation would raise them, with the same message.
// The inputs are held as a copy (sixteen floats), so the object never outlives what it reads.
class TWarianty {
public:
    // `z_wyslugami`: the run's stages keep the rates of the shown systems' scenarios they
    // evaluate (`zapamietaj_wysluge`) for a view computed after them; a run alone does without
    // the cost.
    explicit TWarianty(const TLiczbyFormularza& dane,
                       TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE,
                       bool z_wyslugami = false)
        : dane_(dane), przepisy_(przepisy), z_wyslugami_(z_wyslugami) {}
    TWynikWariantu oblicz(TSystem system, int lata_dalsze, float wiek);
    // Steps 2 to 12 of the same scenario alone: the rate its amounts come from.
    float wysluga(TSystem system, int lata_dalsze, float wiek);
    // The rate of a shown system's scenario k (0 … LATA_PROGNOZY) at the inputs' age number,
    // where it was kept; none where it was not.
    const float* wysluga_zapamietana(TSystem system, int lata_dalsze) const {
        const std::size_t i = indeks_systemu(system);
        if (i >= SYSTEMY.size() || static_cast<unsigned>(lata_dalsze) > LATA_PROGNOZY ||
            (znane_wyslugi_[i] >> lata_dalsze & 1u) == 0)
            return nullptr;
        return &wyslugi_[i][static_cast<std::size_t>(lata_dalsze)];
    }
    bool z_wyslugami() const { return z_wyslugami_; }
    // The fewest further years at which the system's rate was seen to pass its cap (INT_MAX
    // while none was): every scenario from there on is capped.
    int limit_od_lat(TSystem system) const { return limit_od_lat_[indeks_systemu(system)]; }
    // Keeps `wysluga`, which `oblicz` gave for the shown system's scenario k (0 … LATA_PROGNOZY)
    // at the inputs' age number.
    void zapamietaj_wysluge(TSystem system, int lata_dalsze, float wysluga) {
        const std::size_t i = indeks_systemu(system);
        wyslugi_[i][static_cast<std::size_t>(lata_dalsze)] = wysluga;
        znane_wyslugi_[i] |= 1u << lata_dalsze;
    }
    // Steps 13 to 16 of a scenario of `system` whose rate `wysluga` gave: `oblicz` without
    // computing the rate again.
    TWynikWariantu kwoty(TSystem system, float wysluga);
    const TLiczbyFormularza& dane() const { return dane_; }

private:
    struct TOstatni {
        // The kind of base and the rate: all the amounts depend on.
        TRodzajPodstawy podstawa;
        float wysluga;
        TWynikWariantu wynik;
    };

    TLiczbyFormularza dane_;
    TPrzepisyPodatkowe przepisy_;
    bool z_wyslugami_;
    // In the order of TRozbicieWariantu: special units, flying, harmful, civilian, school; each
    // system adds those it counts.
    std::optional<std::array<float, LICZBA_OKRESOW_SLUZBY>> procent_okresow_;
    // Step 1 of each kind of base, at the first scenario of a system with that kind.
    std::array<std::optional<float>, LICZBA_RODZAJOW_PODSTAWY> podstawy_;
    std::optional<TOstatni> ostatni_; // the last scenario's base, rate and result
    // The shown systems' rates kept, in SYSTEMY's order; a bit per k says which.
    std::array<std::array<float, LATA_PROGNOZY + 1>, SYSTEMY.size()> wyslugi_{};
    std::array<std::uint32_t, SYSTEMY.size()> znane_wyslugi_{};
    // Per system, the fewest further years known to push the rate over its cap. The rate before
    // the cap never falls as the years grow, so every later scenario is capped as well.
    std::array<int, LICZBA_SYSTEMOW> limit_od_lat_ = [] {
        std::array<int, LICZBA_SYSTEMOW> a;
        a.fill(INT_MAX);
        return a;
    }();
};

// Stage 1: empties the result fields (LICZBA_POL_WYNIKOWYCH) in clearing order.
void wyczysc_pola(TPolaFormularza& pola);

// Stage 2: the eighteen input checks, in order. Reads each input as it comes to it. Returns the
// numbers when every check passes; otherwise writes the failed check's warning and returns
// nothing. Throws the reading's error at the first unreadable or too large input.
std::optional<TLiczbyFormularza> sprawdz_dane(TPolaFormularza& pola, const TSeparatory& sep);

// Stage 3: today's result of the system of the group `wyniki` (the old one) in six fields, or
// the warning where the service falls short of its years (15 for the old system).
void wynik_dzis_w_grupie(TPolaFormularza& pola, TWarianty& warianty, const TSeparatory& sep);

// Stages 4 and 5, once per system in the order of SYSTEMY: the system's net pensions after
// k = 0 … 20 further years (from k = 1 where today's is stage 3's), each an amount or "BRAK" where
// the police service today falls short of what the scenario needs (below 9 years the old system
// shows none of its twenty). The age rule reads the age number of the checks.
void prognozy(TPolaFormularza& pola, TWarianty& warianty, TSystem system, const TSeparatory& sep);

// The five stages as `wykonaj_obliczenia` runs them, with the scenarios' shared steps kept for a
// view computed after them from the same inputs (the law's); nothing after a warning. The caller
// holds the x87 unit at 64 bits (TPrecyzja64) where that is needed.
std::optional<TWarianty> wykonaj_etapy(TPolaFormularza& pola, const TSeparatory& sep,
                                       TPrzepisyPodatkowe przepisy, bool z_wyslugami = false);

// Only within a catch block: how the run ended by the error being handled, with the text to show,
// as `wykonaj_lapiac_blad` reports it; an error that is no std::exception is thrown on.
TPrzebieg przebieg_po_bledzie();

} // namespace zorvan
