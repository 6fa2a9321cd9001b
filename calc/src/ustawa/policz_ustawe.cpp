// The law view's figures through the rows of the articles: the formula is the systems' own, each
// row says what it counts, and the months at leaving say whether it gives a pension.
#include "liczby_ustawy.h"

#include "../parametry_systemu.h"
#include "rozszerzona/bity.h"
#include "zorvan/systemy.h"

#include "zorvan/liczby.h"
#include "zorvan/obliczenia.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace zorvan::detail {

namespace {
bool te_same_bity(float a, float b) {
    return przepisz_bity<std::uint32_t>(a) == przepisz_bity<std::uint32_t>(b);
}
} // namespace

void policz_ustawe(TWarianty& warianty, TPrzepisUstawy przepis, TLiczbyUstawy& lata,
                   const TPolaFormularza* pola) {
    const TLiczbyFormularza& dane = warianty.dane();
    const TSystem system = system_przepisu(przepis);
    const TParametrySystemu& wiersz = parametry_systemu(system);
    const TParametrySystemu& stary = parametry_systemu(TSystem::stary);
    if (wiersz.podstawa != stary.podstawa)
        pola = nullptr;
    const bool jak_stary = ta_sama_wysluga(wiersz, stary);
    // The months at leaving never fall as k grows (each rounding keeps the order): a k entitled
    // makes every later one entitled, under either rule, with no need to ask again.
    const auto uprawniony = [&](TSystem s, int k, bool poprzedni) {
        return poprzedni || ma_uprawnienie(dane, s, k);
    };
    // The amounts of a rate the k before had are that k's.
    const auto kwoty = [&](TSystem s, float wysluga, const TWynikWariantu* poprzedni) {
        if (poprzedni != nullptr && te_same_bity(poprzedni->wysluga, wysluga))
            return *poprzedni;
        return warianty.kwoty(s, wysluga);
    };
    const TWynikWariantu* poprzedni = nullptr;
    for (int k = 0; k <= LATA_PROGNOZY; ++k) {
        TRokLiczbUstawy& rok = lata[static_cast<std::size_t>(k)];
        rok.uprawniony =
            uprawniony(system, k, k > 0 && lata[static_cast<std::size_t>(k - 1)].uprawniony);
        rok.netto_starego = nullptr;
        if (!rok.uprawniony)
            continue;
        const float wysluga = warianty.wysluga(system, k, dane.lata_wiek);
        // The old system's field of k, where the run wrote a net there and this k's rate is the
        // old system's bit for bit (art. 15 always; art. 15a where civilian work and school add
        // nothing): equal rates on the same base give equal amounts.
        const bool netto_w_polu_starego =
            pola != nullptr && dane.lata_policja >= static_cast<float>(lata_wymagane(stary, k)) &&
            (jak_stary ||
             te_same_bity(warianty.wysluga(TSystem::stary, k, dane.lata_wiek), wysluga));
        if (netto_w_polu_starego) {
            rok.netto_starego = &pole_netto(*pola, TSystem::stary, k);
            rok.wynik = {};
            rok.wynik.wysluga = wysluga;
            poprzedni = nullptr;
            continue;
        }
        rok.wynik = kwoty(system, wysluga, poprzedni);
        poprzedni = &rok.wynik;
    }
    const bool z_wyborem = przepis != TPrzepisUstawy::art_18e;
    poprzedni = nullptr;
    for (int k = 0; k <= LATA_PROGNOZY; ++k) {
        TRokLiczbUstawy& rok = lata[static_cast<std::size_t>(k)];
        rok.wybor = z_wyborem && uprawniony(TSystem::art_18e, k,
                                            k > 0 && lata[static_cast<std::size_t>(k - 1)].wybor);
        if (!rok.wybor)
            continue;
        rok.wynik_18e = kwoty(TSystem::art_18e,
                              warianty.wysluga(TSystem::art_18e, k, dane.lata_wiek), poprzedni);
        poprzedni = &rok.wynik_18e;
    }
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

// An unsigned integer of any size in 32-bit words, least significant first: just what the
// threshold of an own rate of -128 or less needs.
using TSlowa = std::vector<std::uint32_t>;

void pomnoz_dodaj(TSlowa& x, std::uint32_t mnoznik, std::uint32_t dodatek) {
    std::uint64_t przeniesienie = dodatek;
    for (std::uint32_t& slowo : x) {
        const std::uint64_t t = std::uint64_t{slowo} * mnoznik + przeniesienie;
        slowo = static_cast<std::uint32_t>(t);
        przeniesienie = t >> 32;
    }
    if (przeniesienie != 0)
        x.push_back(static_cast<std::uint32_t>(przeniesienie));
}

// x = floor(x / dzielnik); returns the remainder.
std::uint32_t podziel(TSlowa& x, std::uint32_t dzielnik) {
    std::uint64_t reszta = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        const std::uint64_t t = (reszta << 32) | x[i];
        x[i] = static_cast<std::uint32_t>(t / dzielnik);
        reszta = t % dzielnik;
    }
    while (!x.empty() && x.back() == 0)
        x.pop_back();
    return static_cast<std::uint32_t>(reszta);
}

// The threshold of an own rate `wlasna` of -128 or less, in tenths, as a text: with A = -a·2^ea
// and B = b·2^eb (a, b whole, below 2^24; B within 60 and 75, so ea ≥ eb), 1000·(B − A)/B is
// 1000·(a·2^(ea−eb) + b) / b, which halves away from zero take to floor((2·that·b + b) / 2b).
void wpisz_duzy_prog(std::string& tekst, float wlasna, float w18e, const TSeparatory& sep) {
    int ea = 0, eb = 0;
    const auto a = static_cast<std::uint32_t>(std::ldexp(std::frexp(-wlasna, &ea), 24));
    const auto b = static_cast<std::uint32_t>(std::ldexp(std::frexp(w18e, &eb), 24));
    TSlowa x{a};
    for (int i = 0; i < ea - eb; ++i)
        pomnoz_dodaj(x, 2, 0);
    pomnoz_dodaj(x, 1, b);    // a·2^(ea−eb) + b
    pomnoz_dodaj(x, 2000, b); // twice 1000 times that, and b
    podziel(x, 2 * b);
    std::string cyfry;
    while (!x.empty())
        cyfry += static_cast<char>('0' + podziel(x, 10));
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
