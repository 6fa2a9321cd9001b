// The law view's figures through the rows of the articles: the formula is the systems' own, each
// row says what it counts, and the months at leaving say whether it gives a pension.
#include "liczby_ustawy.h"

#include "../parametry_systemu.h"
#include "rozszerzona/bity.h"
#include "rozszerzona/duza_calkowita.h"
#include "zorvan/systemy.h"

#include "zorvan/liczby.h"
#include "zorvan/obliczenia.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace zorvan::detail {

namespace {
bool te_same_bity(float a, float b) {
    return przepisz_bity<std::uint32_t>(a) == przepisz_bity<std::uint32_t>(b);
}

// The net field of a shown system whose scenario k has the rate `wysluga` bit for bit on a base
// of the kind `podstawa`, where the run wrote that scenario's net there (the run keeps the rates
// of exactly those): equal rates on the same base give equal amounts. None where no such field.
const std::string* pole_z_ta_wysluga(const TPolaFormularza& pola, const TWarianty& warianty,
                                     TRodzajPodstawy podstawa, int k, float wysluga) {
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        const TParametrySystemu& s = PARAMETRY_SYSTEMOW[indeks_systemu(SYSTEMY[i])];
        const float* znana = warianty.wysluga_zapamietana(SYSTEMY[i], k);
        if (s.podstawa == podstawa && znana != nullptr && te_same_bity(*znana, wysluga))
            return &pole_netto_wiersza(pola, s, k);
    }
    return nullptr;
}

// Where one series of the view stands in each k's figures: the article's, or art. 18e's for the
// choice.
struct TSzeregUstawy {
    bool TRokLiczbUstawy::*liczony;
    TWynikUstawy TRokLiczbUstawy::*wynik;
    const std::string* TRokLiczbUstawy::*netto_z_pola;
};
using R = TRokLiczbUstawy;
constexpr TSzeregUstawy SZEREG_PRZEPISU{&R::uprawniony, &R::wynik, &R::netto_z_pola};
constexpr TSzeregUstawy SZEREG_WYBORU{&R::wybor, &R::wynik_18e, &R::netto_18e_z_pola};

// The scenarios of `system` for k = 0 … LATA_PROGNOZY where `liczony` and the row entitles them.
template <const TSzeregUstawy& szereg>
void policz_szereg(TWarianty& warianty, TSystem system, bool liczony, const TPolaFormularza* pola,
                   TLiczbyUstawy& lata) {
    const TLiczbyFormularza& dane = warianty.dane();
    const TParametrySystemu& wiersz = parametry_systemu(system);
    // Art. 15's rates are the old system's: those the run kept, where it kept them.
    const bool jak_stary = ta_sama_wysluga(wiersz, parametry_systemu(TSystem::stary));
    // Past the cap, steps 2 to 10 give the cap (TWarianty::wysluga), and the steps after them
    // depend on the further years through the age rule alone: a k after the one where the cap
    // was first passed has the rate of the k before.
    const bool stala_po_limicie = !wiersz.wiek_reguly;
    // The months at leaving never fall as k grows (each rounding keeps the order): the first k
    // entitled makes every later one entitled, with no need to ask again. Nor need the k's be
    // asked that are a year or more short by today's months in double precision, whose error is
    // a tiny part of a month.
    int k = 0;
    if (liczony && wiersz.miesiace_uprawnienia) {
        const double dzis = static_cast<double>(dane.lata_policja) * 12.0 +
                            static_cast<double>(dane.miesiace_policja);
        const double krotsze =
            std::floor((*wiersz.miesiace_uprawnienia - dzis) / 12.0) - 1.0; // k's surely short
        if (krotsze > 0.0)
            k = static_cast<int>(std::min(krotsze, static_cast<double>(LATA_PROGNOZY + 1)));
    }
    for (int j = 0; j < k; ++j) {
        lata[static_cast<std::size_t>(j)].*szereg.liczony = false;
        lata[static_cast<std::size_t>(j)].*szereg.netto_z_pola = nullptr;
    }
    for (; k <= LATA_PROGNOZY && !(liczony && ma_uprawnienie(dane, system, k)); ++k) {
        lata[static_cast<std::size_t>(k)].*szereg.liczony = false;
        lata[static_cast<std::size_t>(k)].*szereg.netto_z_pola = nullptr;
    }
    const TRokLiczbUstawy* przed = nullptr;
    for (; k <= LATA_PROGNOZY; ++k) {
        TRokLiczbUstawy& rok = lata[static_cast<std::size_t>(k)];
        rok.*szereg.liczony = true;
        // Art. 15 where the run computed the old system's scenario: its rate, and its net in the
        // old system's field.
        if (const float* znana = jak_stary && pola != nullptr
                                     ? warianty.wysluga_zapamietana(TSystem::stary, k)
                                     : nullptr) {
            rok.*szereg.wynik = {};
            (rok.*szereg.wynik).wysluga = *znana;
            rok.*szereg.netto_z_pola = &pole_netto_wiersza(*pola, WIERSZ_STAREGO, k);
            przed = &rok;
            continue;
        }
        const float wysluga =
            przed != nullptr && stala_po_limicie && warianty.limit_od_lat(system) < k
                ? (przed->*szereg.wynik).wysluga
                : warianty.wysluga(system, k, dane.lata_wiek);
        // The k before's rate: its amounts and its net's field, which holds the same text.
        if (przed != nullptr && te_same_bity((przed->*szereg.wynik).wysluga, wysluga)) {
            rok.*szereg.wynik = przed->*szereg.wynik;
            rok.*szereg.netto_z_pola = przed->*szereg.netto_z_pola;
        } else if (const std::string* pole =
                       pola != nullptr
                           ? pole_z_ta_wysluga(*pola, warianty, wiersz.podstawa, k, wysluga)
                           : nullptr) {
            rok.*szereg.wynik = {};
            (rok.*szereg.wynik).wysluga = wysluga;
            rok.*szereg.netto_z_pola = pole;
        } else {
            rok.*szereg.wynik = {wysluga, warianty.kwoty(system, wysluga).netto};
            rok.*szereg.netto_z_pola = nullptr;
        }
        przed = &rok;
    }
}

} // namespace

