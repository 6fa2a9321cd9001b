// Which scenarios the result fields show. Each test compares the whole-year police service as
// held in single precision (fraction included) with a bound; the months never enter a test.
#include "parametry_systemu.h"
#include "zorvan/wnetrze/kroki.h"

namespace zorvan {

namespace {

// The net pension of one scenario, or "BRAK" when the service does not reach it; with
// `zapamietaj`, its rate kept for a view after the stages.
void netto_lub_brak(std::string& pole, bool liczyc, TWarianty& warianty, TSystem system, int k,
                    float wiek, bool zapamietaj, const TSeparatory& sep) {
    if (liczyc) {
        const TWynikWariantu w = warianty.oblicz(system, k, wiek);
        if (zapamietaj)
            warianty.zapamietaj_wysluge(system, k, w.wysluga);
        wpisz_liczbe(pole, w.netto, sep);
    } else {
        wpisz_tekst(pole, TEKST_BRAK);
    }
}

} // namespace

// The system whose today the group `wyniki` shows in its six boxes; the rows have exactly one.
constexpr TSystem system_grupy_wynikow() {
    for (const TSystem system : SYSTEMY)
        if (detail::parametry_systemu(system).dzis_w_grupie_wynikow)
            return system;
    return SYSTEMY.front();
}

void wynik_dzis_w_grupie(TPolaFormularza& pola, TWarianty& warianty, const TSeparatory& sep) {
    constexpr TSystem system = system_grupy_wynikow();
    const TLiczbyFormularza& dane = warianty.dane();
    const detail::TParametrySystemu& s = detail::parametry_systemu(system);
    std::string& netto = pole_netto(pola, system, 0);
    if (dane.lata_policja >= static_cast<float>(detail::lata_wymagane(s, 0))) {
        const TWynikWariantu w = warianty.oblicz(system, 0, dane.lata_wiek);
        if (warianty.z_wyslugami())
            warianty.zapamietaj_wysluge(system, 0, w.wysluga);
        wpisz_liczbe(pola.podstawa, w.podstawa, sep);
        wpisz_liczbe(pola.wysluga, w.wysluga, sep);
        wpisz_liczbe(pola.emerytura_brutto, w.emerytura_brutto, sep);
        wpisz_liczbe(pola.kasa_chorych, w.kasa_chorych, sep);
        wpisz_liczbe(pola.podatek_dochodowy, w.podatek_dochodowy, sep);
        wpisz_liczbe(netto, w.netto, sep);
    } else {
        wpisz_tekst(pola.podstawa, TEKST_UWAGA);
        wpisz_tekst(pola.wysluga, s.ostrzezenie_bez_wyniku);
        wpisz_tekst(netto, TEKST_BRAK);
    }
}

void prognozy(TPolaFormularza& pola, TWarianty& warianty, TSystem system, const TSeparatory& sep) {
    const detail::TParametrySystemu& s = detail::parametry_systemu(system);
    const float lata = warianty.dane().lata_policja;
    const float wiek = warianty.dane().lata_wiek;
    const bool zapamietaj = warianty.z_wyslugami();
    // A today shown in the group `wyniki` is wynik_dzis_w_grupie's; every other field of k needs
    // the years the system asks for it.
    if (!s.dzis_w_grupie_wynikow)
        netto_lub_brak(pole_netto(pola, system, 0),
                       lata >= static_cast<float>(detail::lata_wymagane(s, 0)), warianty, system, 0,
                       wiek, zapamietaj, sep);
    std::array<std::string, LATA_PROGNOZY>& dalsze = pola_dalszej_sluzby(pola, system);
    for (int k = 1; k <= LATA_PROGNOZY; ++k)
        netto_lub_brak(dalsze[static_cast<std::size_t>(k - 1)],
                       lata >= static_cast<float>(detail::lata_wymagane(s, k)), warianty, system, k,
                       wiek, zapamietaj, sep);
}

} // namespace zorvan
