// The reader's line numbers: each row is reported on the physical line where it starts, whatever
// ends the lines before it (CR LF, LF, a lone CR), however many empty lines stand in between and
// whatever line breaks a quoted field holds. A batch's error texts name these lines.

#include "../wspolne/nazwy_wierszy.h"
#include "zorvan/csv/czytnik_csv.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zorvan::csv {
namespace {

struct TWierszPrzeczytany {
    std::size_t linia;
    std::vector<std::string> pola;
    bool operator==(const TWierszPrzeczytany&) const = default;
};

void PrintTo(const TWierszPrzeczytany& w, std::ostream* os) {
    *os << "line " << w.linia << ":";
    for (const std::string& p : w.pola)
        *os << " [" << p << "]";
}

struct TLinie {
    const char* nazwa;
    std::string wejscie;
    std::vector<TWierszPrzeczytany> wiersze;
};

void PrintTo(const TLinie& p, std::ostream* os) {
    *os << testy::nazwa_testu(p.nazwa);
}

class CsvReaderLines : public testing::TestWithParam<TLinie> {};

TEST_P(CsvReaderLines, EachRowOnTheLineWhereItStarts) {
    TCzytnikCsv czytnik(std::string_view(GetParam().wejscie), ";");
    std::vector<TWierszPrzeczytany> przeczytane;
    TWierszCsv wiersz;
    while (czytnik.nastepny(wiersz)) {
        EXPECT_EQ(wiersz.problem, "") << "line " << wiersz.linia;
        przeczytane.push_back({wiersz.linia, std::vector<std::string>(
                                                 wiersz.pola.begin(),
                                                 wiersz.pola.begin() + static_cast<std::ptrdiff_t>(
                                                                           wiersz.liczba_pol))});
    }
    EXPECT_EQ(przeczytane, GetParam().wiersze);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, CsvReaderLines,
    testing::Values(
        TLinie{"LF rows", "a\nb\n", {{1, {"a"}}, {2, {"b"}}}},
        TLinie{"an empty LF line after a row", "a;b\n\nc;d\n", {{1, {"a", "b"}}, {3, {"c", "d"}}}},
        TLinie{"two empty LF lines after a row", "a\n\n\nb", {{1, {"a"}}, {4, {"b"}}}},
        TLinie{"an empty LF line after the last field, quoted",
               "\"a\"\n\nb\n",
               {{1, {"a"}}, {3, {"b"}}}},
        TLinie{"an empty CR LF line after a row", "a\r\n\r\nb\r\n", {{1, {"a"}}, {3, {"b"}}}},
        TLinie{"an empty LF line after a CR LF row", "a\r\n\nb\r\n", {{1, {"a"}}, {3, {"b"}}}},
        TLinie{"lone CRs", "a\r\rb\r", {{1, {"a"}}, {3, {"b"}}}},
        TLinie{"LF then a lone CR", "a\n\rb", {{1, {"a"}}, {3, {"b"}}}},
        TLinie{"empty lines before the first row", "\n\r\n\ra", {{4, {"a"}}}},
        TLinie{"quoted LFs, then an empty LF line",
               "\"x\ny\n\";1\n\nb;2\n",
               {{1, {"x\ny\n", "1"}}, {5, {"b", "2"}}}},
        TLinie{"a quoted CR LF, then an empty LF line",
               "\"x\r\ny\";1\n\nb;2",
               {{1, {"x\r\ny", "1"}}, {4, {"b", "2"}}}}),
    testy::NazwaWiersza{});

} // namespace
} // namespace zorvan::csv
