// The pension formula. Each numbered step is one expression evaluated in the extended format
// (TRozszerzona: 64-bit significand, ties to even) in the order its parentheses show, then
// stored as a float; later steps see only the stored float. The constants keep their own
// widths: 1/12 is the x87 unit's value of a twelfth, the decimal fractions are doubles, the rest
// are exact.
#include "parametry_systemu.h"
#include "rozszerzona/bity.h"
#include "rozszerzona/do_pojedynczej.h"
#include "rozszerzona/rozszerzona.h"
#include "zorvan/wnetrze/kroki.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace zorvan {

namespace {

using ext = detail::TRozszerzona;
using detail::do_pojedynczej;
using detail::JEDNA_DWUNASTA;
using detail::TCoSieWlicza;
using detail::TParametrySystemu;

// Decimal constants enter the arithmetic as the doubles nearest to them (0.09 is really
// 0.0899999999999999966693...), exactly as a double operand would.
constexpr ext jako_double(double d) {
    return ext(d);
}
// Percent per year of each period of service besides the police years.
constexpr ext STAWKA_AT = ext(2);                          // divers and anti-terrorist units
constexpr ext STAWKA_LOTNIK = ext(1);                      // flying and sea-going personnel
constexpr ext STAWKA_SZKODLIWE = ext(0.5);                 // harmful conditions
constexpr ext STAWKA_CYWIL = jako_double(2.6);             // civilian work, its first three years
constexpr ext STAWKA_CYWIL_PO_3_LATACH = jako_double(1.3); // each further year of it
constexpr ext CYWIL_3_LATA = jako_double(7.8);             // three years at STAWKA_CYWIL
constexpr ext STAWKA_SZKOLA = jako_double(0.7);            // school and non-contributory years
constexpr ext PROCENT = jako_double(0.01);

ext e(float f) {
    return ext(f);
}

constexpr ext DWANASCIE(12);

// Months from a pair of years and months: years * 12 + months.
float miesiace(float lata, float mies) {
    return do_pojedynczej(e(lata) * DWANASCIE + e(mies));
}

// The steps below are the formula. `TWarianty::oblicz` chains them with its shortcuts for a run,
// `rozbij_wariant` chains them all and keeps every stored value; both reach the shown amounts
// through these same expressions, so a breakdown cannot disagree with the boxes.

[[noreturn, gnu::cold, gnu::noinline]] void nieznana_podstawa() {
    throw std::logic_error("oblicz_podstawe: no such base");
}

// 1. The base of the system's kind.
float oblicz_podstawe(TRodzajPodstawy rodzaj, const TLiczbyFormularza& d) {
    switch (rodzaj) {
    case TRodzajPodstawy::uposazenie_z_podwyzka:
        // Monthly pay with a thirteenth salary and the expected raise.
        return do_pojedynczej(((e(d.dochod_brutto) + e(d.podwyzka_brutto)) * ext(13)) *
                              JEDNA_DWUNASTA);
    }
    nieznana_podstawa();
}

std::size_t indeks_podstawy(TRodzajPodstawy rodzaj) {
    return static_cast<std::size_t>(rodzaj);
}

// The periods of service that add to the rate besides the police years, in the order the formula
// adds them: where the inputs hold each, what a year of it earns, and where the breakdown shows
// it. `TWarianty::oblicz` and `rozbij_wariant` both walk this one table, so the breakdown cannot
// take a period at another rate than the boxes.
struct TOkresSluzby {
    float TLiczbyFormularza::*lata;
    float TLiczbyFormularza::*miesiace;
    // Whether a system counts the period at all (its row's TCoSieWlicza).
    bool TCoSieWlicza::*wliczany;
    ext stawka_za_rok;
    // Civilian work earns STAWKA_CYWIL for its first three years only (step 8).
    bool nizsza_po_3_latach;
    // Police service in special conditions goes into the service sum (step 7); the periods
    // outside the police are added to that sum afterwards (step 10).
    bool w_sumie_sluzby;
    float TRozbicieWariantu::*miesiace_w_rozbiciu;
    float TRozbicieWariantu::*procent_w_rozbiciu;
};

using L = TLiczbyFormularza;
using R = TRozbicieWariantu;
constexpr TOkresSluzby OKRESY[] = {
    {&L::lata_at, &L::miesiace_at, &TCoSieWlicza::at, STAWKA_AT, false, true, &R::miesiace_at,
     &R::procent_at},
    {&L::lata_lotnik, &L::miesiace_lotnik, &TCoSieWlicza::lotnik, STAWKA_LOTNIK, false, true,
     &R::miesiace_lotnik, &R::procent_lotnik},
    {&L::lata_szkodliwe, &L::miesiace_szkodliwe, &TCoSieWlicza::szkodliwe, STAWKA_SZKODLIWE, false,
     true, &R::miesiace_szkodliwe, &R::procent_szkodliwe},
    {&L::lata_cywil, &L::miesiace_cywil, &TCoSieWlicza::cywil, STAWKA_CYWIL, true, false,
     &R::miesiace_cywil, &R::procent_cywil},
    {&L::lata_szkola, &L::miesiace_szkola, &TCoSieWlicza::szkola, STAWKA_SZKOLA, false, false,
     &R::miesiace_szkola, &R::procent_szkola},
};
static_assert(std::size(OKRESY) == LICZBA_OKRESOW_SLUZBY);

using TProcentyOkresow = std::array<float, LICZBA_OKRESOW_SLUZBY>;

float miesiace_okresu(const TLiczbyFormularza& d, const TOkresSluzby& okres) {
    return miesiace(d.*okres.lata, d.*okres.miesiace);
}

// 4.-6., 8. and 9. The rate a period earns: a twelfth of its months times the rate per year;
// civilian work beyond three years earns STAWKA_CYWIL_PO_3_LATACH per further year on top of the
// three years' CYWIL_3_LATA.
float procent_okresu(const TOkresSluzby& okres, float miesiace_okresu) {
    if (okres.nizsza_po_3_latach && miesiace_okresu > 36.0f)
        return do_pojedynczej(((e(miesiace_okresu) - ext(36)) * JEDNA_DWUNASTA) *
                                  STAWKA_CYWIL_PO_3_LATACH +
                              CYWIL_3_LATA);
    return do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_okresu)) * okres.stawka_za_rok);
}

