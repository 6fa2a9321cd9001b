#include "../wspolne/formaty_liczb.h"
#include "../wspolne/nazwy_wierszy.h"
#include "akceptacja.h"
#include "duza_liczba.h"
#include "porownanie_liczb.h"
#include "wzorcowy_odczyt.h"

#include <bit>
#include <gtest/gtest.h>
#include <stdexcept>

namespace zorvan::weryfikacja {
namespace {

using testy::KROPKA_PRZECINEK;
using testy::PRZECINEK_SPACJA;

// The reference's big integers refuse, in the Release builds too, what they cannot do exactly:
// a difference below zero, a quotient of more than 96 bits. Just inside, they compute.
TEST(TDuzaLiczba, RefusesWhatItCannotComputeExactly) {
    TDuzaLiczba siedem(7);
    EXPECT_THROW(siedem.odejmij(TDuzaLiczba(8)), std::logic_error);
    siedem.odejmij(TDuzaLiczba(7));
    EXPECT_TRUE(siedem.zero());

    TDuzaLiczba dwa_do_96(1);
    dwa_do_96.przesun_w_lewo(96);
    EXPECT_THROW(podziel(dwa_do_96, TDuzaLiczba(1)), std::logic_error);

    TDuzaLiczba dwa_do_95(1);
    dwa_do_95.przesun_w_lewo(95);
    const TIloraz q = podziel(dwa_do_95, TDuzaLiczba(1));
    EXPECT_EQ(q.wysokie, 1u << 31);
    EXPECT_EQ(q.niskie, 0u);
    EXPECT_TRUE(dwa_do_95.zero());
}

TEST(RozbierzZapis, AcceptsExactlyTheFormsOfANumber) {
    struct {
        const char* tekst;
        bool przyjety;
    } const przypadki[] = {
        {"0", true},
        {"1234,56", true},
        {" 12 ", true},
        {"+5", true},
        {"-0", true},
        {",", true},
        {",5", true},
        {"5,", true},
        {"1E3", true},
        {"1e3", true},
        {"2,5e-1", true},
        {"1E", true},
        {"1E-", true},
        {"1E+", true},
        {"1E500", true},
        {"1E0499", true},
        {"1E499 ", true},
        {"-,E5", true},
        {"1.5", false},
        {"1 234", false},
        {"12zł", false},
        {"- 5", false},
        {"\t5", false},
        {"--5", false},
        {"+-5", false},
        {"", false},
        {" ", false},
        {"E5", false},
        {"+", false},
        {"1E5000", false},
        {"1,,5", false},
        {"1E5E5", false},
        {"1E 5", false},
        {"5\n", false},
        {"\xC2\xA0"
         "5",
         false},
        {"1E+-5", false},
        {",,", false},
        {"1 E5", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(rozbierz_zapis(p.tekst, ",").has_value(), p.przyjety) << '"' << p.tekst << '"';
}

TEST(RozbierzZapis, CollectsDigitsAndExponent) {
    const auto z = rozbierz_zapis(" -012,340e-0499 ", ",");
    ASSERT_TRUE(z.has_value());
    EXPECT_TRUE(z->ujemna);
    EXPECT_EQ(z->cyfry, "012340");
    EXPECT_EQ(z->cyfry_ulamka, 3);
    EXPECT_EQ(z->wykladnik, -499);
}

std::uint32_t bity(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(WzorcowyOdczyt, RoundsExactlyTwiceAndKnowsTheRanges) {
    const TOdczyt nie_liczba{};
    const TOdczyt przepelnienie{TRodzajOdczytu::przepelnienie, 0};
    const auto liczba = [](std::uint32_t b) { return TOdczyt{TRodzajOdczytu::liczba, b}; };
    struct {
        const char* tekst;
        TOdczyt oczekiwany;
    } const przypadki[] = {
        {"1000", liczba(bity(1000.0f))},
        {"-0", liczba(0x80000000u)},
        {"0,1", liczba(bity(0.1f))},
        {"999,99999", liczba(bity(1000.0f))}, // held as the limit
        {"999,9999", liczba(bity(999.9999f))},
        {"20000,001", liczba(bity(20000.001f))},
        {"11,000001", liczba(0x41300001u)}, // just above 11
        // midpoint between 1 and the next float: ties to even
        {"1,000000059604644775390625", liczba(0x3F800000u)},
        // 10^-24 above it is less than half an extended place: the extended value is the
        // midpoint itself, and the second rounding goes to even
        {"1,000000059604644775390626", liczba(0x3F800000u)},
        // 6 * 10^-19 above it survives the first rounding and rounds up
        {"1,000000059604644776", liczba(0x3F800001u)},
        {"1,000000178813934326171875", liczba(0x3F800002u)}, // 1 + 3 * 2^-24: up to even
        {"340282346638528859811704183484516925440", liczba(0x7F7FFFFFu)},
        {"3,4028235677973366E38", liczba(0x7F7FFFFFu)}, // just below the midpoint to 2^128
        {"3,4028235677973367E38", przepelnienie},       // just past it
        {"1E39", przepelnienie},
        {"1E500", przepelnienie},
        {"1,18973149535723176502E4932", przepelnienie}, // the largest extended value
        {"1,19E4932", nie_liczba},
        {"1E5000", nie_liczba},
        {"1E-45", liczba(1u)},
        {"8E-46", liczba(1u)}, // above half the smallest float
        {"7E-46", liczba(0u)}, // below it
        {"-1E-4999", liczba(0x80000000u)},
        {"1,5", liczba(bity(1.5f))},
        {"1.5", nie_liczba},
    };
    for (const auto& p : przypadki) {
        const TOdczyt w = wzorcowy_odczyt(p.tekst, PRZECINEK_SPACJA);
        EXPECT_EQ(w.rodzaj, p.oczekiwany.rodzaj) << p.tekst;
        EXPECT_EQ(w.bity, p.oczekiwany.bity) << p.tekst;
    }
}

// The two settings of separators the comparison runs in.
struct TUstawienie {
    const char* nazwa;
    TSeparatory separatory;
};

void PrintTo(const TUstawienie& u, std::ostream* os) {
    *os << u.nazwa;
}

class StrToFloatAgainstReference : public ::testing::TestWithParam<TUstawienie> {};

TEST_P(StrToFloatAgainstReference, OnASampleOfTheCorpus) {
    const auto w = porownaj_odczyt(0, 20000, GetParam().separatory);
    // the sample reaches every kind of result
    EXPECT_GT(w.liczby, 5000u);
    EXPECT_GT(w.przepelnienia, 100u);
    EXPECT_GT(w.odrzucone, 1000u);
    EXPECT_GT(w.dlugie, 1000u);
    EXPECT_EQ(w.niezgodne(), 0u);
    for (const auto& n : w.pierwsze)
        ADD_FAILURE() << "#" << n.indeks << " \"" << n.tekst << "\": reference "
                      << static_cast<int>(n.wzorzec.rodzaj) << "/" << std::hex << n.wzorzec.bity
                      << ", real " << static_cast<int>(n.faktyczny.rodzaj) << "/"
                      << n.faktyczny.bity;
}

INSTANTIATE_TEST_SUITE_P(Separators, StrToFloatAgainstReference,
                         ::testing::Values(TUstawienie{"comma_blank", PRZECINEK_SPACJA},
                                           TUstawienie{"point_comma", KROPKA_PRZECINEK}),
                         testy::NazwaWiersza{});

} // namespace
} // namespace zorvan::weryfikacja
