// odczytaj_liczbe: what a run reads from an input box, the text read as an extended value by
// StrToFloat and then stored in single precision, with the errors a run passes on.
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <utility>

namespace zorvan {
namespace {

TEST(OdczytajLiczbe, StoresInSinglePrecision) {
    const TSeparatory s{",", " "};
    const std::pair<const char*, float> przypadki[] = {
        {"999,9999", 999.9999f},       {"999,99999", 1000.0f},    {"20000,0001", 20000.0f},
        {"11,000001", 11.000001f},     {"60,000001", 60.0f},      {"14,9999999", 15.0f},
        {"99999,995", 99999.9921875f}, {"3,4028235E38", FLT_MAX}, {"1E-50", 0.0f},
        {"-3,4028235E38", -FLT_MAX},
    };
    for (const auto& [tekst, wartosc] : przypadki)
        EXPECT_EQ(odczytaj_liczbe(tekst, s), wartosc) << tekst;
    EXPECT_GT(odczytaj_liczbe("11,000001", s), 11.0f);
}

TEST(OdczytajLiczbe, BeyondTheSingleRangeIsAnOverflow) {
    const TSeparatory s{",", " "};
    for (const char* tekst : {"1E39", "-1E39", "3,4028236E38", "1E500"}) {
        try {
            odczytaj_liczbe(tekst, s);
            ADD_FAILURE() << "no error for " << tekst;
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), "Floating point overflow");
        }
    }
}

TEST(OdczytajLiczbe, UnreadableTextIsAConversionError) {
    EXPECT_THROW(odczytaj_liczbe("abc", TSeparatory{",", " "}), EConvertError);
}

} // namespace
} // namespace zorvan