void policz_ustawe(TWarianty& warianty, TPrzepisUstawy przepis, TLiczbyUstawy& lata,
                   const TPolaFormularza* pola) {
    policz_szereg<SZEREG_PRZEPISU>(warianty, system_przepisu(przepis), true, pola, lata);
    // The art. 18h choice: under art. 15 and 15a.
    policz_szereg<SZEREG_WYBORU>(warianty, TSystem::art_18e, przepis != TPrzepisUstawy::art_18e,
                                 pola, lata);
}

void wpisz_rok_ustawy(const TRokLiczbUstawy& rok, const TSeparatory& sep, std::string& netto,
                      std::string& wysluga, std::string& wybor, std::string& prog) {
    if (rok.uprawniony) {
        wpisz_liczbe(netto, rok.wynik.netto, sep);
        wpisz_liczbe(wysluga, rok.wynik.wysluga, sep);
    } else {
        wpisz_tekst(netto, TEKST_BRAK);
        wpisz_tekst(wysluga, TEKST_BRAK);
    }
    if (rok.wybor) {
        wpisz_liczbe(wybor, rok.wynik_18e.netto, sep);
        wpisz_prog_wyboru(prog, rok.wynik.wysluga, rok.wynik_18e.wysluga, sep);
    } else {
        wybor.clear();
        prog.clear();
    }
}

TLiczbyFormularza liczby_przebiegu(const TPolaFormularza& pola, const TSeparatory& sep) {
    using P = TPolaFormularza;
    using L = TLiczbyFormularza;
    constexpr std::pair<std::string P::*, float L::*> WEJSCIA[] = {
        {&P::dochod_brutto, &L::dochod_brutto},
        {&P::podwyzka_brutto, &L::podwyzka_brutto},
        {&P::procenty_zdrowie, &L::procenty_zdrowie},
        {&P::lata_policja, &L::lata_policja},
        {&P::miesiace_policja, &L::miesiace_policja},
        {&P::lata_at, &L::lata_at},
        {&P::miesiace_at, &L::miesiace_at},
        {&P::lata_lotnik, &L::lata_lotnik},
        {&P::miesiace_lotnik, &L::miesiace_lotnik},
        {&P::lata_szkodliwe, &L::lata_szkodliwe},
        {&P::miesiace_szkodliwe, &L::miesiace_szkodliwe},
        {&P::lata_cywil, &L::lata_cywil},
        {&P::miesiace_cywil, &L::miesiace_cywil},
        {&P::lata_szkola, &L::lata_szkola},
        {&P::miesiace_szkola, &L::miesiace_szkola},
        {&P::lata_wiek, &L::lata_wiek},
    };
    static_assert(std::size(WEJSCIA) == LICZBA_POL_WEJSCIOWYCH);
    L liczby;
    for (const auto& [pole, liczba] : WEJSCIA)
        liczby.*liczba = odczytaj_liczbe(pola.*pole, sep);
    return liczby;
}

} // namespace zorvan::detail

