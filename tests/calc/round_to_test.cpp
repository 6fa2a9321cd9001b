#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zorvan {
namespace {

TEST(RoundTo, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> przypadki[] = {
        {122.5, 122.0},
        {123.5, 124.0},
        {-2.5, -2.0},
        {-1.95, -2.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {742.5, 742.0},
        {209.5, 210.0},
        {-1.923334, -2.0},
        {0.49999999999999994, 0.0},
        {4503599627370495.5, 4503599627370496.0},
        {-9223372036854775808.0, -9223372036854775808.0},
        {9223372036854774784.0, 9223372036854774784.0}, // the largest double below 2^63
    };
    for (const auto& [x, wynik] : przypadki)
        EXPECT_EQ(RoundTo(x, 0), wynik) << x;
}

TEST(RoundTo, NegativeValueRoundingToZeroGivesPositiveZero) {
    const double w = RoundTo(-0.4, 0);
    EXPECT_EQ(w, 0.0);
    EXPECT_FALSE(std::signbit(w));
}

TEST(RoundTo, OutsideTheSigned64BitRangeIsInvalid) {
    for (double x :
         {9223372036854775808.0, 1e19, -9223372036854777856.0, -1e30,
          std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        for (const bool do_zlotych : {false, true}) {
            try {
                do_zlotych ? zaokraglij_do_pelnych_zlotych(x) : RoundTo(x, 0);
                ADD_FAILURE() << "no error for " << x << (do_zlotych ? " in whole zloty" : "");
            } catch (const EInvalidOp& e) {
                EXPECT_EQ(e.Message(), "Invalid floating point operation");
            }
        }
    }
}

// The tax ordinance's rounding: 50 groszy and more go up, less is dropped; halves of negative
// amounts go away from zero as well.
TEST(ZaokraglijDoPelnychZlotych, HalvesGoAwayFromZero) {
    const std::pair<double, double> przypadki[] = {
        {122.5, 123.0},
        {123.5, 124.0},
        {123.49, 123.0},
        {0.5, 1.0},
        {0.49999999999999994, 0.0},
        {2554.5, 2555.0},
        {-2.5, -3.0},
        {-1.95, -2.0},
        {-2.4, -2.0},
        {337.92, 338.0},
        {4503599627370495.5, 4503599627370496.0},
        {-9223372036854775808.0, -9223372036854775808.0},
        {9223372036854774784.0, 9223372036854774784.0},
    };
    for (const auto& [x, wynik] : przypadki)
        EXPECT_EQ(zaokraglij_do_pelnych_zlotych(x), wynik) << x;
    EXPECT_FALSE(std::signbit(zaokraglij_do_pelnych_zlotych(-0.4)));
}

} // namespace
} // namespace zorvan
