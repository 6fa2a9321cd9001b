// The software extended arithmetic against the x87 unit: every operation the calculation uses,
// on operands shaped to hit ties, binade edges, subnormals, overflow and the formula's chains.
#include "../wspolne/nazwy_wierszy.h"
#include "porownanie_rozszerzonej.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan::testy {
namespace {

constexpr std::uint64_t ZIARNO = 20261216;

struct TPrzypadek {
    TDzialanie dzialanie;
    std::uint64_t proby;
};

// A case is its operation's name.
std::string nazwa_przypadku(const TPrzypadek& p) {
    return nazwa_testu(nazwa(p.dzialanie));
}

void PrintTo(const TPrzypadek& p, std::ostream* os) {
    *os << nazwa_przypadku(p);
}

class SoftwareExtendedMatchesX87 : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(SoftwareExtendedMatchesX87, OnEverySample) {
    const TWynikPorownania w =
        porownaj_dzialanie(GetParam().dzialanie, ZIARNO, 0, GetParam().proby);
    EXPECT_EQ(w.proby, GetParam().proby);
    EXPECT_EQ(w.rozne, 0u) << w.pierwsza_roznica;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoftwareExtendedMatchesX87,
    ::testing::Values(
        TPrzypadek{TDzialanie::dodawanie, 600000}, TPrzypadek{TDzialanie::odejmowanie, 600000},
        TPrzypadek{TDzialanie::mnozenie, 600000}, TPrzypadek{TDzialanie::dzielenie, 400000},
        TPrzypadek{TDzialanie::z_float, 200000}, TPrzypadek{TDzialanie::z_double, 200000},
        TPrzypadek{TDzialanie::z_int64, 200000}, TPrzypadek{TDzialanie::na_float, 400000},
        TPrzypadek{TDzialanie::na_double, 400000}, TPrzypadek{TDzialanie::na_int64, 400000},
        TPrzypadek{TDzialanie::porownanie, 300000},
        TPrzypadek{TDzialanie::potegi_dziesieciu, 200000},
        TPrzypadek{TDzialanie::lancuchy_wzoru, 200000},
        TPrzypadek{TDzialanie::tekst_dziesietny, 20000}),
    [](const ::testing::TestParamInfo<TPrzypadek>& i) { return nazwa_przypadku(i.param); });

} // namespace
} // namespace zorvan::testy
