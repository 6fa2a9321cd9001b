#include "zorvan/podpisy.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zorvan {
namespace {

// The Polish plural follows the last two digits: "rok" for one alone, "lata" after 2 to 4
// except in the teens, "lat" otherwise.
TEST(LataSlownie, PolishPluralOfYears) {
    const std::pair<int, const char*> przypadki[] = {
        {0, "0 lat"},   {1, "1 rok"},     {2, "2 lata"},    {3, "3 lata"},    {4, "4 lata"},
        {5, "5 lat"},   {10, "10 lat"},   {11, "11 lat"},   {12, "12 lat"},   {13, "13 lat"},
        {14, "14 lat"}, {20, "20 lat"},   {21, "21 lat"},   {22, "22 lata"},  {24, "24 lata"},
        {25, "25 lat"}, {101, "101 lat"}, {112, "112 lat"}, {114, "114 lat"}, {122, "122 lata"},
    };
    for (const auto& [k, tekst] : przypadki)
        EXPECT_EQ(lata_slownie(k), tekst) << k;
}

// The window and the page look each caption up by its control's name: a name given twice would
// hide the second text, and a name without one must not quietly give an empty caption.
TEST(PodpisyOkna, EachNameHasOneTextAndNoOtherNameHasAny) {
    std::set<std::string_view> nazwy;
    for (const TPodpis& p : PODPISY_OKNA) {
        EXPECT_TRUE(nazwy.insert(p.nazwa).second) << p.nazwa;
        EXPECT_FALSE(p.tekst.empty()) << p.nazwa;
    }
    EXPECT_EQ(podpis("opis_cywil"), "Praca  \" W CYWILU \"");
    EXPECT_THROW(podpis("Label28"), std::out_of_range);
}

} // namespace
} // namespace zorvan