// 2. Police service months, k further years included. Never stored by the formula: the next
// step subtracts the threshold within the same expression.
ext sluzba_w_miesiacach(const TLiczbyFormularza& d, int lata_dalsze) {
    ext sluzba = e(d.lata_policja) * DWANASCIE + e(d.miesiace_policja);
    if (lata_dalsze != 0)
        sluzba = sluzba + ext(12 * lata_dalsze);
    return sluzba;
}

// 3. The basic rate from the months beyond the threshold; no floor below the threshold.
float oblicz_procent_podstawowy(float ponad_prog, const TParametrySystemu& s) {
    return do_pojedynczej(((JEDNA_DWUNASTA * e(ponad_prog)) * s.procent_za_rok) + s.procent_bazowy);
}

// 7. and 10. One expression: `od` plus the rates of the periods that go into this sum and that
// the system counts, left to right in the table's order, stored once at the end. A period the
// system does not count is left out of the expression, not added as zero.
float dodaj_okresy(float od, const TProcentyOkresow& procenty, bool w_sumie_sluzby,
                   const TCoSieWlicza& wlicza) {
    ext suma = e(od);
    for (std::size_t i = 0; i < LICZBA_OKRESOW_SLUZBY; ++i)
        if (OKRESY[i].w_sumie_sluzby == w_sumie_sluzby && wlicza.*OKRESY[i].wliczany)
            suma = suma + e(procenty[i]);
    return do_pojedynczej(suma);
}

// 7. The service sum: the basic rate and the special service.
float oblicz_sume_sluzby(float procent_podstawowy, const TProcentyOkresow& procenty,
                         const TParametrySystemu& s) {
    return dodaj_okresy(procent_podstawowy, procenty, true, s.wlicza);
}

