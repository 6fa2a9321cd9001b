#include "zorvan/pola_formularza.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace zorvan {
namespace {

TEST(TPolaFormularza, FreshFieldSetHasZerosInInputsAndBlankResults) {
    const TPolaFormularza pola;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        EXPECT_EQ(pole_wejsciowe(pola, i), "0") << NAZWY_POL_WEJSCIOWYCH[i];
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        EXPECT_EQ(pole_wynikowe(pola, i), "") << NAZWY_POL_WYNIKOWYCH[i];
}

// Every name reaches its own member, and the index order matches the name tables: writing a
// distinct text through each index must be readable through the name, and through the member.
TEST(TPolaFormularza, NamesIndexesAndMembersAgree) {
    TPolaFormularza pola;
    std::set<const std::string*> rozne;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i) {
        pole_wejsciowe(pola, i) = "we" + std::to_string(i);
        ASSERT_NE(pola.pole(NAZWY_POL_WEJSCIOWYCH[i]), nullptr);
        EXPECT_EQ(*pola.pole(NAZWY_POL_WEJSCIOWYCH[i]), "we" + std::to_string(i));
        rozne.insert(pola.pole(NAZWY_POL_WEJSCIOWYCH[i]));
        EXPECT_EQ(pozycja_pola_wejsciowego(NAZWY_POL_WEJSCIOWYCH[i]), i);
        EXPECT_EQ(pozycja_pola_wynikowego(NAZWY_POL_WEJSCIOWYCH[i]), std::nullopt);
    }
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i) {
        pole_wynikowe(pola, i) = "wy" + std::to_string(i);
        ASSERT_NE(pola.pole(NAZWY_POL_WYNIKOWYCH[i]), nullptr);
        EXPECT_EQ(*pola.pole(NAZWY_POL_WYNIKOWYCH[i]), "wy" + std::to_string(i));
        rozne.insert(pola.pole(NAZWY_POL_WYNIKOWYCH[i]));
        EXPECT_EQ(pozycja_pola_wynikowego(NAZWY_POL_WYNIKOWYCH[i]), i);
        EXPECT_EQ(pozycja_pola_wejsciowego(NAZWY_POL_WYNIKOWYCH[i]), std::nullopt);
    }
    EXPECT_EQ(rozne.size(), LICZBA_POL_WEJSCIOWYCH + LICZBA_POL_WYNIKOWYCH);

    EXPECT_EQ(pola.dochod_brutto, "we0");
    EXPECT_EQ(pola.lata_szkola, "we13");
    EXPECT_EQ(pola.lata_wiek, "we15");
    EXPECT_EQ(pola.podstawa, "wy0");
    EXPECT_EQ(pola.emerytura_netto_nowa, "wy6");
    EXPECT_EQ(pola.stary[0], "wy7");
    EXPECT_EQ(pola.stary[19], "wy26");
    EXPECT_EQ(pola.nowy[0], "wy27");
    EXPECT_EQ(pola.nowy[19], "wy46");
}

TEST(TPolaFormularza, ClearingOrderIsTheResultTable) {
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[5], "emerytura_netto");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[7], "stary1");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[16], "stary10");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[46], "nowy20");
}

TEST(TPolaFormularza, UnknownNamesFindNothing) {
    TPolaFormularza pola;
    for (const char* nazwa : {"", "stary0", "stary21", "nowy", "Dochod_brutto", "dochod_brutto "}) {
        EXPECT_EQ(pola.pole(nazwa), nullptr) << nazwa;
        EXPECT_EQ(pozycja_pola_wejsciowego(nazwa), std::nullopt) << nazwa;
        EXPECT_EQ(pozycja_pola_wynikowego(nazwa), std::nullopt) << nazwa;
    }
    EXPECT_THROW(pole_wynikowe(pola, LICZBA_POL_WYNIKOWYCH), std::out_of_range);
}

} // namespace
} // namespace zorvan
