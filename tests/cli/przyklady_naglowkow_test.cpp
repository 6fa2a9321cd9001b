// The examples cli/'s headers give in their comments, each checked as written there, one table
// per header. These call the library behind zorvan-calc; the other tests of this suite run the
// program itself.
#include "system.h"
#include "zorvan/cli/argumenty.h"
#include "zorvan/cli/jeden_oficer.h"
#include "zorvan/cli/pomoc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvan::cli {
namespace {

// zorvan/cli/pomoc.h
TEST(PrzykladyNaglowkowCli, Pomoc) {
    EXPECT_EQ(lista_przepisow_podatkowych(), "2009 or 2026");
    EXPECT_EQ(lista_przepisow_podatkowych(" (default)"), "2009 (default) or 2026");
}

// zorvan/cli/argumenty.h: each option's value as the command reads it.
TEST(PrzykladyNaglowkowCli, Argumenty) {
    const std::vector<std::string_view> argumenty = {
        "--decimal=,", "--thousands=", "--podatek=2026", "--szczegoly", "lata_wiek=40"};
    const auto wynik = czytaj_argumenty(argumenty);
    ASSERT_TRUE(std::holds_alternative<TPolecenie>(wynik));
    const TPolecenie& p = std::get<TPolecenie>(wynik);
    EXPECT_EQ(p.tryb, TTryb::jeden_oficer);
    EXPECT_EQ(p.separator_dziesietny, ",");
    EXPECT_EQ(p.separator_tysiecy, ""); // "" for none
    EXPECT_EQ(p.przepisy, TPrzepisyPodatkowe::rok_2026);
    EXPECT_TRUE(p.szczegoly);
    ASSERT_EQ(p.teksty.size(), 1u);
    EXPECT_EQ(p.teksty[0].first, 15u); // lata_wiek, the last input
    EXPECT_EQ(p.teksty[0].second, "40");
}

// zorvan/cli/jeden_oficer.h: "FIELD\tTEXT\n" per result field in clearing order; the inputs not
// given hold "0".
TEST(PrzykladyNaglowkowCli, JedenOficer) {
    const TWynikJednegoOficera w =
        oblicz_jednego_oficera({{0, "4000"}, {3, "15"}, {15, "40"}}, {",", " "});
    EXPECT_EQ(w.blad, std::nullopt);
    EXPECT_TRUE(w.wiersze.starts_with("podstawa\t4 333,33\nwysluga\t40,00\n")) << w.wiersze;
    EXPECT_TRUE(w.wiersze.ends_with("\nnowy20\t2 845,67\n")) << w.wiersze;
    EXPECT_EQ(std::count(w.wiersze.begin(), w.wiersze.end(), '\n'), 47);
}

// cli/src/system.h: a person's lines as the system ends them.
TEST(PrzykladyNaglowkowCli, WierszeSystemu) {
#ifdef _WIN32
    EXPECT_EQ(wiersze_systemu("a\nb\n"), "a\r\nb\r\n");
#else
    EXPECT_EQ(wiersze_systemu("a\nb\n"), "a\nb\n");
#endif
}

} // namespace
} // namespace zorvan::cli