// 10. The rate before its cap: the service sum and the periods outside the police.
float oblicz_sume_procentow(float suma_sluzby, const TProcentyOkresow& procenty,
                            const TParametrySystemu& s) {
    return dodaj_okresy(suma_sluzby, procenty, false, s.wlicza);
}

// 11. The health percentage on top of the capped rate, where the system counts it.
float dodaj_procenty_zdrowie(float wysluga, float procenty_zdrowie, const TParametrySystemu& s) {
    if (!s.wlicza.procenty_zdrowie)
        return wysluga;
    return do_pojedynczej(e(wysluga) + e(procenty_zdrowie));
}

// 12. Where the system has the age rule: past its age, lowered by one for every further year,
// the full cap with health (80) applies whatever the service gave.
bool regula_wieku_dziala(const TParametrySystemu& s, int lata_dalsze, float wiek) {
    return s.wiek_reguly && wiek > static_cast<float>(*s.wiek_reguly - lata_dalsze);
}

// The tax's values before the one the boxes show, for the breakdown.
struct TPodatekPosredni {
    std::optional<float> podstawa_opodatkowania; // where the rules round the base
    float przed_zaokragleniem = 0;
};

double zaokraglij(TZaokraglenie zaokraglenie, double kwota) {
    switch (zaokraglenie) {
    case TZaokraglenie::polowa_do_parzystej:
        return RoundTo(kwota, 0);
    case TZaokraglenie::polowa_w_gore:
        return zaokraglij_do_pelnych_zlotych(kwota);
    }
    throw std::logic_error("zaokraglij: no such rounding");
}

// 14.-15. The deductible part and the income tax under the rules `p`, one expression each, the
// same for every set of rules:
//   deductible = gross * rate, or 0 where nothing is deducted;
//   base       = gross, or gross rounded to whole złoty;
//   before     = (((base - threshold) * bracket rate) + (tax up to the threshold - reduction))
//                - deductible, in the highest bracket whose threshold the base exceeds;
//   tax        = the rounding of that, or 0 where the rules allow no tax below zero.
// It gives the bits of each set's own formula because the terms a set does not have vanish
// exactly: in the first bracket base - 0 is the base (-0 stays -0; every scale starts at 0, which
// tabela_przepisow_spojna checks); tax up to the threshold - reduction is computed exactly (0 -
// 46,34 is a negation, 1200 - 300 is 900; kwoty_przedzialow_dokladne checks it for every set's
// brackets when the table compiles), and adding a
// negated amount is the subtraction of it, bit for bit (18 % of gross - 46,34); and where nothing
// is deducted, x - (+0) is x for every x, -0 included. 2009: ((gross * 0,18) - 46,34) -
// deductible; 2026: (base * 0,12) - 300, above 10 000 ((base - 10 000) * 0,32) + 900.
void oblicz_podatek(const TOpisPrzepisowPodatkowych& p, TWynikWariantu& w,
                    TPodatekPosredni& posredni) {
    w.skladka_odliczana = p.skladka_odliczana
                              ? do_pojedynczej(e(w.emerytura_brutto) * ext(*p.skladka_odliczana))
                              : 0.0f;
    float podstawa = w.emerytura_brutto;
    if (p.zaokraglenie_podstawy) {
        podstawa = do_pojedynczej(
            ext(zaokraglij(*p.zaokraglenie_podstawy, static_cast<double>(w.emerytura_brutto))));
        posredni.podstawa_opodatkowania = podstawa;
    }
    std::size_t i = 0;
    while (i + 1 < p.skala.size() && podstawa > p.skala[i + 1].prog)
        ++i;
    const TPrzedzialSkali& przedzial = p.skala[i];
    posredni.przed_zaokragleniem =
        do_pojedynczej((((e(podstawa) - e(przedzial.prog)) * ext(przedzial.stawka)) +
                        (ext(przedzial.podatek_do_progu) - ext(p.kwota_zmniejszajaca))) -
                       e(w.skladka_odliczana));
    const double podatek =
        zaokraglij(p.zaokraglenie_podatku, static_cast<double>(posredni.przed_zaokragleniem));
    // Where the tax may not be negative, below zero (minus zero included) it is +0.
    w.podatek_dochodowy =
        p.podatek_moze_byc_ujemny || podatek > 0.0 ? do_pojedynczej(ext(podatek)) : 0.0f;
}

