// The pension formula. Each numbered step is one expression evaluated in the extended format
// (TRozszerzona: 64-bit significand, ties to even) in the order its parentheses show, then
// stored as a float; later steps see only the stored float. The constants keep their own
// widths: 1/12 is the x87 unit's value of a twelfth, the decimal fractions are doubles, the rest
// are exact.
#include "rozszerzona/bity.h"
#include "rozszerzona/do_pojedynczej.h"
#include "rozszerzona/rozszerzona.h"
#include "zorvan/wnetrze/kroki.h"

#include <cstdint>

namespace zorvan {

namespace {

using ext = detail::TRozszerzona;
using detail::do_pojedynczej;
using detail::JEDNA_DWUNASTA;

// Decimal constants enter the arithmetic as the doubles nearest to them (0.09 is really
// 0.0899999999999999966693...), exactly as a double operand would.
constexpr ext jako_double(double d) {
    return ext(d);
}
constexpr ext STAWKA_STARA = jako_double(2.6);
constexpr ext STAWKA_CYWIL_PO_3_LATACH = jako_double(1.3);
constexpr ext CYWIL_3_LATA = jako_double(7.8);
constexpr ext STAWKA_CYWIL = jako_double(2.6);
constexpr ext STAWKA_SZKOLA = jako_double(0.7);
constexpr ext PROCENT = jako_double(0.01);
constexpr ext SKLADKA_ZDROWOTNA = jako_double(0.09);
constexpr ext SKLADKA_ODLICZANA = jako_double(0.0775);
constexpr ext STAWKA_PODATKU = jako_double(0.18);
constexpr ext KWOTA_ZMNIEJSZAJACA = jako_double(46.34);

// What differs between the two systems.
struct TParametrySystemu {
    ext prog_miesiecy;  // months of service at which the base rate applies
    ext procent_bazowy; // rate at the threshold
    ext procent_za_rok; // rate per year of service beyond (or below) the threshold
    bool regula_wieku;  // the new system's age rule
};

constexpr TParametrySystemu STARY{ext(180), ext(40), STAWKA_STARA, false};
constexpr TParametrySystemu NOWY{ext(300), ext(65), ext(3), true};

constexpr float LIMIT_WYSLUGI = 75.0f;
constexpr float LIMIT_Z_ZDROWIEM = 80.0f;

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

// 1. The base: monthly pay with a thirteenth salary and the expected raise.
float oblicz_podstawe(const TLiczbyFormularza& d) {
    return do_pojedynczej(((e(d.dochod_brutto) + e(d.podwyzka_brutto)) * ext(13)) * JEDNA_DWUNASTA);
}

// 4.-6. and 9. A rate earned per year of a period: a twelfth of the months times the rate.
// Divers and anti-terrorist units 2, flying and sea-going personnel 1, harmful conditions 0.5,
// school and non-contributory years 0.7.
float procent_za_okres(float miesiace_okresu, ext stawka_za_rok) {
    return do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_okresu)) * stawka_za_rok);
}

