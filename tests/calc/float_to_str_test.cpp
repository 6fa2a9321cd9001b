#include "separatory_wspolne.h"
#include "zorvan/liczby.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace zorvan {
namespace {

using testy::w_formacie;

struct PrzypadekFormatu {
    long double wartosc;
    const char* tekst; // with a decimal comma and a blank as thousands separator
};

class FloatToStrFTest : public ::testing::TestWithParam<TSeparatory> {};

TEST_P(FloatToStrFTest, FormatsEveryBoundary) {
    const PrzypadekFormatu przypadki[] = {
        // zero and what rounds to it, never with a sign
        {0.0L, "0,00"},
        {-0.0L, "0,00"},
        {-0.004L, "0,00"},
        {-0.005f, "0,00"}, // held as -0.004999999...
        {0.004999L, "0,00"},
        {1e-30L, "0,00"},
        // half away from zero at the second decimal
        {0.005L, "0,01"},
        {-0.005L, "-0,01"},
        {0.125L, "0,13"},
        {0.05L, "0,05"},
        {0.5L, "0,50"},
        {43.9f, "43,90"}, // held as 43.900001525...
        {1.005f, "1,00"}, // held as 1.004999995...
        {-1.95L, "-1,95"},
        {-2.0L, "-2,00"},
        {0.995L, "1,00"},  // carry into the integer part
        {9.995L, "10,00"}, // carry past the first digit
        // grouping
        {1000.0L, "1 000,00"},
        {1234.5L, "1 234,50"},
        {32500.0L, "32 500,00"},
        {999.995L, "1 000,00"},
        {-1234.5L, "-1 234,50"},
        {99999.995f, "99 999,99"}, // held as 99999.9921875
        {99999.995L, "100 000,00"},
        // the seventh significant digit takes over from the second decimal
        {123456.789f, "123 456,80"}, // held as 123456.7890625
        {123456.75L, "123 456,80"},
        {999999.95L, "1 000 000,00"},
        {1234567.891f, "1 234 568,00"}, // held as 1234567.875
        {1234567.5L, "1 234 568,00"},
        {9999999.0L, "9 999 999,00"},
        // the general form from 10 000 000
        {9999999.5L, "1E7"},
        {12345678.0L, "1,234568E7"},
        {20000000.0L, "2E7"},
        {-20000000.0L, "-2E7"},
        {FLT_MAX, "3,402823E38"},
        {1e20L, "1E20"},
    };
    const TSeparatory s = GetParam();
    for (const auto& p : przypadki)
        EXPECT_EQ(FloatToStrF(p.wartosc, TFloatFormat::ffNumber, 7, 2, s), w_formacie(p.tekst, s))
            << static_cast<double>(p.wartosc);
}

TEST_P(FloatToStrFTest, WpiszLiczbeWidensTheSingleValue) {
    const TSeparatory s = GetParam();
    std::string pole = "stary tekst";
    wpisz_liczbe(pole, 418.274993896484375f, s);
    EXPECT_EQ(pole, w_formacie("418,27", s)); // decimal arithmetic would give 418,28
    wpisz_liczbe(pole, 2109.594970703125f, s);
    EXPECT_EQ(pole, w_formacie("2 109,59", s));
}

INSTANTIATE_TEST_SUITE_P(Formats, FloatToStrFTest, ::testing::ValuesIn(testy::wszystkie_formaty()),
                         [](const auto& info) { return testy::nazwa_formatu(info.param); });

TEST(FloatToStrF, WithoutThousandsSeparatorNothingIsInserted) {
    EXPECT_EQ(FloatToStrF(32500.0L, TFloatFormat::ffNumber, 7, 2, TSeparatory{",", ""}),
              "32500,00");
}

TEST(FloatToStrF, GroupingCountsFromTheDecimalPoint) {
    const TSeparatory s{",", "_"};
    const std::pair<long double, const char*> przypadki[] = {
        {1.0L, "1,00"},
        {12.0L, "12,00"},
        {123.0L, "123,00"},
        {1234.0L, "1_234,00"},
        {12345.0L, "12_345,00"},
        {123456.0L, "123_456,00"},
        {1234567.0L, "1_234_567,00"},
    };
    for (const auto& [v, tekst] : przypadki)
        EXPECT_EQ(FloatToStrF(v, TFloatFormat::ffNumber, 7, 2, s), tekst);
}

TEST(WpiszTekst, ReplacesTheWholeText) {
    std::string pole = "1 446,33";
    wpisz_tekst(pole, "BRAK");
    EXPECT_EQ(pole, "BRAK");
}

} // namespace
} // namespace zorvan
