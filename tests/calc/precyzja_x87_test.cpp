// The x87 precision guard of a run. Windows starts a program with the x87 unit's precision
// control at 53 bits (a DLL or a caller may set it so too), where a few officers in a thousand
// come out a cent off; a run sets 64 bits for its length and puts back what it found. Here the
// control is set to 53 bits first: the run must still give the 64-bit texts, while the same
// stages without the guard show that 53 bits would have changed some of them. Built for Windows
// with the calculation as it ships, and for x86 Linux with a copy of the run that has the guard
// compiled in (tests/calc/CMakeLists.txt).
#include "oficerowie.h"
#include "rozszerzona/rozszerzona.h"
#include "wypelnij_i_oblicz.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace zorvan::testy {
namespace {

std::uint16_t slowo_sterujace() {
    std::uint16_t slowo = 0;
    __asm__ volatile("fnstcw %0" : "=m"(slowo));
    return slowo;
}

// Bits 8 and 9 of the control word, the precision control: 11 is a 64-bit significand, 10 a
// 53-bit one.
constexpr std::uint16_t PRECYZJA = 0x0300;
constexpr std::uint16_t PRECYZJA_64 = 0x0300;
constexpr std::uint16_t PRECYZJA_53 = 0x0200;

// The precision control set for a scope; what was there before is put back at its end.
class TPrecyzja {
public:
    explicit TPrecyzja(std::uint16_t precyzja) : poprzednie_(slowo_sterujace()) {
        ustaw(static_cast<std::uint16_t>((poprzednie_ & ~PRECYZJA) | precyzja));
    }
    ~TPrecyzja() { ustaw(poprzednie_); }
    TPrecyzja(const TPrecyzja&) = delete;
    TPrecyzja& operator=(const TPrecyzja&) = delete;

private:
    static void ustaw(std::uint16_t slowo) { __asm__ volatile("fldcw %0" : : "m"(slowo)); }
    std::uint16_t poprzednie_;
};

std::vector<std::string> wyniki(const TPolaFormularza& pola) {
    std::vector<std::string> w;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        w.push_back(pole_wynikowe(pola, i));
    return w;
}

// The stages of wykonaj_obliczenia in its order, without its guard.
std::vector<std::string> bez_straznika(TPolaFormularza pola) {
    wyczysc_pola(pola);
    if (const auto dane = sprawdz_dane(pola, PRZECINEK_SPACJA)) {
        TWarianty warianty(*dane);
        wynik_stary_dzis(pola, warianty, PRZECINEK_SPACJA);
        prognozy_stary(pola, warianty, PRZECINEK_SPACJA);
        prognozy_nowy(pola, warianty, dane->lata_wiek, PRZECINEK_SPACJA);
    }
    return wyniki(pola);
}

TEST(PrecyzjaX87, ARunStartedAt53BitsGivesThe64BitTextsAndRestoresTheControlWord) {
    // Officers whose pay lands where the width of the extended steps decides a stored float.
    TLosowe los(20261216);
    std::vector<TPolaFormularza> oficerowie;
    std::vector<std::vector<std::string>> wzorzec;
    {
        const TPrecyzja precyzja(PRECYZJA_64);
        for (int i = 0; i < 400; ++i) {
            oficerowie.push_back(na_granicy_zaokraglenia(los, ','));
            wzorzec.push_back(bez_straznika(oficerowie.back()));
        }
    }

    const TPrecyzja precyzja(PRECYZJA_53);
    const std::uint16_t przed = slowo_sterujace();
    ASSERT_EQ(przed & PRECYZJA, PRECYZJA_53);
    std::size_t rozne_bez_straznika = 0;
    for (std::size_t i = 0; i < oficerowie.size(); ++i) {
        TPolaFormularza pola = oficerowie[i];
        ASSERT_EQ(wykonaj_obliczenia(pola, PRZECINEK_SPACJA), TStanObliczen::wyniki) << i;
        EXPECT_EQ(wyniki(pola), wzorzec[i]) << "officer " << i;
        ASSERT_EQ(slowo_sterujace(), przed) << "officer " << i;
        rozne_bez_straznika += bez_straznika(oficerowie[i]) != wzorzec[i];
    }
    // The comparison could tell: at 53 bits the unguarded stages give other texts for some.
    EXPECT_GT(rozne_bez_straznika, 0u);
}

TEST(PrecyzjaX87, AnErrorLeavingTheRunRestoresTheControlWord) {
    const TPrecyzja precyzja(PRECYZJA_53);
    const std::uint16_t przed = slowo_sterujace();
    TPolaFormularza pola = wypelnij({{"dochod_brutto", "abc"}});
    EXPECT_THROW(wykonaj_obliczenia(pola, PRZECINEK_SPACJA), EConvertError);
    EXPECT_EQ(slowo_sterujace(), przed);
}

} // namespace
} // namespace zorvan::testy
