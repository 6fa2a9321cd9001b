#include "literal_rozszerzony.h"
#include "separatory_wspolne.h"
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace zorvan {
namespace {

using testy::rozszerzona;
using testy::wejscie_w_formacie;

class StrToFloatTest : public ::testing::TestWithParam<TSeparatory> {};

struct PrzypadekLiczby {
    const char* tekst; // written for a decimal comma
    long double wartosc;
};

TEST_P(StrToFloatTest, ReadsAcceptedTexts) {
    const PrzypadekLiczby przypadki[] = {
        {"0", 0.0L},
        {"1234,56", 1234.56L},
        {" 12 ", 12.0L},
        {"+5", 5.0L},
        {",", 0.0L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {"1E3", 1000.0L},
        {"1e3", 1000.0L},
        {"2,5e-1", 0.25L},
        {"1E", 1.0L},
        {"1E-", 1.0L},
        {"1E+2", 100.0L},
        {"   -7,25   ", -7.25L},
        {"007", 7.0L},
        {"0,1", 0.1L},
        {"999,99999", 999.99999L},
        {"1E500", 1e500L},
        {"1E-499", 1e-499L},
        {"12345678901234567890123", 12345678901234567890123.0L}, // more than 19 digits
        {"0,0000000000000000000000000000001", 1e-31L},           // beyond 10^-27
        {"18446744073709551615", 18446744073709551615.0L},
        {"9999999999999999999", 9999999999999999999.0L}, // 19 digits, exact
        {"1E-4999", 0.0L},                               // underflows to zero
    };
    const TSeparatory s = GetParam();
    for (const auto& p : przypadki) {
        const std::string tekst = wejscie_w_formacie(p.tekst, s);
        EXPECT_EQ(StrToFloat(tekst, s), rozszerzona(p.wartosc)) << '"' << tekst << '"';
    }
}

TEST_P(StrToFloatTest, MinusZeroIsNegativeZero) {
    const long double v = StrToFloat("-0", GetParam());
    EXPECT_EQ(v, 0.0L);
    EXPECT_TRUE(std::signbit(v));
}

TEST_P(StrToFloatTest, RejectsTextsThatAreNotNumbers) {
    const TSeparatory s = GetParam();
    std::vector<std::string> teksty = {
        "1.5",
        "1 234",
        "12zł",
        "- 5",
        "\t5",
        "--5",
        "+-5",
        "",
        " ",
        "E5",
        "1E5000",
        "+",
        "-",
        "1,2,3",
        "5\n",
        "1E4999",
        "0x10",
        "1 E3",
        "1E 3",
        "1,,",
        "\xC2\xA0"
        "5",
    };
    for (std::string& t : teksty)
        t = wejscie_w_formacie(t, s);
    if (!s.separator_tysiecy.empty())
        teksty.push_back("1" + s.separator_tysiecy + "234");
    for (const std::string& t : teksty) {
        long double v;
        EXPECT_FALSE(TryStrToFloat(t, s, v)) << '"' << t << '"';
        try {
            StrToFloat(t, s);
            ADD_FAILURE() << "no error for \"" << t << '"';
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + t + "' is not a valid floating point value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, StrToFloatTest, ::testing::ValuesIn(testy::wszystkie_formaty()),
                         [](const auto& info) { return testy::nazwa_formatu(info.param); });

TEST(StrToFloat, MessageQuotesTheWholeTextWithItsBlanks) {
    const TSeparatory s{",", " "};
    const std::pair<const char*, const char*> przypadki[] = {
        {"", "'' is not a valid floating point value"},
        {" ", "' ' is not a valid floating point value"},
        {"12.5", "'12.5' is not a valid floating point value"},
        {" 1 234 ", "' 1 234 ' is not a valid floating point value"},
    };
    for (const auto& [tekst, komunikat] : przypadki) {
        try {
            StrToFloat(tekst, s);
            ADD_FAILURE() << "no error for \"" << tekst << '"';
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), komunikat);
        }
    }
}

TEST(StrToFloat, MultiByteDecimalSeparatorIsOneCharacter) {
    const TSeparatory s{testy::WASKA_NBSP, ""};
    EXPECT_EQ(StrToFloat("2" + testy::WASKA_NBSP + "5", s), 2.5L);
    long double v;
    EXPECT_FALSE(TryStrToFloat("2\xE2\x80"
                               "5",
                               s, v)); // a cut-off separator
}

TEST(StrToFloat, RoundsToNearestExtendedTiesToEven) {
    const TSeparatory s{".", ""};
    // From 2^64 on, extended numbers are 2 apart. 2^64 + 1 lies halfway between 2^64 and
    // 2^64 + 2 and goes to the even significand, 2^64.
    EXPECT_EQ(StrToFloat("18446744073709551617", s), 18446744073709551616.0L);
    // 2^64 + 3 is halfway between 2^64 + 2 and 2^64 + 4; the even one is 2^64 + 4.
    EXPECT_EQ(StrToFloat("18446744073709551619", s), 18446744073709551620.0L);
}

TEST(StrToFloat, ExponentDigitsStopAtFiveHundred) {
    const TSeparatory s{",", " "};
    EXPECT_EQ(StrToFloat("1E0499", s), rozszerzona(1e499L)); // 0, 4, 49, 499: all below 500
    EXPECT_EQ(StrToFloat("1E-00000500", s),
              rozszerzona(1e-500L)); // leading zeros keep the value low
    long double v;
    EXPECT_FALSE(TryStrToFloat("1E5001", s, v)); // 500 reached: "1" is left over
    EXPECT_FALSE(TryStrToFloat("1E4999", s, v)); // beyond the extended range
    EXPECT_TRUE(TryStrToFloat("1E4931", s, v));
}

} // namespace
} // namespace zorvan
