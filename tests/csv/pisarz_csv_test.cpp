// The writer's quoting, field by field: a field is quoted, its quotes doubled, when it holds the
// delimiter, a double quote, CR or LF, or begins or ends with a blank or a tab, so that no reader
// trims it; any other field is written as it is.

#include "../wspolne/nazwy_wierszy.h"
#include "zorvan/csv/pisarz_csv.h"

#include <gtest/gtest.h>
#include <string>

namespace zorvan::csv {
namespace {

struct TPole {
    const char* nazwa;
    std::string separator;
    std::string tekst;
    std::string zapis; // the field as written, without the row's CR LF
};

void PrintTo(const TPole& p, std::ostream* os) {
    *os << testy::nazwa_testu(p.nazwa);
}

class CsvWriterField : public testing::TestWithParam<TPole> {};

TEST_P(CsvWriterField, QuotedOnlyWhenAReaderWouldOtherwiseChangeIt) {
    std::string wyjscie;
    TPisarzCsv pisarz(wyjscie, GetParam().separator);
    pisarz.pole(GetParam().tekst);
    pisarz.koniec_wiersza();
    ASSERT_TRUE(pisarz.oproznij());
    EXPECT_EQ(wyjscie, GetParam().zapis + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Quoting, CsvWriterField,
    testing::Values(TPole{"plain", ";", "1 446,33", "1 446,33"}, TPole{"empty", ";", "", ""},
                    TPole{"blank first", ";", " 5", "\" 5\""},
                    TPole{"blank last", ";", "5 ", "\"5 \""},
                    TPole{"tab first", ";", "\t5", "\"\t5\""},
                    TPole{"tab last", ";", "5\t", "\"5\t\""}, TPole{"one blank", ";", " ", "\" \""},
                    TPole{"the delimiter", ";", "4;0", "\"4;0\""},
                    TPole{"the other delimiter", ",", "4;0", "4;0"},
                    TPole{"a double quote", ";", "4\"0", "\"4\"\"0\""},
                    TPole{"a CR", ";", "4\r0", "\"4\r0\""}, TPole{"an LF", ";", "4\n0", "\"4\n0\""},
                    TPole{"a two-byte delimiter", "\u00A7", "4\u00A70", "\"4\u00A70\""},
                    TPole{"its first byte in another character", "\u00A7", "4\u00A00", "4\u00A00"}),
    testy::NazwaWiersza{});

// Between fields the delimiter, every byte of it; a row ends in CR LF.
TEST(CsvWriter, FieldsOfARowBetweenDelimiters) {
    std::string wyjscie;
    TPisarzCsv pisarz(wyjscie, "\u00A7");
    for (const char* tekst : {"a", "", " b", "c"})
        pisarz.pole(tekst);
    pisarz.koniec_wiersza();
    pisarz.pole("d");
    pisarz.koniec_wiersza();
    ASSERT_TRUE(pisarz.oproznij());
    EXPECT_EQ(wyjscie, "a\u00A7\u00A7\" b\"\u00A7c\r\nd\r\n");
}

} // namespace
} // namespace zorvan::csv
