#include "zorvan/decyzja.h"
#include "zorvan/nazwy_ustawy.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"
#include "zorvan/systemy.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zorvan {
namespace {

static_assert(NAZWY_POL_USTAWY.size() == 85);
static_assert(NAZWY_POL_DECYZJI_USTAWY.size() == 30);
static_assert(NAZWY_POL_USTAWY.front() == "ustawa_przepis" &&
              NAZWY_POL_USTAWY.back() == "wybor_prog20");

TEST(NazwyUstawy, TheViewInItsOrder) {
    std::vector<std::string> oczekiwane = {"ustawa_przepis"};
    for (const std::string rdzen : {"ustawa", "ustawa_wysluga", "wybor", "wybor_prog"})
        for (int k = 0; k <= 20; ++k)
            oczekiwane.push_back(rdzen + std::to_string(k));
    ASSERT_EQ(oczekiwane.size(), NAZWY_POL_USTAWY.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i)
        EXPECT_EQ(NAZWY_POL_USTAWY[i], oczekiwane[i]) << i;
}

// The decision's sixty names are one block of thirty per system, each the system's name, an
// underscore and the same suffix; the law's series gets that block once more under "ustawa".
TEST(NazwyUstawy, TheDecisionsBlockOfOneSystemUnderUstawa) {
    ASSERT_EQ(NAZWY_POL_DECYZJI.size(), SYSTEMY.size() * NAZWY_POL_DECYZJI_USTAWY.size());
    const std::string przedrostek = "ustawa_";
    for (std::size_t j = 0; j < NAZWY_POL_DECYZJI_USTAWY.size(); ++j) {
        const std::string nazwa(NAZWY_POL_DECYZJI_USTAWY[j]);
        ASSERT_EQ(nazwa.rfind(przedrostek, 0), 0u) << nazwa;
        const std::string koncowka = nazwa.substr(przedrostek.size());
        for (std::size_t s = 0; s < SYSTEMY.size(); ++s)
            EXPECT_EQ(NAZWY_POL_DECYZJI[s * NAZWY_POL_DECYZJI_USTAWY.size() + j],
                      std::string(nazwa_systemu(SYSTEMY[s])) + "_" + koncowka);
    }
    EXPECT_EQ(NAZWY_POL_DECYZJI_USTAWY.front(), "ustawa_decyzja_od");
    EXPECT_EQ(NAZWY_POL_DECYZJI_USTAWY.back(), "ustawa_suma_do_90");
}

// A batch writes every list side by side under one header, so no name may stand twice.
TEST(NazwyUstawy, NoNameOfAnyListTwice) {
    std::set<std::string_view> nazwy = {"blad", "data_przyjecia"};
    std::size_t wszystkich = nazwy.size();
    const auto dodaj = [&](const auto& lista) {
        nazwy.insert(lista.begin(), lista.end());
        wszystkich += lista.size();
    };
    dodaj(NAZWY_POL_WEJSCIOWYCH);
    dodaj(NAZWY_POL_WYNIKOWYCH);
    dodaj(NAZWY_SZCZEGOLOW);
    dodaj(NAZWY_POL_DECYZJI);
    dodaj(NAZWY_POL_USTAWY);
    dodaj(NAZWY_POL_DECYZJI_USTAWY);
    EXPECT_EQ(nazwy.size(), wszystkich);
}

} // namespace
} // namespace zorvan
