// The regional settings as Windows gives them (run under wine by the windows preset).
#include "separatory_wspolne.h"
#include "zorvan/separatory.h"
#include "zorvan/utf8.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace zorvan {
namespace {

TEST(SeparatoryLokalizacji, ReadsWindowsSettingsInUtf8) {
    struct Przypadek {
        const char* lokalizacja;
        TSeparatory oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"pl-PL", {",", testy::NBSP}}, // Windows groups Polish digits with U+00A0
        {"en-US", {".", ","}},         {"de-CH", {".", "’"}}, // U+2019, three bytes in UTF-8
        {"xx-NIEMA", {".", ","}},                             // not known: cannot be read
        {"pl\xC5", {".", ","}},                               // not UTF-8: no locale has that name
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(separatory_lokalizacji(p.lokalizacja), p.oczekiwane) << p.lokalizacja;
}

TEST(OdczytajSeparatory, ReadsTheUsersLocale) {
    wchar_t nazwa[LOCALE_NAME_MAX_LENGTH];
    ASSERT_GT(GetUserDefaultLocaleName(nazwa, LOCALE_NAME_MAX_LENGTH), 0);
    const std::optional<std::string> nazwa8 =
        utf16_na_utf8(std::u16string(nazwa, nazwa + wcslen(nazwa)));
    ASSERT_TRUE(nazwa8);
    EXPECT_EQ(odczytaj_separatory(), separatory_lokalizacji(nazwa8->c_str())) << *nazwa8;
}

} // namespace
} // namespace zorvan