// 13.-16. The money, from the base and the rate alone.
TWynikWariantu oblicz_kwoty(float podstawa, float wysluga, TPrzepisyPodatkowe przepisy,
                            TPodatekPosredni& posredni) {
    const TOpisPrzepisowPodatkowych& p = opis_przepisow(przepisy);
    TWynikWariantu w;
    w.podstawa = podstawa;
    w.wysluga = wysluga;

    // 13.-14. Gross pension and the health contribution.
    w.emerytura_brutto = do_pojedynczej((e(w.podstawa) * e(w.wysluga)) * PROCENT);
    w.kasa_chorych = do_pojedynczej(e(w.emerytura_brutto) * ext(p.skladka_zdrowotna));

    // 14.-15. The deductible part and the income tax.
    oblicz_podatek(p, w, posredni);

    // 16. Net: gross less contribution less tax.
    w.netto = do_pojedynczej((e(w.emerytura_brutto) - e(w.kasa_chorych)) - e(w.podatek_dochodowy));
    return w;
}

} // namespace

bool ma_uprawnienie(const TLiczbyFormularza& dane, TSystem system, int lata_dalsze) {
    const TParametrySystemu& s = detail::parametry_systemu(system);
    return s.miesiace_uprawnienia &&
           sluzba_w_miesiacach(dane, lata_dalsze) >= ext(*s.miesiace_uprawnienia);
}

TWynikWariantu oblicz_wariant(const TLiczbyFormularza& dane, TSystem system, int lata_dalsze,
                              float wiek, TPrzepisyPodatkowe przepisy) {
    return TWarianty(dane, przepisy).oblicz(system, lata_dalsze, wiek);
}

float TWarianty::wysluga(TSystem system, int lata_dalsze, float wiek) {
    const TParametrySystemu& s = detail::parametry_systemu(system);
    const TLiczbyFormularza& d = dane_;

    if (!procent_okresow_) {
        TProcentyOkresow procenty;
        for (std::size_t i = 0; i < LICZBA_OKRESOW_SLUZBY; ++i)
            procenty[i] = procent_okresu(OKRESY[i], miesiace_okresu(d, OKRESY[i]));
        procent_okresow_ = procenty;
    }
    const TProcentyOkresow& procent_okresow = *procent_okresow_;

    // Steps 2 to 10 give the capped rate whenever fewer further years already did: the months of
    // service only grow with the years, every rounding keeps the order, and the rates per year
    // are positive. Nor can those steps overflow there: every input that could make them grow
    // has an upper limit in the checks.
    int& limit_od_lat = limit_od_lat_[indeks_systemu(system)];
    float wysluga = s.limity.bez_zdrowia;
    if (lata_dalsze < limit_od_lat) {
        const float ponad_prog =
            do_pojedynczej(sluzba_w_miesiacach(d, lata_dalsze) - s.prog_miesiecy);
        const float suma_sluzby =
            oblicz_sume_sluzby(oblicz_procent_podstawowy(ponad_prog, s), procent_okresow, s);
        wysluga = oblicz_sume_procentow(suma_sluzby, procent_okresow, s);
        if (wysluga > s.limity.bez_zdrowia) {
            wysluga = s.limity.bez_zdrowia;
            limit_od_lat = lata_dalsze;
        }
    }

    wysluga = dodaj_procenty_zdrowie(wysluga, d.procenty_zdrowie, s);
    if (wysluga > s.limity.ze_zdrowiem)
        wysluga = s.limity.ze_zdrowiem;
    if (regula_wieku_dziala(s, lata_dalsze, wiek))
        wysluga = s.limity.ze_zdrowiem;
    return wysluga;
}

