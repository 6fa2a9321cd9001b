// Which scenarios the result fields show. Each test compares the whole-year police service as
// held in single precision (fraction included) with a bound; the months never enter a test.
#include "zorvan/wnetrze/kroki.h"

namespace zorvan {

namespace {

// The net pension of one scenario, or "BRAK" when the service does not reach it.
void netto_lub_brak(std::string& pole, bool liczyc, TWarianty& warianty, TSystem system, int k,
                    float wiek, const TSeparatory& sep) {
    if (liczyc)
        wpisz_liczbe(pole, warianty.oblicz(system, k, wiek).netto, sep);
    else
        wpisz_tekst(pole, TEKST_BRAK);
}

} // namespace

void wynik_stary_dzis(TPolaFormularza& pola, TWarianty& warianty, const TSeparatory& sep) {
    const TLiczbyFormularza& dane = warianty.dane();
    if (dane.lata_policja >= 15.0f) {
        const TWynikWariantu w = warianty.oblicz(TSystem::stary, 0, dane.lata_wiek);
        wpisz_liczbe(pola.podstawa, w.podstawa, sep);
        wpisz_liczbe(pola.wysluga, w.wysluga, sep);
        wpisz_liczbe(pola.emerytura_brutto, w.emerytura_brutto, sep);
        wpisz_liczbe(pola.kasa_chorych, w.kasa_chorych, sep);
        wpisz_liczbe(pola.podatek_dochodowy, w.podatek_dochodowy, sep);
        wpisz_liczbe(pola.emerytura_netto, w.netto, sep);
    } else {
        wpisz_tekst(pola.podstawa, TEKST_UWAGA);
        wpisz_tekst(pola.wysluga, "NIE MASZ 15-STU LAT SŁUŻBY");
        wpisz_tekst(pola.emerytura_netto, TEKST_BRAK);
    }
}

void prognozy_stary(TPolaFormularza& pola, TWarianty& warianty, const TSeparatory& sep) {
    const float lata = warianty.dane().lata_policja;
    const float wiek = warianty.dane().lata_wiek;

    // Rows 1 to 5: each needs 15 - k years today.
    for (int k = 1; k <= 5; ++k)
        netto_lub_brak(pola.stary[k - 1], lata >= static_cast<float>(15 - k), warianty,
                       TSystem::stary, k, wiek, sep);

    // Rows 6 to 20 share one test of 9 years; below it the closing rule writes them.
    if (lata >= 9.0f)
        for (int k = 6; k <= LATA_PROGNOZY; ++k)
            netto_lub_brak(pola.stary[k - 1], true, warianty, TSystem::stary, k, wiek, sep);

    // Below 9 years of service the old system projects nothing at all.
    if (!(lata >= 9.0f))
        for (std::string& pole : pola.stary)
            wpisz_tekst(pole, TEKST_BRAK);
}

void prognozy_nowy(TPolaFormularza& pola, TWarianty& warianty, float wiek, const TSeparatory& sep) {
    const float lata = warianty.dane().lata_policja;
    // The field of k needs 25 - k years of service today; k = 0 is today's result.
    for (int k = 0; k <= LATA_PROGNOZY; ++k) {
        netto_lub_brak(pole_netto(pola, TSystem::nowy, k), lata >= static_cast<float>(25 - k),
                       warianty, TSystem::nowy, k, wiek, sep);
    }
}

} // namespace zorvan
