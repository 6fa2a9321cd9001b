#include "separatory_wspolne.h"
#include "zorvan/separatory.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zorvan {
namespace {

// The one-character rule, each setting on its own, whichever system gave the settings.
TEST(SeparatoryZUstawien, TakesOneCharacterAndFallsBackOtherwise) {
    using U = std::optional<std::string>;
    struct Przypadek {
        U dziesietny;
        U tysiace;
        TSeparatory oczekiwane;
    };
    const Przypadek przypadki[] = {
        {",", testy::WASKA_NBSP, {",", testy::WASKA_NBSP}},
        {",", testy::NBSP, {",", testy::NBSP}},
        {".", ",", {".", ","}},
        {",", "", {",", ""}},                     // an empty grouping symbol: no grouping
        {"", ".", {".", "."}},                    // an empty decimal symbol: the point
        {std::nullopt, std::nullopt, {".", ","}}, // neither can be read
        {"٫", "٬", {"٫", "٬"}},                   // Arabic separators: one character, two bytes
        {",,", "..", {".", ","}},                 // longer than one character
        {"\xC2", "\xE2\x80", {".", ","}},         // not a character
        {",", std::nullopt, {",", ","}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(separatory_z_ustawien(p.dziesietny, p.tysiace), p.oczekiwane)
            << testing::PrintToString(p.dziesietny) << ' ' << testing::PrintToString(p.tysiace);
}

} // namespace
} // namespace zorvan
