// The extended type on hand-worked values, on whichever backend this build uses: the bits the
// x87 unit gives, where binary64 or binary128 would give others.
#include "../wspolne/nazwy_wierszy.h"
#include "rozszerzona/dziesietna.h"
#include "rozszerzona/rozszerzona.h"
#include "rozszerzona/rozszerzona_programowa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace zorvan::detail {
namespace {

using T = TRozszerzona;

} // namespace

void PrintTo(const TPolaRozszerzonej& p, std::ostream* os) {
    *os << (p.ujemna ? '-' : '+') << std::hex << p.wykladnik << ':' << p.znaczaca << std::dec;
}

namespace {

TPolaRozszerzonej pola(bool ujemna, std::uint16_t wykladnik, std::uint64_t znaczaca) {
    return {ujemna, wykladnik, znaczaca};
}

constexpr std::uint64_t JEDYNKA = BIT_CALKOWITY;

TEST(ExtendedType, OneTwelfthIsTheRoundedUpX87Value) {
    EXPECT_EQ(JEDNA_DWUNASTA.pola(), pola(false, 0x3FFB, 0xAAAAAAAAAAAAAAABu));
    // Twelve of them: 1 + 2^-65, which rounds back to exactly 1.
    EXPECT_EQ((JEDNA_DWUNASTA * T(12)).pola(), T(1).pola());
}

// The value of a double, as both types hold it.
constexpr TPolaRozszerzonej w(double d) {
    return TRozszerzonaProgramowa(d).pola();
}

const TPolaRozszerzonej NAJMNIEJSZA_NORMALNA = pola(false, 1, JEDYNKA);
const TPolaRozszerzonej NAJWIEKSZA = pola(false, 0x7FFE, ~std::uint64_t{0});

// One operation on two values given by their bits, worked out by hand.
struct TDzialanieReczne {
    const char* nazwa;
    TPolaRozszerzonej a;
    char dzialanie;
    TPolaRozszerzonej b;
    TPolaRozszerzonej oczekiwane;
};

void PrintTo(const TDzialanieReczne& d, std::ostream* os) {
    *os << testy::nazwa_testu(d.nazwa);
}

template <class Typ> TPolaRozszerzonej wykonaj(const TDzialanieReczne& d) {
    const Typ a = Typ::z_pol(d.a), b = Typ::z_pol(d.b);
    switch (d.dzialanie) {
    case '+':
        return (a + b).pola();
    case '-':
        return (a - b).pola();
    case '*':
        return (a * b).pola();
    default:
        return (a / b).pola();
    }
}

class ExtendedArithmetic : public ::testing::TestWithParam<TDzialanieReczne> {};

// This build's type (the x87 unit on x86) and the software arithmetic, which every other
// machine uses, each on its own: the x87 comparison tests exist only on x86, and their random
// operands almost never meet the cases below.
TEST_P(ExtendedArithmetic, GivesTheX87Bits) {
    EXPECT_EQ(wykonaj<T>(GetParam()), GetParam().oczekiwane) << "this build's type";
    EXPECT_EQ(wykonaj<TRozszerzonaProgramowa>(GetParam()), GetParam().oczekiwane) << "software";
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ExtendedArithmetic,
    ::testing::Values(
        // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: to even, 1. With 2^-63 more, it rounds up.
        TDzialanieReczne{"1 + 2^-64", w(1), '+', w(0x1p-64), pola(false, 0x3FFF, JEDYNKA)},
        TDzialanieReczne{"1 + 3*2^-64", w(1), '+', w(0x3p-64), pola(false, 0x3FFF, JEDYNKA + 2)},
        TDzialanieReczne{"(1 + 2^-63) + 2^-64", pola(false, 0x3FFF, JEDYNKA + 1), '+', w(0x1p-64),
                         pola(false, 0x3FFF, JEDYNKA + 2)},
        // 2^-64 below 1 is exact, one bit further it is not: the sticky bit decides.
        TDzialanieReczne{"1 - 2^-64", w(1), '-', w(0x1p-64),
                         pola(false, 0x3FFE, ~std::uint64_t{0})},
        TDzialanieReczne{"1 - 2^-65", w(1), '-', w(0x1p-65), pola(false, 0x3FFF, JEDYNKA)},
        TDzialanieReczne{"1 - (2^-65 + 2^-80)", w(1), '-', w(0x1p-65 + 0x1p-80),
                         pola(false, 0x3FFE, ~std::uint64_t{0})},
        // The subtrahend's last bit, 2^-128, falls off a shift of 65 bits: only the sticky bit
        // keeps the difference below the midpoint 1 - 2^-65 (which would go to the even 1).
        TDzialanieReczne{"1 - (2^-65 + 2^-128)", w(1), '-', pola(false, 0x3FFF - 65, JEDYNKA + 1),
                         pola(false, 0x3FFE, ~std::uint64_t{0})},
        TDzialanieReczne{"x - x is +0", w(2.5), '-', w(2.5), pola(false, 0, 0)},
        TDzialanieReczne{"-0 + -0 is -0", w(-0.0), '+', w(-0.0), pola(true, 0, 0)},
        // (2^32 + 1)(2^32 - 1) = 2^64 - 1 exactly; (2^33 + 1)(2^32 + 1) needs 66 bits.
        TDzialanieReczne{"(2^32+1)(2^32-1)", w(4294967297.0), '*', w(4294967295.0),
                         pola(false, 0x403E, ~std::uint64_t{0})},
        TDzialanieReczne{"(2^33+1)(2^32+1)", w(8589934593.0), '*', w(4294967297.0),
                         pola(false, 0x4040, JEDYNKA + (std::uint64_t{3} << 30))},
        // (5 * 2^61 - 1)(2^63 + 1) = 5 * 2^124 + 2^61 - 1. Scaled to 2.5 smallest subnormals it
        // keeps two bits on the subnormal grid: the half below them is set, and everything under
        // the half (2^61 - 1) falls off the 62-bit shift onto the grid. Above the midpoint: 3.
        TDzialanieReczne{"subnormal product just above 2.5 units",
                         pola(false, 0x1FE1, 0x9FFFFFFFFFFFFFFFu), '*',
                         pola(false, 0x1FE1, 0x8000000000000001u), pola(false, 0, 3)},
        // (2^63 + 1)(2^64 - 1) = 2^127 + 2^63 - 1: half the smallest subnormal and a little
        // more, all of it in the low word that the shift of 64 bits onto the grid drops. Up: 1.
        TDzialanieReczne{"subnormal product just above half a unit",
                         pola(false, 0x1FE0, JEDYNKA + 1), '*',
                         pola(false, 0x1FDF, ~std::uint64_t{0}), pola(false, 0, 1)},
        TDzialanieReczne{"1 / 3", w(1), '/', w(3), pola(false, 0x3FFD, 0xAAAAAAAAAAAAAAABu)},
        TDzialanieReczne{"2 / 3", w(2), '/', w(3), pola(false, 0x3FFE, 0xAAAAAAAAAAAAAAABu)},
        TDzialanieReczne{"1 / 10", w(1), '/', w(10), pola(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDu)},
        // 1 / (2 - 2^-63) = 1/2 (1 + 2^-64 + 2^-128 + ...): the 64 bits after the kept ones are
        // exactly the half, and only the remainder beyond them says the quotient lies above it.
        TDzialanieReczne{"1 / (2 - 2^-63)", w(1), '/', pola(false, 0x3FFF, ~std::uint64_t{0}),
                         pola(false, 0x3FFE, JEDYNKA + 1)},
        // X / Y with Y = 2^63 + 3 and X = Y + r, r = (q Y + 1) / 2^64 for q = -1/Y mod 2^64:
        // the quotient is 1 + (q + 1/Y) 2^-64, whose first bit is shifted out to make room for
        // the leading 1. q is odd, so the half is set; the rest, 2^-64 / Y, lies in the bits that
        // shift drops. Above the midpoint: up, from the even 0xEAAAAAAAAAAAAAAA.
        TDzialanieReczne{"quotient above 1 with the remainder below the half",
                         pola(false, 0x3FFF, 0xEAAAAAAAAAAAAAB0u), '/',
                         pola(false, 0x3FFF, 0x8000000000000003u),
                         pola(false, 0x3FFF, 0xEAAAAAAAAAAAAAABu)},
        // Below the normal range the result is subnormal, rounded once on its own grid.
        TDzialanieReczne{"smallest normal / 2", NAJMNIEJSZA_NORMALNA, '/', w(2),
                         pola(false, 0, JEDYNKA >> 1)},
        TDzialanieReczne{"smallest normal * (1 + 2^-63) / 4", pola(false, 1, JEDYNKA + 1), '/',
                         w(4), pola(false, 0, (JEDYNKA >> 2))},
        TDzialanieReczne{"smallest normal * 3 / 2^65", pola(false, 2, 0xC000000000000000u), '/',
                         w(0x1p65), pola(false, 0, 1)},
        // Half a subnormal unit below the smallest normal: a tie between the largest subnormal
        // (odd) and the smallest normal (even), which it becomes, exponent field and all.
        TDzialanieReczne{"smallest normal * (1 - 2^-64)", NAJMNIEJSZA_NORMALNA, '*',
                         pola(false, 0x3FFE, ~std::uint64_t{0}), NAJMNIEJSZA_NORMALNA},
        TDzialanieReczne{"smallest normal / 2^64", NAJMNIEJSZA_NORMALNA, '/', w(0x1p64),
                         pola(false, 0, 0)},
        TDzialanieReczne{"smallest normal * 3 / 2^64", pola(false, 2, 0xC000000000000000u), '/',
                         w(0x1p64), pola(false, 0, 2)},
        // Beyond the largest value: infinity; infinity less infinity: NaN.
        TDzialanieReczne{"largest * 2", NAJWIEKSZA, '*', w(2), pola(false, 0x7FFF, JEDYNKA)},
        TDzialanieReczne{"largest + half a unit", NAJWIEKSZA, '+', pola(false, 0x7FBE, JEDYNKA),
                         pola(false, 0x7FFF, JEDYNKA)},
        TDzialanieReczne{"-1 / 0", w(-1), '/', w(0), pola(true, 0x7FFF, JEDYNKA)}),
    testy::NazwaWiersza{});

TEST(ExtendedArithmetic, InvalidOperationsGiveNaN) {
    const T inf = T(1) / T(0);
    for (const T x : {inf - inf, T(0) / T(0), inf * T(0), inf / inf})
        EXPECT_TRUE(x.jest_nan());
    EXPECT_FALSE((inf - inf) == (inf - inf));
    EXPECT_FALSE((inf - inf) < T(0));
}

// The age check of the calculation compares an unrounded difference: 18 - 1E-19 is 18 at 64
// bits (binary128 would keep it below 18), 18 - 1E-18 is below.
TEST(ExtendedArithmetic, SmallDifferencesFromEighteen) {
    EXPECT_FALSE(T(18.0f) - T(1e-19f) < T(18));
    EXPECT_TRUE(T(18.0f) - T(1e-18f) < T(18));
    EXPECT_TRUE(T(-0.0) == T(0));
    EXPECT_TRUE(T(-1) < T(-0.0));
}

struct TZawezenie {
    const char* nazwa;
    T wartosc;
    float jako_float;
    double jako_double;
    std::int64_t calkowita;
};

void PrintTo(const TZawezenie& z, std::ostream* os) {
    *os << testy::nazwa_testu(z.nazwa);
}

class ExtendedNarrowing : public ::testing::TestWithParam<TZawezenie> {};

// The value's bits narrowed by this build's type and by the software arithmetic.
TEST_P(ExtendedNarrowing, RoundsToNearestTiesToEven) {
    const TZawezenie& z = GetParam();
    const TRozszerzonaProgramowa programowa = TRozszerzonaProgramowa::z_pol(z.wartosc.pola());
    EXPECT_EQ(z.wartosc.na_float(), z.jako_float);
    EXPECT_EQ(z.wartosc.na_double(), z.jako_double);
    EXPECT_EQ(z.wartosc.zaokraglij_do_int64(), z.calkowita);
    EXPECT_EQ(programowa.na_float(), z.jako_float) << "software";
    EXPECT_EQ(programowa.na_double(), z.jako_double) << "software";
    EXPECT_EQ(programowa.zaokraglij_do_int64(), z.calkowita) << "software";
}

constexpr std::int64_t POZA = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ExtendedNarrowing,
    ::testing::Values(
        TZawezenie{"0.5", T(0.5), 0.5f, 0.5, 0}, TZawezenie{"1.5", T(1.5), 1.5f, 1.5, 2},
        TZawezenie{"2.5", T(2.5), 2.5f, 2.5, 2}, TZawezenie{"-2.5", T(-2.5), -2.5f, -2.5, -2},
        TZawezenie{"-0.4", T(-0.4), -0.4f, -0.4, 0},
        // 1 + 2^-24 is the midpoint between two floats: to even, 1; a little more goes up.
        TZawezenie{"1 + 2^-24", T(1) + T(0x1p-24), 1.0f, 1 + 0x1p-24, 1},
        TZawezenie{"1 + 2^-24 + 2^-62", T(1) + T(0x1p-24) + T(0x1p-62), 1 + 0x1p-23f,
                   1 + 0x1p-24 + 0x1p-62, 1},
        TZawezenie{"1 + 2^-53 + 2^-63", T(1) + T(0x1p-53) + T(0x1p-63), 1.0f, 1 + 0x1p-52, 1},
        // The top of each range, and a float subnormal.
        TZawezenie{"top of float", T(0x1.ffffffp127), std::numeric_limits<float>::infinity(),
                   0x1.ffffffp127, POZA},
        TZawezenie{"float subnormal", T(0x1p-149) * T(0.75), 0x1p-149f, 0x1.8p-150, 0},
        TZawezenie{"2^63", T(0x1p62) * T(2), 0x1p63f, 0x1p63, POZA},
        TZawezenie{"-2^63", T(-0x1p62) * T(2), -0x1p63f, -0x1p63, POZA},
        TZawezenie{"largest int64", T(std::numeric_limits<std::int64_t>::max()), 0x1p63f, 0x1p63,
                   std::numeric_limits<std::int64_t>::max()}),
    testy::NazwaWiersza{});

