#include "zorvan/bledy.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(KomunikatDoWyswietlenia, AddsAFullStopAboveCode46) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"", ""},
        {"Done.", "Done."}, // 46 itself
        {"Why?!", "Why?!"}, // 33
        {"ends in blank ", "ends in blank "},
        {"(x)", "(x)"},          // 41
        {"quoted'", "quoted'"},  // 39
        {"slash/", "slash/."},   // 47
        {"digit 0", "digit 0."}, // 48
        {"BRAK ŁĄ", "BRAK ŁĄ."}, // a letter beyond ASCII
    };
    for (const auto& [komunikat, wynik] : przypadki)
        EXPECT_EQ(komunikat_do_wyswietlenia(komunikat), wynik) << komunikat;
}

TEST(Exceptions, MessagesAndKinds) {
    EXPECT_EQ(EConvertError::dla_tekstu(" 1,5 ").Message(),
              "' 1,5 ' is not a valid floating point value");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
    const EMathError& blad = EOverflow();
    EXPECT_STREQ(blad.what(), "Floating point overflow");
}

} // namespace
} // namespace zorvan
