// The extended type on hand-worked values, on whichever backend this build uses: the bits the
// x87 unit gives, where binary64 or binary128 would give others.
#include "rozszerzona/dziesietna.h"
#include "rozszerzona/rozszerzona.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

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

struct TDzialanieReczne {
    const char* opis;
    T wynik;
    TPolaRozszerzonej oczekiwane;
};

class ExtendedArithmetic : public ::testing::TestWithParam<TDzialanieReczne> {};

TEST_P(ExtendedArithmetic, GivesTheX87Bits) {
    EXPECT_EQ(GetParam().wynik.pola(), GetParam().oczekiwane) << GetParam().opis;
}

const T NAJMNIEJSZA_NORMALNA = T::z_pol(pola(false, 1, JEDYNKA));
const T NAJWIEKSZA = T::z_pol(pola(false, 0x7FFE, ~std::uint64_t{0}));

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ExtendedArithmetic,
    ::testing::Values(
        // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: to even, 1. With 2^-63 more, it rounds up.
        TDzialanieReczne{"1 + 2^-64", T(1) + T(0x1p-64), pola(false, 0x3FFF, JEDYNKA)},
        TDzialanieReczne{"1 + 3*2^-64", T(1) + T(0x3p-64), pola(false, 0x3FFF, JEDYNKA + 2)},
        TDzialanieReczne{"(1 + 2^-63) + 2^-64", T(1) + T(0x1p-63) + T(0x1p-64),
                         pola(false, 0x3FFF, JEDYNKA + 2)},
        // 2^-64 below 1 is exact, one bit further it is not: the sticky bit decides.
        TDzialanieReczne{"1 - 2^-64", T(1) - T(0x1p-64), pola(false, 0x3FFE, ~std::uint64_t{0})},
        TDzialanieReczne{"1 - 2^-65", T(1) - T(0x1p-65), pola(false, 0x3FFF, JEDYNKA)},
        TDzialanieReczne{"1 - 2^-65 - 2^-80", T(1) - (T(0x1p-65) + T(0x1p-80)),
                         pola(false, 0x3FFE, ~std::uint64_t{0})},
        TDzialanieReczne{"x - x is +0", T(2.5) - T(2.5), pola(false, 0, 0)},
        TDzialanieReczne{"-0 + -0 is -0", T(-0.0) + T(-0.0), pola(true, 0, 0)},
        // (2^32 + 1)(2^32 - 1) = 2^64 - 1 exactly; (2^33 + 1)(2^32 + 1) needs 66 bits.
        TDzialanieReczne{"(2^32+1)(2^32-1)", T(4294967297.0) * T(4294967295.0),
                         pola(false, 0x403E, ~std::uint64_t{0})},
        TDzialanieReczne{"(2^33+1)(2^32+1)", T(8589934593.0) * T(4294967297.0),
                         pola(false, 0x4040, JEDYNKA + (std::uint64_t{3} << 30))},
        TDzialanieReczne{"1 / 3", T(1) / T(3), pola(false, 0x3FFD, 0xAAAAAAAAAAAAAAABu)},
        TDzialanieReczne{"2 / 3", T(2) / T(3), pola(false, 0x3FFE, 0xAAAAAAAAAAAAAAABu)},
        TDzialanieReczne{"1 / 10", T(1) / T(10), pola(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDu)},
        // Below the normal range the result is subnormal, rounded once on its own grid.
        TDzialanieReczne{"smallest normal / 2", NAJMNIEJSZA_NORMALNA / T(2),
                         pola(false, 0, JEDYNKA >> 1)},
        TDzialanieReczne{"smallest normal * (1 + 2^-63) / 4",
                         NAJMNIEJSZA_NORMALNA*(T(1) + T(0x1p-63)) / T(4),
                         pola(false, 0, (JEDYNKA >> 2))},
        TDzialanieReczne{"smallest normal * 3 / 2^65", NAJMNIEJSZA_NORMALNA* T(3) / T(0x1p65),
                         pola(false, 0, 1)},
        TDzialanieReczne{"smallest normal / 2^64", NAJMNIEJSZA_NORMALNA / T(0x1p64),
                         pola(false, 0, 0)},
        TDzialanieReczne{"smallest normal * 3 / 2^64", NAJMNIEJSZA_NORMALNA* T(3) / T(0x1p64),
                         pola(false, 0, 2)},
        // Beyond the largest value: infinity; infinity less infinity: NaN.
        TDzialanieReczne{"largest * 2", NAJWIEKSZA* T(2), pola(false, 0x7FFF, JEDYNKA)},
        TDzialanieReczne{"largest + half a unit",
                         NAJWIEKSZA + T::z_pol(pola(false, 0x7FBE, JEDYNKA)),
                         pola(false, 0x7FFF, JEDYNKA)},
        TDzialanieReczne{"-1 / 0", T(-1) / T(0), pola(true, 0x7FFF, JEDYNKA)}),
    [](const ::testing::TestParamInfo<TDzialanieReczne>& i) {
        return "Case" + std::to_string(i.index);
    });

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
    T wartosc;
    float jako_float;
    double jako_double;
    std::int64_t calkowita;
};

