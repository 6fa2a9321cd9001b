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
        // 1. The base: monthly pay with a thirteenth salary and the expected raise.
        st.podstawa = do_pojedynczej(((e(d.dochod_brutto) + e(d.podwyzka_brutto)) * ext(13)) *
                                     JEDNA_DWUNASTA);

        // 4.-6. Special service: divers and anti-terrorist units 2 per year, flying and
        // sea-going personnel 1, harmful conditions 0.5.
        const float miesiace_at = miesiace(d.lata_at, d.miesiace_at);
        st.procent_at = do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_at)) * ext(2));
        const float miesiace_lotnik = miesiace(d.lata_lotnik, d.miesiace_lotnik);
        st.procent_lotnik = do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_lotnik)) * ext(1));
        const float miesiace_szkodliwe = miesiace(d.lata_szkodliwe, d.miesiace_szkodliwe);
        st.procent_szkodliwe = do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_szkodliwe)) * ext(0.5));

        // 8. Civilian work: 2.6 per year for the first three years, 1.3 per year beyond them.
        const float miesiace_cywil = miesiace(d.lata_cywil, d.miesiace_cywil);
        st.procent_cywil =
            miesiace_cywil > 36.0f
                ? do_pojedynczej(((e(miesiace_cywil) - ext(36)) * JEDNA_DWUNASTA) *
                                     STAWKA_CYWIL_PO_3_LATACH +
                                 CYWIL_3_LATA)
                : do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_cywil)) * STAWKA_CYWIL);

        // 9. School, university and non-contributory years: 0.7 per year.
        const float miesiace_szkola = miesiace(d.lata_szkola, d.miesiace_szkola);
        st.procent_szkola = do_pojedynczej((JEDNA_DWUNASTA * e(miesiace_szkola)) * STAWKA_SZKOLA);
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
        // 2. Police service months beyond the system's threshold, k further years included.
        ext sluzba = e(d.lata_policja) * DWANASCIE + e(d.miesiace_policja);
        if (lata_dalsze != 0)
            sluzba = sluzba + ext(12 * lata_dalsze);
        const float ponad_prog = do_pojedynczej(sluzba - s.prog_miesiecy);

        // 3. The basic rate; no floor below the threshold.
        const float procent_podstawowy = do_pojedynczej(
            ((JEDNA_DWUNASTA * e(ponad_prog)) * s.procent_za_rok) + s.procent_bazowy);

        // 7. The service sum.
        const float suma_sluzby =
            do_pojedynczej(((e(procent_podstawowy) + e(st.procent_at)) + e(st.procent_lotnik)) +
                           e(st.procent_szkodliwe));

        // 10. The rate, capped at 75 before the health percentage.
        wysluga = do_pojedynczej((e(suma_sluzby) + e(st.procent_cywil)) + e(st.procent_szkola));
        if (wysluga > LIMIT_WYSLUGI) {
            wysluga = LIMIT_WYSLUGI;
            limit_od_lat = lata_dalsze;
        }
    }

    // 11. The health percentage on top, the sum capped at 80.
    wysluga = do_pojedynczej(e(wysluga) + e(d.procenty_zdrowie));
    if (wysluga > LIMIT_Z_ZDROWIEM)
        wysluga = LIMIT_Z_ZDROWIEM;

    // 12. New system: past the age threshold, lowered by one for every further year, the
    // full 80 applies whatever the service gave.
    if (s.regula_wieku && wiek > static_cast<float>(54 - lata_dalsze))
        wysluga = LIMIT_Z_ZDROWIEM;

    // From here on the result depends on the base and the rate alone.
    if (ostatni_ && detail::przepisz_bity<std::uint32_t>(ostatni_->wysluga) ==
                        detail::przepisz_bity<std::uint32_t>(wysluga))
        return ostatni_->wynik;

    TWynikWariantu w;
    w.podstawa = st.podstawa;
    w.wysluga = wysluga;

    // 13.-14. Gross pension and the health contribution with its deductible part.
    w.emerytura_brutto = do_pojedynczej((e(w.podstawa) * e(w.wysluga)) * PROCENT);
    w.kasa_chorych = do_pojedynczej(e(w.emerytura_brutto) * SKLADKA_ZDROWOTNA);
    w.skladka_odliczana = do_pojedynczej(e(w.emerytura_brutto) * SKLADKA_ODLICZANA);

    // 15. Income tax: 18 % less the monthly tax-reducing amount and the deductible contribution,
    // rounded to whole units with halves to even. A negative tax stays negative.
    const float podatek_przed_zaokragleniem = do_pojedynczej(
        ((e(w.emerytura_brutto) * STAWKA_PODATKU) - KWOTA_ZMNIEJSZAJACA) - e(w.skladka_odliczana));
    w.podatek_dochodowy =
        do_pojedynczej(ext(RoundTo(static_cast<double>(podatek_przed_zaokragleniem), 0)));

    // 16. Net: gross less contribution less tax.
    w.netto = do_pojedynczej((e(w.emerytura_brutto) - e(w.kasa_chorych)) - e(w.podatek_dochodowy));
    ostatni_ = TOstatni{wysluga, w};
    return w;
}

} // namespace zorvan
