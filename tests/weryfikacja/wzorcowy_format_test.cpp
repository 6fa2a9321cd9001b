#include "../wspolne/formaty_liczb.h"
#include "../wspolne/nazwy_wierszy.h"
#include "porownanie_formatu.h"
#include "wzorcowy_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace zorvan::weryfikacja {
namespace {

std::uint32_t bity(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

using testy::KROPKA_PRZECINEK;
using testy::PRZECINEK_SPACJA;

// The reference on its own, against texts worked out by hand.
TEST(WzorcowyFormat, GivesTheHandWorkedTexts) {
    struct {
        float wartosc;
        const char* przecinek_spacja;
        const char* kropka_przecinek;
    } const przypadki[] = {
        {0.0f, "0,00", "0.00"},
        {-0.0f, "0,00", "0.00"},
        {-0.004f, "0,00", "0.00"},
        {-0.005f, "0,00", "0.00"}, // held as -0.004999999...
        {0.005001f, "0,01", "0.01"},
        {0.125f, "0,13", "0.13"},
        {43.9f, "43,90", "43.90"},
        {1.005f, "1,00", "1.00"},
        {-1.95f, "-1,95", "-1.95"},
        {-2.0f, "-2,00", "-2.00"},
        {1000.0f, "1 000,00", "1,000.00"},
        {1234.5f, "1 234,50", "1,234.50"},
        {32500.0f, "32 500,00", "32,500.00"},
        {99999.995f, "99 999,99", "99,999.99"}, // held as 99999.9921875
        {123456.789f, "123 456,80", "123,456.80"},
        {123456.75f, "123 456,80", "123,456.80"},
        {999999.94f, "999 999,90", "999,999.90"},
        {9999.995f, "10 000,00", "10,000.00"}, // held as 9999.9951171875
        {1234567.891f, "1 234 568,00", "1,234,568.00"},
        {-1234567.5f, "-1 234 568,00", "-1,234,568.00"},
        {9999999.0f, "9 999 999,00", "9,999,999.00"},
        {9999999.5f, "1E7", "1E7"},
        {12345678.0f, "1,234568E7", "1.234568E7"},
        {20000000.0f, "2E7", "2E7"},
        {-20000000.0f, "-2E7", "-2E7"},
        {3.4028235e38f, "3,402823E38", "3.402823E38"},
        {1e-45f, "0,00", "0.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przecinek_spacja);
        EXPECT_EQ(wzorcowy_format(bity(p.wartosc), PRZECINEK_SPACJA), p.przecinek_spacja);
        EXPECT_EQ(wzorcowy_format(bity(p.wartosc), KROPKA_PRZECINEK), p.kropka_przecinek);
    }
}

// Floats around the places where rounding or layout changes: halves of the last kept place in
// every decade that shows digits, powers of ten, and the smallest and largest values.
std::vector<std::uint32_t> wzorce_graniczne() {
    std::vector<long double> granice;
    for (int k = -3; k <= 38; ++k) {
        const long double p = std::pow(10.0L, k);
        granice.push_back(p);
        // halves of the last kept place just below and at the power of ten
        const long double miejsce = k <= 5 ? 0.01L : std::pow(10.0L, k - 7);
        granice.push_back(p - miejsce / 2);
        granice.push_back(p + miejsce / 2);
        for (int j = 1; j <= 9; ++j)
            granice.push_back(p * j + miejsce / 2);
    }
    // Exact halves of the last kept place, where half away from zero and half to even differ.
    for (const long double n : {0.0L, 1.0L, 2.0L, 7.0L, 99.0L, 1234.0L, 99999.0L})
        for (const long double u : {0.125L, 0.375L, 0.625L, 0.875L})
            granice.push_back(n + u);
    for (const long double n : {100000.0L, 123456.0L, 999999.0L})
        for (const long double u : {0.25L, 0.75L})
            granice.push_back(n + u);
    for (const long double n : {1000000.0L, 1234567.0L, 9999998.0L, 9999999.0L, 12345675.0L})
        granice.push_back(n + 0.5L);
    std::vector<std::uint32_t> wzorce;
    for (const long double g : granice) {
        const float f = static_cast<float>(g);
        if (!std::isfinite(f))
            continue;
        const std::uint32_t b = bity(f);
        for (std::uint32_t d = 0; d <= 6; ++d) {
            wzorce.push_back(b + d - 3);
            wzorce.push_back((b + d - 3) | 0x80000000u);
        }
    }
    for (const std::uint32_t b : {0x00000000u, 0x00000001u, 0x007FFFFFu, 0x00800000u, 0x7F7FFFFFu,
                                  0x7F7FFFFEu, 0x3F800000u, 0x4B800000u})
        for (const std::uint32_t znak : {0u, 0x80000000u})
            wzorce.push_back(b | znak);
    return wzorce;
}

void oczekuj_zgodnosci(const TWynikPorownaniaFormatu& wynik) {
    EXPECT_EQ(wynik.niezgodne, 0u);
    for (const auto& n : wynik.pierwsze)
        ADD_FAILURE() << std::hex << "0x" << n.bity << ": reference \"" << n.wzorzec
                      << "\", FloatToStrF \"" << n.faktyczny << "\"";
}

// The two settings of separators the comparisons run in.
struct TUstawienie {
    const char* nazwa;
    TSeparatory separatory;
};

void PrintTo(const TUstawienie& u, std::ostream* os) {
    *os << u.nazwa;
}

class FloatToStrFAgainstReference : public ::testing::TestWithParam<TUstawienie> {};

TEST_P(FloatToStrFAgainstReference, AtEveryRoundingAndLayoutBoundary) {
    const auto wzorce = wzorce_graniczne();
    const auto wynik = porownaj_format(wzorce, GetParam().separatory);
    EXPECT_GT(wynik.sprawdzone, 3000u);
    oczekuj_zgodnosci(wynik);
}

TEST_P(FloatToStrFAgainstReference, OnSampledBitPatterns) {
    // A prime stride visits about 300 000 patterns spread over every exponent and both signs.
    const auto wynik = porownaj_format(12345, std::uint64_t{1} << 32, 14327, GetParam().separatory);
    EXPECT_GT(wynik.sprawdzone, 290000u);
    oczekuj_zgodnosci(wynik);
}

INSTANTIATE_TEST_SUITE_P(Separators, FloatToStrFAgainstReference,
                         ::testing::Values(TUstawienie{"comma_blank", PRZECINEK_SPACJA},
                                           TUstawienie{"point_comma", KROPKA_PRZECINEK}),
                         testy::NazwaWiersza{});

} // namespace
} // namespace zorvan::weryfikacja