class ExtendedNarrowing : public ::testing::TestWithParam<TZawezenie> {};

TEST_P(ExtendedNarrowing, RoundsToNearestTiesToEven) {
    const TZawezenie& z = GetParam();
    EXPECT_EQ(z.wartosc.na_float(), z.jako_float);
    EXPECT_EQ(z.wartosc.na_double(), z.jako_double);
    EXPECT_EQ(z.wartosc.zaokraglij_do_int64(), z.calkowita);
}

constexpr std::int64_t POZA = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ExtendedNarrowing,
    ::testing::Values(
        TZawezenie{T(0.5), 0.5f, 0.5, 0}, TZawezenie{T(1.5), 1.5f, 1.5, 2},
        TZawezenie{T(2.5), 2.5f, 2.5, 2}, TZawezenie{T(-2.5), -2.5f, -2.5, -2},
        TZawezenie{T(-0.4), -0.4f, -0.4, 0},
        // 1 + 2^-24 is the midpoint between two floats: to even, 1; a little more goes up.
        TZawezenie{T(1) + T(0x1p-24), 1.0f, 1 + 0x1p-24, 1},
        TZawezenie{T(1) + T(0x1p-24) + T(0x1p-62), 1 + 0x1p-23f, 1 + 0x1p-24 + 0x1p-62, 1},
        TZawezenie{T(1) + T(0x1p-53) + T(0x1p-63), 1.0f, 1 + 0x1p-52, 1},
        // The top of each range, and a float subnormal.
        TZawezenie{T(0x1.ffffffp127), std::numeric_limits<float>::infinity(), 0x1.ffffffp127, POZA},
        TZawezenie{T(0x1p-149) * T(0.75), 0x1p-149f, 0x1.8p-150, 0},
        TZawezenie{T(0x1p62) * T(2), 0x1p63f, 0x1p63, POZA},
        TZawezenie{T(-0x1p62) * T(2), -0x1p63f, -0x1p63, POZA},
        TZawezenie{T(std::numeric_limits<std::int64_t>::max()), 0x1p63f, 0x1p63,
                   std::numeric_limits<std::int64_t>::max()}));

struct TTekst {
    const char* calkowite;
    const char* ulamek;
    std::int64_t wykladnik;
    TPolaRozszerzonej oczekiwane;
};

class DecimalToExtended : public ::testing::TestWithParam<TTekst> {};

TEST_P(DecimalToExtended, RoundsOnceToSixtyFourBits) {
    const TTekst& t = GetParam();
    EXPECT_EQ(dziesietna_na_rozszerzona(t.calkowite, t.ulamek, t.wykladnik), t.oczekiwane)
        << t.calkowite << "," << t.ulamek << "E" << t.wykladnik;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, DecimalToExtended,
    ::testing::Values(
        TTekst{"000", "000", 5, pola(false, 0, 0)},
        TTekst{"1", "", 0, pola(false, 0x3FFF, JEDYNKA)},
        TTekst{"0", "1", -1, pola(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDu)},
        // 2^64 + 1 lies exactly between 2^64 and 2^64 + 2: to even, 2^64. One more is above.
        TTekst{"18446744073709551617", "", 0, pola(false, 0x403F, JEDYNKA)},
        TTekst{"18446744073709551617", "0000000000000000000001", -22,
               pola(false, 0x403F, JEDYNKA + 1)},
        TTekst{"18446744073709551619", "", 0, pola(false, 0x403F, JEDYNKA + 2)},
        // The largest value (1.18973149535723176502e4932 to 21 digits) and past it.
        TTekst{"1", "18973149535723176502", 4912, pola(false, 0x7FFE, ~std::uint64_t{0})},
        TTekst{"1", "2", 4931, pola(false, 0x7FFF, JEDYNKA)},
        // The smallest subnormal, 2^-16445, is about 3.6452e-4951; half of it rounds to zero.
        TTekst{"3", "6452", -4955, pola(false, 0, 1)}, TTekst{"1", "8", -4952, pola(false, 0, 0)},
        TTekst{"1", "9", -4952, pola(false, 0, 1)}),
    [](const ::testing::TestParamInfo<TTekst>& i) { return "Case" + std::to_string(i.index); });

} // namespace
} // namespace zorvan::detail