namespace zorvan {

std::int64_t prog_wyboru(float wysluga_wlasna, float wysluga_18e) {
    // Art. 18e's rate lies within 60 and 75 where the choice applies. A rate of 2^-21 or more is a
    // whole multiple of 2^-44, so both scaled by 2^44 are exact integers below 2^51 while the own
    // rate stays above -128 (it is at most 80), and 1000 times their difference (and twice that,
    // unsigned) stays within 64 bits. A smaller own rate (only negative periods of service give
    // one) is -100 % to the tenth: what it adds stays below 10^-5 of a tenth.
    if (std::fabs(wysluga_wlasna) < 0x1p-21f)
        return -1000;
    const auto skalowana = [](float f) {
        return static_cast<std::int64_t>(std::ldexp(static_cast<double>(f), 44));
    };
    const std::int64_t a = skalowana(wysluga_wlasna), b = skalowana(wysluga_18e);
    const std::int64_t n = 1000 * (a - b);
    const std::uint64_t modul_n =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const auto mianownik = static_cast<std::uint64_t>(b);
    // |n| / b to the nearest whole, halves up; the sign put back: halves away from zero.
    const auto modul = static_cast<std::int64_t>((2 * modul_n + mianownik) / (2 * mianownik));
    return n < 0 ? -modul : modul;
}

void wpisz_prog(std::string& tekst, std::int64_t dziesiate, const TSeparatory& sep) {
    const std::uint64_t m = dziesiate < 0 ? 0 - static_cast<std::uint64_t>(dziesiate)
                                          : static_cast<std::uint64_t>(dziesiate);
    tekst.clear();
    if (dziesiate < 0)
        tekst += '-';
    tekst += std::to_string(m / 10);
    tekst += sep.separator_dziesietny;
    tekst += static_cast<char>('0' + m % 10);
}

namespace {

// The threshold of an own rate `wlasna` of -128 or less, in tenths, as a text: with A = -a·2^ea
// and B = b·2^eb (a, b whole, below 2^24; B within 60 and 75, so ea ≥ eb), 1000·(B − A)/B is
// 1000·(a·2^(ea−eb) + b) / b, which halves away from zero take to floor((2·that·b + b) / 2b).
void wpisz_duzy_prog(std::string& tekst, float wlasna, float w18e, const TSeparatory& sep) {
    int ea = 0, eb = 0;
    const auto a = static_cast<std::uint32_t>(std::ldexp(std::frexp(-wlasna, &ea), 24));
    const auto b = static_cast<std::uint32_t>(std::ldexp(std::frexp(w18e, &eb), 24));
    detail::TDuzaCalkowita x;
    x.pomnoz_dodaj(1, a);
    x.przesun_w_lewo(ea - eb);
    x.pomnoz_dodaj(1, b);    // a·2^(ea−eb) + b
    x.pomnoz_dodaj(2000, b); // twice 1000 times that, and b
    x.podziel_przez(2 * b);
    std::string cyfry;
    while (!x.zero())
        cyfry += static_cast<char>('0' + x.podziel_przez(10));
    while (cyfry.size() < 2)
        cyfry += '0';
    tekst = "-";
    tekst.append(cyfry.rbegin(), cyfry.rend() - 1);
    tekst += sep.separator_dziesietny;
    tekst += cyfry.front();
}

} // namespace

void wpisz_prog_wyboru(std::string& tekst, float wysluga_wlasna, float wysluga_18e,
                       const TSeparatory& sep) {
    if (wysluga_wlasna > -128.0f)
        wpisz_prog(tekst, prog_wyboru(wysluga_wlasna, wysluga_18e), sep);
    else
        wpisz_duzy_prog(tekst, wysluga_wlasna, wysluga_18e, sep);
}

} // namespace zorvan