// 8. Civilian work: 2.6 per year for the first three years, 1.3 per year beyond them.
float oblicz_procent_cywil(float miesiace_cywil) {
    return miesiace_cywil > 36.0f
               ? do_pojedynczej(((e(miesiace_cywil) - ext(36)) * JEDNA_DWUNASTA) *
                                    STAWKA_CYWIL_PO_3_LATACH +
                                CYWIL_3_LATA)
               : procent_za_okres(miesiace_cywil, STAWKA_CYWIL);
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

// 7. The service sum.
float oblicz_sume_sluzby(float procent_podstawowy, float procent_at, float procent_lotnik,
                         float procent_szkodliwe) {
    return do_pojedynczej(((e(procent_podstawowy) + e(procent_at)) + e(procent_lotnik)) +
                          e(procent_szkodliwe));
}

// 10. The rate before its cap of 75.
float oblicz_sume_procentow(float suma_sluzby, float procent_cywil, float procent_szkola) {
    return do_pojedynczej((e(suma_sluzby) + e(procent_cywil)) + e(procent_szkola));
}

// 11. The health percentage on top of the capped rate.
float dodaj_procenty_zdrowie(float wysluga, float procenty_zdrowie) {
    return do_pojedynczej(e(wysluga) + e(procenty_zdrowie));
}

// 12. New system: past the age threshold, lowered by one for every further year, the full 80
// applies whatever the service gave.
bool regula_wieku_dziala(const TParametrySystemu& s, int lata_dalsze, float wiek) {
    return s.regula_wieku && wiek > static_cast<float>(54 - lata_dalsze);
}

// 13.-16. The money, from the base and the rate alone.
TWynikWariantu oblicz_kwoty(float podstawa, float wysluga, float& podatek_przed_zaokragleniem) {
    TWynikWariantu w;
    w.podstawa = podstawa;
    w.wysluga = wysluga;

    // 13.-14. Gross pension and the health contribution with its deductible part.
    w.emerytura_brutto = do_pojedynczej((e(w.podstawa) * e(w.wysluga)) * PROCENT);
    w.kasa_chorych = do_pojedynczej(e(w.emerytura_brutto) * SKLADKA_ZDROWOTNA);
    w.skladka_odliczana = do_pojedynczej(e(w.emerytura_brutto) * SKLADKA_ODLICZANA);

    // 15. Income tax: 18 % less the monthly tax-reducing amount and the deductible contribution,
    // rounded to whole units with halves to even. A negative tax stays negative.
    podatek_przed_zaokragleniem = do_pojedynczej(
        ((e(w.emerytura_brutto) * STAWKA_PODATKU) - KWOTA_ZMNIEJSZAJACA) - e(w.skladka_odliczana));
    w.podatek_dochodowy =
        do_pojedynczej(ext(RoundTo(static_cast<double>(podatek_przed_zaokragleniem), 0)));

    // 16. Net: gross less contribution less tax.
    w.netto = do_pojedynczej((e(w.emerytura_brutto) - e(w.kasa_chorych)) - e(w.podatek_dochodowy));
    return w;
}

} // namespace

TWynikWariantu oblicz_wariant(const TLiczbyFormularza& dane, TSystem system, int lata_dalsze,
                              float wiek) {
    return TWarianty(dane).oblicz(system, lata_dalsze, wiek);
}

TWynikWariantu TWarianty::oblicz(TSystem system, int lata_dalsze, float wiek) {
    const TParametrySystemu& s = system == TSystem::stary ? STARY : NOWY;
    const TLiczbyFormularza& d = dane_;

    if (!stale_) {
        TStale st;
        st.podstawa = oblicz_podstawe(d);
        st.procent_at = procent_za_okres(miesiace(d.lata_at, d.miesiace_at), ext(2));
        st.procent_lotnik = procent_za_okres(miesiace(d.lata_lotnik, d.miesiace_lotnik), ext(1));
        st.procent_szkodliwe =
            procent_za_okres(miesiace(d.lata_szkodliwe, d.miesiace_szkodliwe), ext(0.5));
        st.procent_cywil = oblicz_procent_cywil(miesiace(d.lata_cywil, d.miesiace_cywil));
        st.procent_szkola =
            procent_za_okres(miesiace(d.lata_szkola, d.miesiace_szkola), STAWKA_SZKOLA);
        stale_ = st;
    }
    const TStale& st = *stale_;

    // Steps 2 to 10 give the capped 75 whenever fewer further years already did: the months of
    // service only grow with the years, every rounding keeps the order, and the rates per year
    // are positive. Nor can those steps overflow there: every input that could make them grow
    // has an upper limit in the checks.
    int& limit_od_lat = limit_od_lat_[system == TSystem::stary ? 0 : 1];
    float wysluga = LIMIT_WYSLUGI;
    if (lata_dalsze < limit_od_lat) {
        const float ponad_prog =
            do_pojedynczej(sluzba_w_miesiacach(d, lata_dalsze) - s.prog_miesiecy);
        const float suma_sluzby =
            oblicz_sume_sluzby(oblicz_procent_podstawowy(ponad_prog, s), st.procent_at,
                               st.procent_lotnik, st.procent_szkodliwe);
        wysluga = oblicz_sume_procentow(suma_sluzby, st.procent_cywil, st.procent_szkola);
        if (wysluga > LIMIT_WYSLUGI) {
            wysluga = LIMIT_WYSLUGI;
            limit_od_lat = lata_dalsze;
        }
    }

    wysluga = dodaj_procenty_zdrowie(wysluga, d.procenty_zdrowie);
    if (wysluga > LIMIT_Z_ZDROWIEM)
        wysluga = LIMIT_Z_ZDROWIEM;
    if (regula_wieku_dziala(s, lata_dalsze, wiek))
        wysluga = LIMIT_Z_ZDROWIEM;

    // From here on the result depends on the base and the rate alone.
    if (ostatni_ && detail::przepisz_bity<std::uint32_t>(ostatni_->wysluga) ==
                        detail::przepisz_bity<std::uint32_t>(wysluga))
        return ostatni_->wynik;

    float podatek_przed_zaokragleniem;
    const TWynikWariantu w = oblicz_kwoty(st.podstawa, wysluga, podatek_przed_zaokragleniem);
    ostatni_ = TOstatni{wysluga, w};
    return w;
}