TWynikWariantu TWarianty::oblicz(TSystem system, int lata_dalsze, float wiek) {
    return kwoty(system, wysluga(system, lata_dalsze, wiek));
}

TWynikWariantu TWarianty::kwoty(TSystem system, float wysluga) {
    const TParametrySystemu& s = detail::parametry_systemu(system);
    std::optional<float>& podstawa = podstawy_[indeks_podstawy(s.podstawa)];
    if (!podstawa)
        podstawa = oblicz_podstawe(s.podstawa, dane_);

    // From here on the result depends on the base and the rate alone: a scenario of the same
    // kind of base at the same rate, of whichever system, has the same amounts.
    if (ostatni_ && ostatni_->podstawa == s.podstawa &&
        detail::przepisz_bity<std::uint32_t>(ostatni_->wysluga) ==
            detail::przepisz_bity<std::uint32_t>(wysluga))
        return ostatni_->wynik;

    TPodatekPosredni posredni;
    const TWynikWariantu w = oblicz_kwoty(*podstawa, wysluga, przepisy_, posredni);
    ostatni_ = TOstatni{s.podstawa, wysluga, w};
    return w;
}

TRozbicieWariantu rozbij_wariant(const TLiczbyFormularza& d, TSystem system, int lata_dalsze,
                                 float wiek, TPrzepisyPodatkowe przepisy) {
    const TParametrySystemu& s = detail::parametry_systemu(system);
    TRozbicieWariantu r;
    r.system = system;
    r.lata_dalsze = lata_dalsze;
    r.wiek = wiek;
    r.przepisy = przepisy;
    const float podstawa = oblicz_podstawe(s.podstawa, d);

    const ext sluzba = sluzba_w_miesiacach(d, lata_dalsze);
    r.miesiace_sluzby = do_pojedynczej(sluzba); // shown only; the formula never stores it
    r.miesiace_ponad_prog = do_pojedynczej(sluzba - s.prog_miesiecy);
    r.procent_podstawowy = oblicz_procent_podstawowy(r.miesiace_ponad_prog, s);

    TProcentyOkresow procenty;
    for (std::size_t i = 0; i < LICZBA_OKRESOW_SLUZBY; ++i) {
        const TOkresSluzby& okres = OKRESY[i];
        const float miesiace_tego_okresu = miesiace_okresu(d, okres);
        procenty[i] = procent_okresu(okres, miesiace_tego_okresu);
        r.*okres.miesiace_w_rozbiciu = miesiace_tego_okresu;
        // What the system does not count adds nothing to its rate.
        r.*okres.procent_w_rozbiciu = s.wlicza.*okres.wliczany ? procenty[i] : 0.0f;
    }
    r.suma_sluzby = oblicz_sume_sluzby(r.procent_podstawowy, procenty, s);
    r.suma_procentow = oblicz_sume_procentow(r.suma_sluzby, procenty, s);
    r.limit_75 = r.suma_procentow > s.limity.bez_zdrowia;
    float wysluga = r.limit_75 ? s.limity.bez_zdrowia : r.suma_procentow;

    r.procenty_zdrowie = s.wlicza.procenty_zdrowie ? d.procenty_zdrowie : 0.0f;
    r.wysluga_ze_zdrowiem = dodaj_procenty_zdrowie(wysluga, d.procenty_zdrowie, s);
    r.limit_80 = r.wysluga_ze_zdrowiem > s.limity.ze_zdrowiem;
    wysluga = r.limit_80 ? s.limity.ze_zdrowiem : r.wysluga_ze_zdrowiem;

    r.regula_wieku = regula_wieku_dziala(s, lata_dalsze, wiek);
    if (r.regula_wieku)
        wysluga = s.limity.ze_zdrowiem;

    TPodatekPosredni posredni;
    r.wynik = oblicz_kwoty(podstawa, wysluga, przepisy, posredni);
    r.podstawa_opodatkowania = posredni.podstawa_opodatkowania;
    r.podatek_przed_zaokragleniem = posredni.przed_zaokragleniem;
    return r;
}

} // namespace zorvan
