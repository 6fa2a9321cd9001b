#include "zorvan/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace zorvan {
namespace {

// The edges of every range the lead byte allows for the next one, on both sides.
TEST(PoprawnyUtf8, AcceptsWellFormedTextOnly) {
    const std::pair<std::string, bool> przypadki[] = {
        {"", true},
        {"4 000,50", true},
        {"Zapłać ł", true},
        {"\u00A0\u202F", true},
        {"\xED\x9F\xBF", true},     // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", true},     // U+E000, just above them
        {"\xF0\x90\x80\x80", true}, // U+10000, the first four-byte code
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF, the last code
        {"\x80", false},            // a continuation byte on its own
        {"4\xBF", false},
        {"\xC0\xAF", false}, // overlong two-byte forms
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},     // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", false}, // overlong four-byte form
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\xE2\x82", false}, // cut short at the end
        {"\xE2\x82"
         "4",
         false}, // a continuation replaced by a digit
        {"\xC5\x82\xC5", false},
    };
    for (const auto& [tekst, wynik] : przypadki)
        EXPECT_EQ(poprawny_utf8(tekst), wynik) << testing::PrintToString(tekst);
}

TEST(JedenZnakUtf8, AcceptsExactlyOneWellFormedCharacter) {
    const std::pair<std::string, bool> przypadki[] = {
        {",", true},
        {" ", true},
        {"\u00A0", true},
        {"\u202F", true},
        {"\U0001F600", true},
        {"", false},
        {",,", false},
        {"\xC2", false}, // cut short
        {"\xC0\xAC", false},
        {"\xE0\x80\xAC", false},     // overlong commas
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\x80", false},
        {"\u00A0,", false},
    };
    for (const auto& [tekst, wynik] : przypadki)
        EXPECT_EQ(jeden_znak_utf8(tekst), wynik) << testing::PrintToString(tekst);
}

// One character at each length's edges, both ways; the pairs of surrogates around U+10000.
TEST(Utf16IUtf8, ConvertEachOtherBothWays) {
    const std::pair<std::u16string, std::string> przypadki[] = {
        {u"", ""},
        {u"4 000,50", "4 000,50"},
        {u"\u007F\u0080", "\x7F\xC2\x80"},
        {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
        {u"\u00A0\u202F", "\xC2\xA0\xE2\x80\xAF"},
        {u"Zapłać.csv", "Zap\xC5\x82"
                        "a\xC4\x87.csv"},
        {u"\uD7FF\uE000\uFFFF", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
        {u"\U00010000", "\xF0\x90\x80\x80"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [utf16, utf8] : przypadki) {
        EXPECT_EQ(utf16_na_utf8(utf16), utf8) << testing::PrintToString(utf8);
        EXPECT_EQ(utf8_na_utf16(utf8), utf16) << testing::PrintToString(utf8);
    }
}

TEST(Utf16IUtf8, RefuseWhatHasNoCharacter) {
    const std::u16string bez_pary[] = {
        {u'a', char16_t(0xD800)},                  // a high surrogate at the end
        {char16_t(0xD83D), u'a'},                  // followed by no low one
        {char16_t(0xDE00), char16_t(0xD83D)},      // a low one first
        {char16_t(0xD83D), char16_t(0xD83D), u'a'} // two high ones
    };
    for (const auto& tekst : bez_pary)
        EXPECT_EQ(utf16_na_utf8(tekst), std::nullopt);
    for (const std::string tekst : {"\xC3", "a\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(utf8_na_utf16(tekst), std::nullopt) << testing::PrintToString(tekst);
}

} // namespace
} // namespace zorvan
