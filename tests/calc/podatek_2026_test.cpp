// The tax and health contribution under 2026's rules, beside 2009's.
//
// The reference below is written from the rules alone, with exact integer arithmetic: a value
// is an integer times a power of two, each extended step rounds it to 64 significant bits and
// each stored step to 24, ties to even. It never calls the calculation's steps; the gross
// pension, which both rules share, is the only value it takes from the calculation.
#include "../wspolne/nazwy_wierszy.h"
#include "../wspolne/oficerowie_podatku.h"
#include "oficerowie.h"
#include "przyjeci_oficerowie.h"
#include "przyklady.h"
#include "wypelnij_i_oblicz.h"
#include "zorvan/liczby.h"
#include "zorvan/obliczenia.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;
using testy::Wejscia;

// ---- The three officers, both rules --------------------------------------------------------

// Gross 2 554,50 exactly: the taxable base is 2 555 (a half goes up, not to the even 2 554), the
// tax 306,60 − 300 = 6,60, so 7 where a half to even would give 6.
const Wejscia OFICER_POLOWA_PODSTAWY = {
    {"dochod_brutto", "5895"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};
// Gross 433,33: 12 % of 433 is far below 300, and the advance is 0, never negative.
const Wejscia& OFICER_NISKA_PLACA = testy::PRZYKLAD_E;

// An officer's inputs and figures; the two at the edges have no FIELD=TEXT list of their own.
struct Oficer {
    TPolaFormularza wejscia;
    testy::TOficerPodatku liczby;
};

// The three officers every front end's tests share, then two at the edges of 2026's rounding.
std::vector<Oficer> oficerowie() {
    std::vector<Oficer> w;
    for (const testy::TOficerPodatku& o : testy::OFICEROWIE_PODATKU)
        w.push_back({testy::wypelnij_z_argumentow(o.argumenty()), o});
    w.push_back({testy::wypelnij(OFICER_POLOWA_PODSTAWY),
                 {"taxable base half goes up",
                  "",
                  "2 554,50",
                  {{"229,90", "215,00", "2 109,59", "229,90", "7,00", "2 317,59"}}}});
    w.push_back({testy::wypelnij(OFICER_NISKA_PLACA),
                 {"negative advance is zero",
                  "",
                  "433,33",
                  {{"39,00", "-2,00", "396,33", "39,00", "0,00", "394,33"}}}});
    return w;
}

void PrintTo(const Oficer& o, std::ostream* os) {
    *os << testy::nazwa_testu(o.liczby.nazwa);
}

class Przepisy2026 : public ::testing::TestWithParam<Oficer> {};

TEST_P(Przepisy2026, TodaysTextsUnderEveryRules) {
    const Oficer& o = GetParam();
    TPolaFormularza domyslne = o.wejscia;
    ASSERT_EQ(wykonaj_obliczenia(domyslne, PRZECINEK_SPACJA), TStanObliczen::wyniki);
    for (const TOpisPrzepisowPodatkowych& p : PRZEPISY_PODATKOWE) {
        TPolaFormularza pola = o.wejscia;
        ASSERT_EQ(wykonaj_obliczenia(pola, PRZECINEK_SPACJA, p.przepisy), TStanObliczen::wyniki);
        const testy::TKwotyPodatku k = o.liczby.pod(p.przepisy);
        // The two officers at the edges of 2026's rounding are written here, not in the shared
        // table: a further set needs their figures too.
        if (k.netto == nullptr) {
            ADD_FAILURE() << o.liczby.nazwa << ": no figures under " << p.nazwa;
            continue;
        }
        EXPECT_EQ(pola.emerytura_brutto, o.liczby.brutto) << p.nazwa;
        EXPECT_EQ(pola.kasa_chorych, k.kasa_chorych) << p.nazwa;
        EXPECT_EQ(pola.podatek_dochodowy, k.podatek) << p.nazwa;
        EXPECT_EQ(pola.emerytura_netto, k.netto) << p.nazwa;
        // The default is 2009's rules.
        if (p.przepisy == DOMYSLNE_PRZEPISY_PODATKOWE) {
            for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
                EXPECT_EQ(pole_wynikowe(pola, i), pole_wynikowe(domyslne, i));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Officers, Przepisy2026, ::testing::ValuesIn(oficerowie()),
                         [](const auto& info) {
                             return testy::nazwa_testu(info.param.liczby.nazwa);
                         });

// The one tax formula gives a set's own formula bit for bit where each bracket's tax up to its
// threshold less the reducing amount is exact; the table's check admits the cases that argument
// covers (a zero on either side, or two whole numbers within 2^53) and no other.
TEST(Przepisy2026, ExactDifferenceOfTheBracketsAmounts) {
    const struct {
        double do_progu, kwota;
        bool dokladna;
    } przypadki[] = {
        {0, 46.34, true},                                       // 2009's only bracket: a negation
        {0, 300, true},                                         // 2026's first
        {1200, 300, true},                                      // 2026's second: whole numbers
        {1200, 0, true},                                        // no reducing amount
        {1200, 46.34, false},                                   // a fraction beside a whole number
        {1200.5, 300, false}, {9007199254740994.0, 300, false}, // beyond 2^53
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(roznica_dokladna(p.do_progu, p.kwota), p.dokladna)
            << p.do_progu << " - " << p.kwota;
}

TEST(Przepisy2026, NamesOfTheRules) {
    EXPECT_EQ(przepisy_podatkowe_z_nazwy("2009"), TPrzepisyPodatkowe::rok_2009);
    EXPECT_EQ(przepisy_podatkowe_z_nazwy("2026"), TPrzepisyPodatkowe::rok_2026);
    for (const char* zla : {"", "2025", "2026 ", "rok_2026", "2O26"})
        EXPECT_FALSE(przepisy_podatkowe_z_nazwy(zla).has_value()) << zla;
    EXPECT_EQ(nazwa_przepisow_podatkowych(TPrzepisyPodatkowe::rok_2026), "2026");
}

// ---- The reference of the 2026 steps --------------------------------------------------------

// m · 2^e exactly.
struct Dokladna {
    __int128 m = 0;
    int e = 0;
};

Dokladna z_liczby(double x) {
    int wykladnik = 0;
    const double ulamek =
        std::frexp(x, &wykladnik); // x = ulamek · 2^wykladnik, 0.5 <= |ulamek| < 1
    return {static_cast<__int128>(std::ldexp(ulamek, 53)), wykladnik - 53};
}

// Rounded to `bity` significant bits, ties to even.
Dokladna zaokraglij(Dokladna x, int bity) {
    const bool ujemna = x.m < 0;
    unsigned __int128 a = ujemna ? -static_cast<unsigned __int128>(x.m) : x.m;
    int dlugosc = 0;
    for (unsigned __int128 t = a; t != 0; t >>= 1)
        ++dlugosc;
    if (dlugosc <= bity)
        return x;
    const int s = dlugosc - bity;
    const unsigned __int128 polowa = static_cast<unsigned __int128>(1) << (s - 1);
    const unsigned __int128 reszta = a & ((polowa << 1) - 1);
    a >>= s;
    if (reszta > polowa || (reszta == polowa && (a & 1) != 0))
        ++a;
    return {ujemna ? -static_cast<__int128>(a) : static_cast<__int128>(a), x.e + s};
}

Dokladna rozszerzona(Dokladna x) {
    return zaokraglij(x, 64);
}

Dokladna razy(Dokladna a, Dokladna b) {
    return rozszerzona({a.m * b.m, a.e + b.e});
}

Dokladna plus(Dokladna a, Dokladna b) {
    const int e = std::min(a.e, b.e);
    return rozszerzona({(a.m << (a.e - e)) + (b.m << (b.e - e)), e});
}

float zapisana(Dokladna x) {
    const Dokladna f = zaokraglij(x, 24);
    return std::ldexp(static_cast<float>(f.m), f.e);
}

// Whole złoty, halves away from zero, for the values of this test (below 2^24 in magnitude).
double do_pelnych_zlotych(double x) {
    return x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5);
}

struct Wzorzec {
    float kasa_chorych;
    float podatek;
    float netto;
};

Wzorzec wzorzec_2026(float brutto) {
    Wzorzec w;
    w.kasa_chorych = zapisana(razy(z_liczby(brutto), z_liczby(0.09)));
    const float b = static_cast<float>(do_pelnych_zlotych(brutto));
    const float przed =
        b <= 10000.0f ? zapisana(plus(razy(z_liczby(b), z_liczby(0.12)), z_liczby(-300)))
                      : zapisana(plus(razy(plus(z_liczby(b), z_liczby(-10000)), z_liczby(0.32)),
                                      z_liczby(900)));
    const double zaokraglony = do_pelnych_zlotych(przed);
    w.podatek = zaokraglony > 0 ? static_cast<float>(zaokraglony) : 0.0f;
    w.netto = zapisana(plus(plus(z_liczby(brutto), z_liczby(-static_cast<double>(w.kasa_chorych))),
                            z_liczby(-static_cast<double>(w.podatek))));
    return w;
}

std::string tekst(float wartosc) {
    std::string t;
    wpisz_liczbe(t, wartosc, PRZECINEK_SPACJA);
    return t;
}

// Thousands of generated officers under 2026's rules: every amount the boxes show (today's
// contribution, tax and net, and every net of the forty-one scenarios) is the reference's, and
// no tax is negative or "-0,00". The reference's gross is the 2009 run's, which shares the steps
// up to the gross pension.
TEST(Przepisy2026, GeneratedOfficersAgreeWithTheReference) {
    testy::TLosowe los(20261216);
    int zerowe_podatki = 0;
    int ponad_prog = 0;
    const auto generuj = [&] {
        TPolaFormularza pola = testy::realistyczny(los, ',');
        if (los.ponizej(4) == 0) // now and then a high pay and raise, above the 10 000 threshold
            pole_wejsciowe(pola, 1) = testy::liczba_uzytkownika(los, 5000, 10000, ',');
        return pola;
    };
    for (const testy::TPrzyjetyOficer& oficer : testy::przyjeci_oficerowie(
             3000, generuj, testy::TPrzyjecie::wyniki, TPrzepisyPodatkowe::rok_2026)) {
        const TPolaFormularza& pola_2026 = oficer.pola;
        const TLiczbyFormularza& d = oficer.dane;
        const int oficerowie = oficer.numer;
        for (const TSystem system : SYSTEMY)
            for (int k = 0; k <= 20; ++k) {
                const std::string& pole = pole_netto(pola_2026, system, k);
                if (pole == TEKST_BRAK)
                    continue;
                const TWynikWariantu w2009 = oblicz_wariant(d, system, k, d.lata_wiek);
                const TWynikWariantu w2026 =
                    oblicz_wariant(d, system, k, d.lata_wiek, TPrzepisyPodatkowe::rok_2026);
                const Wzorzec wz = wzorzec_2026(w2009.emerytura_brutto);
                ASSERT_EQ(pole, tekst(wz.netto)) << "officer " << oficerowie << ", k = " << k;
                ASSERT_FALSE(std::signbit(w2026.podatek_dochodowy));
                ASSERT_EQ(w2026.podatek_dochodowy, wz.podatek);
                ASSERT_EQ(w2026.skladka_odliczana, 0.0f);
                zerowe_podatki += wz.podatek == 0.0f;
                ponad_prog += w2009.emerytura_brutto > 10000.0f;
                if (system == TSystem::stary && k == 0) {
                    ASSERT_EQ(pola_2026.kasa_chorych, tekst(wz.kasa_chorych));
                    ASSERT_EQ(pola_2026.podatek_dochodowy, tekst(wz.podatek));
                    ASSERT_NE(pola_2026.podatek_dochodowy.front(), '-');
                }
            }
    }
    // The set reaches both brackets and the advance that would be negative.
    EXPECT_GT(zerowe_podatki, 100);
    EXPECT_GT(ponad_prog, 100);
}

// Both roundings of 2026 raise the invalid-operation error beyond a 64-bit integer's range, as
// 2009's tax rounding does.
TEST(Przepisy2026, RoundingBeyondTheIntegerRangeIsInvalid) {
    TLiczbyFormularza d;
    d.dochod_brutto = 3e38f;
    d.lata_policja = 15;
    EXPECT_THROW(oblicz_wariant(d, TSystem::stary, 0, 40, TPrzepisyPodatkowe::rok_2026),
                 EInvalidOp);
    EXPECT_THROW(oblicz_wariant(d, TSystem::stary, 0, 40, TPrzepisyPodatkowe::rok_2009),
                 EInvalidOp);
}

} // namespace
} // namespace zorvan