// 2.5 smallest subnormals, 5 * 2^-16446 = 5^16447 * 10^-16446, has 11 496 significant digits:
// those of 5^16447, written out here by multiplying in base 10^9.
std::string piec_do_16447() {
    std::vector<std::uint32_t> grupy{1}; // nine digits each, least significant first
    for (int k = 0; k < 16447; ++k) {
        std::uint64_t przeniesienie = 0;
        for (std::uint32_t& g : grupy) {
            const std::uint64_t t = std::uint64_t{g} * 5 + przeniesienie;
            g = static_cast<std::uint32_t>(t % 1000000000);
            przeniesienie = t / 1000000000;
        }
        if (przeniesienie != 0)
            grupy.push_back(static_cast<std::uint32_t>(przeniesienie));
    }
    std::string cyfry = std::to_string(grupy.back());
    for (std::size_t i = grupy.size() - 1; i-- > 0;) {
        const std::string g = std::to_string(grupy[i]);
        cyfry += std::string(9 - g.size(), '0') + g;
    }
    return cyfry;
}

struct TTekst {
    std::string nazwa;
    std::string calkowite;
    std::string ulamek;
    std::int64_t wykladnik;
    TPolaRozszerzonej oczekiwane;
};

void PrintTo(const TTekst& t, std::ostream* os) {
    *os << testy::nazwa_testu(t.nazwa);
}

