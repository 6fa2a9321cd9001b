/*
 * Checks how a text is read as a date and how that date picks an article. DOBRE lists texts that
 * must be read, ZLE texts that must be refused. Refusal has two forms: an empty or all-space text
 * gives an empty optional, while the texts in ZLE throw EConvertError with a message quoting them.
 * The tests share no changing state, so their order does not matter.
 */
#include "zorvan/bledy.h"
#include "zorvan/data_przyjecia.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zorvan {
namespace {

// One accepted text with both expected results. The rows fix the borders: art_15 up to 1 January
// 1999, art_15a from the next day to 31 December 2012, art_18e from 1 January 2013.
struct TDobraData {
    const char* tekst;
    TData data;
    TPrzepisUstawy przepis;
};

// The boundaries of the articles in both forms, blanks around, the years' ends and 29 February
// where the year has one.
const TDobraData DOBRE[] = {
    {"1999-01-01", {1999, 1, 1}, TPrzepisUstawy::art_15},
    {"01.01.1999", {1999, 1, 1}, TPrzepisUstawy::art_15},
    {"1999-01-02", {1999, 1, 2}, TPrzepisUstawy::art_15a},
    {"02.01.1999", {1999, 1, 2}, TPrzepisUstawy::art_15a},
    {"2012-12-31", {2012, 12, 31}, TPrzepisUstawy::art_15a},
    {"31.12.2012", {2012, 12, 31}, TPrzepisUstawy::art_15a},
    {"2013-01-01", {2013, 1, 1}, TPrzepisUstawy::art_18e},
    {"01.01.2013", {2013, 1, 1}, TPrzepisUstawy::art_18e},
    {"  2005-09-01", {2005, 9, 1}, TPrzepisUstawy::art_15a},
    {"01.09.2005   ", {2005, 9, 1}, TPrzepisUstawy::art_15a},
    {" 1995-09-01 ", {1995, 9, 1}, TPrzepisUstawy::art_15},
    {"1900-01-01", {1900, 1, 1}, TPrzepisUstawy::art_15},
    {"31.12.2099", {2099, 12, 31}, TPrzepisUstawy::art_18e},
    {"2000-02-29", {2000, 2, 29}, TPrzepisUstawy::art_15a}, // divisible by 400
    {"29.02.2004", {2004, 2, 29}, TPrzepisUstawy::art_15a},
    {"2096-02-29", {2096, 2, 29}, TPrzepisUstawy::art_18e},
    {"1998-12-31", {1998, 12, 31}, TPrzepisUstawy::art_15},
    {"30.04.2013", {2013, 4, 30}, TPrzepisUstawy::art_18e},
};

TEST(DataPrzyjecia, ReadsBothFormsAndPicksTheArticle) {
    for (const TDobraData& w : DOBRE) {
        const std::optional<TData> data = odczytaj_date_przyjecia(w.tekst);
        // An assertion, since the optional is dereferenced below; a failure here ends the test and
        // leaves the later rows unchecked.
        ASSERT_TRUE(data.has_value()) << w.tekst;
        EXPECT_EQ(*data, w.data) << w.tekst;
        // The article is picked from the date just read, not from the expected one, so the two
        // functions are checked as a chain.
        EXPECT_EQ(przepis_dla_daty(*data), w.przepis) << w.tekst;
    }
}

TEST(DataPrzyjecia, AnEmptyOrBlankTextIsNoDate) {
    for (const char* tekst : {"", " ", "          "})
        EXPECT_EQ(odczytaj_date_przyjecia(tekst), std::nullopt) << '"' << tekst << '"';
}

// Each way a text fails to be a date: the calendar (29 February of a common year, 1900 among
// them, days and months past their ends, zeros), the years' range, and every form that is not
// one of the two.
const char* const ZLE[] = {
    "1900-02-29",   "29.02.2001",   "2100-02-29",  "1999-02-30",
    "31.04.2013",   "2013-13-01",   "00.01.2013",  "2013-00-10",
    "1899-12-31",   "01.01.2100",   "0000-01-01",  "9999-12-31",
    "1.9.2005",     "01.9.2005",    "2005-9-01",   "05-09-01",
    "01.09.05",     "2005/09/01",   "01-09-2005",  "2005.09.01",
    "01.09-2005",   "2005-09.01",   "20050901",    "2005-09-011",
    "2005-09-01x",  "x2005-09-01",  "2005 -09-01", "\t2005-09-01",
    "2005-09-01\n", "+005-09-01",   "-005-09-01",  "2005-0a-01",
    "٢٠٠٥-09-01",   "2005-09-01 .", "01.09.2005.", "2005-09-",
    "01.09.2005 0", "dzisiaj",      ".",           "-",
};

TEST(DataPrzyjecia, AnythingElseIsTheErrorQuotingTheText) {
    // Each literal becomes a std::string, which the concatenation with "'" below needs.
    for (const std::string tekst : ZLE) {
        try {
            odczytaj_date_przyjecia(tekst);
            // Reached when nothing was thrown, even if the result is an empty optional; the loop
            // then goes on to the next text.
            ADD_FAILURE() << "read as a date: " << tekst;
        } catch (const EConvertError& e) {
            const std::string pokazany =
                "'" + tekst + "' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).";
            EXPECT_EQ(e.Message(), pokazany);
            // The display function must hand this message back unchanged.
            EXPECT_EQ(komunikat_do_wyswietlenia(e.Message()), pokazany);
        }
    }
}

TEST(DataPrzyjecia, TheErrorQuotesTheBlanksAsGiven) {
    try {
        // Outer spaces alone are accepted, as " 1995-09-01 " in DOBRE shows, so it is the calendar
        // that refuses this text.
        odczytaj_date_przyjecia(" 31.02.2005 ");
        ADD_FAILURE() << "31 February read as a date";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(),
                  "' 31.02.2005 ' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).");
    }
}

TEST(DataPrzyjecia, ArticleNames) {
    EXPECT_EQ(nazwa_przepisu(TPrzepisUstawy::art_15), "art. 15");
    EXPECT_EQ(nazwa_przepisu(TPrzepisUstawy::art_15a), "art. 15a");
    EXPECT_EQ(nazwa_przepisu(TPrzepisUstawy::art_18e), "art. 18e");
}

} // namespace
} // namespace zorvan