TRozbicieWariantu rozbij_wariant(const TLiczbyFormularza& d, TSystem system, int lata_dalsze,
                                 float wiek) {
    const TParametrySystemu& s = system == TSystem::stary ? STARY : NOWY;
    TRozbicieWariantu r;
    r.system = system;
    r.lata_dalsze = lata_dalsze;
    r.wiek = wiek;
    const float podstawa = oblicz_podstawe(d);

    const ext sluzba = sluzba_w_miesiacach(d, lata_dalsze);
    r.miesiace_sluzby = do_pojedynczej(sluzba); // shown only; the formula never stores it
    r.miesiace_ponad_prog = do_pojedynczej(sluzba - s.prog_miesiecy);
    r.procent_podstawowy = oblicz_procent_podstawowy(r.miesiace_ponad_prog, s);

    r.miesiace_at = miesiace(d.lata_at, d.miesiace_at);
    r.procent_at = procent_za_okres(r.miesiace_at, ext(2));
    r.miesiace_lotnik = miesiace(d.lata_lotnik, d.miesiace_lotnik);
    r.procent_lotnik = procent_za_okres(r.miesiace_lotnik, ext(1));
    r.miesiace_szkodliwe = miesiace(d.lata_szkodliwe, d.miesiace_szkodliwe);
    r.procent_szkodliwe = procent_za_okres(r.miesiace_szkodliwe, ext(0.5));
    r.suma_sluzby = oblicz_sume_sluzby(r.procent_podstawowy, r.procent_at, r.procent_lotnik,
                                       r.procent_szkodliwe);

    r.miesiace_cywil = miesiace(d.lata_cywil, d.miesiace_cywil);
    r.procent_cywil = oblicz_procent_cywil(r.miesiace_cywil);
    r.miesiace_szkola = miesiace(d.lata_szkola, d.miesiace_szkola);
    r.procent_szkola = procent_za_okres(r.miesiace_szkola, STAWKA_SZKOLA);

    r.suma_procentow = oblicz_sume_procentow(r.suma_sluzby, r.procent_cywil, r.procent_szkola);
    r.limit_75 = r.suma_procentow > LIMIT_WYSLUGI;
    float wysluga = r.limit_75 ? LIMIT_WYSLUGI : r.suma_procentow;

    r.procenty_zdrowie = d.procenty_zdrowie;
    r.wysluga_ze_zdrowiem = dodaj_procenty_zdrowie(wysluga, d.procenty_zdrowie);
    r.limit_80 = r.wysluga_ze_zdrowiem > LIMIT_Z_ZDROWIEM;
    wysluga = r.limit_80 ? LIMIT_Z_ZDROWIEM : r.wysluga_ze_zdrowiem;

    r.regula_wieku = regula_wieku_dziala(s, lata_dalsze, wiek);
    if (r.regula_wieku)
        wysluga = LIMIT_Z_ZDROWIEM;

    r.wynik = oblicz_kwoty(podstawa, wysluga, r.podatek_przed_zaokragleniem);
    return r;
}

} // namespace zorvan