class DecimalToExtended : public ::testing::TestWithParam<TTekst> {};

TEST_P(DecimalToExtended, RoundsOnceToSixtyFourBits) {
    const TTekst& t = GetParam();
    EXPECT_EQ(dziesietna_na_rozszerzona(t.calkowite, t.ulamek, t.wykladnik), t.oczekiwane)
        << t.calkowite.substr(0, 40) << "," << t.ulamek.substr(0, 40) << "E" << t.wykladnik;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, DecimalToExtended,
    ::testing::Values(
        TTekst{"zeros", "000", "000", 5, pola(false, 0, 0)},
        TTekst{"one", "1", "", 0, pola(false, 0x3FFF, JEDYNKA)},
        TTekst{"one tenth", "0", "1", -1, pola(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDu)},
        // 2^64 + 1 lies exactly between 2^64 and 2^64 + 2: to even, 2^64. One more is above.
        TTekst{"2^64 + 1", "18446744073709551617", "", 0, pola(false, 0x403F, JEDYNKA)},
        TTekst{"2^64 + 1 + 10^-22", "18446744073709551617", "0000000000000000000001", -22,
               pola(false, 0x403F, JEDYNKA + 1)},
        TTekst{"2^64 + 3", "18446744073709551619", "", 0, pola(false, 0x403F, JEDYNKA + 2)},
        // The largest value (1.18973149535723176502e4932 to 21 digits) and past it.
        TTekst{"largest", "1", "18973149535723176502", 4912,
               pola(false, 0x7FFE, ~std::uint64_t{0})},
        TTekst{"past the largest", "1", "2", 4931, pola(false, 0x7FFF, JEDYNKA)},
        // The smallest subnormal, 2^-16445, is about 3.6452e-4951; half of it rounds to zero.
        TTekst{"smallest subnormal", "3", "6452", -4955, pola(false, 0, 1)},
        TTekst{"below half the smallest subnormal", "1", "8", -4952, pola(false, 0, 0)},
        TTekst{"above half the smallest subnormal", "1", "9", -4952, pola(false, 0, 1)},
        // 2.5 smallest subnormals: exactly, a tie that goes to the even 2; with a 1 after its
        // last digit, or cut to 45 digits with the last raised, above the tie by less than
        // 2^-127 of it: 3. Only the sticky bit, below the 128 bits kept from the division by
        // 5^k and then shifted by 62 onto the subnormal grid, tells these apart.
        TTekst{"2.5 subnormals exactly", piec_do_16447(), "", -16446, pola(false, 0, 2)},
        TTekst{"2.5 subnormals and a 1 after the last digit", piec_do_16447() + "1", "", -16447,
               pola(false, 0, 3)},
        TTekst{"2.5 subnormals to 45 digits, raised", "9",
               "11299882970618650632101483404854954099762704", -4995, pola(false, 0, 3)},
        TTekst{"2.5 subnormals to 45 digits, cut", "9",
               "11299882970618650632101483404854954099762703", -4995, pola(false, 0, 2)}),
    testy::NazwaWiersza{});

} // namespace
} // namespace zorvan::detail
