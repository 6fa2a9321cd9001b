// The examples csv/'s headers give in their comments, each checked as written there, one table
// per header.
#include "zorvan/csv/bledy_przebiegu.h"
#include "zorvan/csv/wsad_csv.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zorvan::csv {
namespace {

// zorvan/csv/bledy_przebiegu.h
TEST(PrzykladyNaglowkowCsv, BledyPrzebiegu) {
    const struct {
        TKoniecPrzebiegu koniec;
        const char* komunikat;
        const char* tekst; // nothing when null
    } przyklady[] = {
        {TKoniecPrzebiegu::wyniki, "", nullptr},
        {TKoniecPrzebiegu::ostrzezenie, "", nullptr},
        {TKoniecPrzebiegu::blad, "Floating point overflow.", "Floating point overflow."},
        {TKoniecPrzebiegu::blad_wewnetrzny, "std::bad_alloc.", "internal error: std::bad_alloc."},
    };
    for (const auto& p : przyklady) {
        const std::optional<std::string> tekst = blad_przebiegu(TPrzebieg{p.koniec, p.komunikat});
        if (p.tekst == nullptr) {
            EXPECT_EQ(tekst, std::nullopt) << p.komunikat;
        } else {
            EXPECT_EQ(tekst, p.tekst) << p.komunikat;
        }
    }
}

// zorvan/csv/wsad_csv.h: a semicolon after a decimal comma, else a comma.
TEST(PrzykladyNaglowkowCsv, DomyslnySeparatorCsv) {
    const struct {
        TSeparatory separatory;
        const char* separator_csv;
    } przyklady[] = {
        {{",", " "}, ";"},
        {{",", ""}, ";"},
        {{".", ","}, ","},
        {{".", ""}, ","},
    };
    for (const auto& p : przyklady)
        EXPECT_EQ(domyslny_separator_csv(p.separatory), p.separator_csv)
            << p.separatory.separator_dziesietny;
}

} // namespace
} // namespace zorvan::csv
