// Fields written unquoted when the caller knows their bytes need no quotes: the same bytes as
// the field-by-field writing, and the check of an alphabet against the delimiter.
#include "zorvan/csv/pisarz_csv.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::csv {
namespace {

TEST(PisarzBezCudzyslowu, WritesWhatFieldByFieldWritingWrites) {
    // Every length the copying tells apart: 0 to 3, 4 to 7, 8 to 16, more.
    const std::vector<std::string_view> teksty = {"366",
                                                  "",
                                                  "NIGDY",
                                                  "1 638 254,52",
                                                  "-5",
                                                  "BRAK",
                                                  "POZA ZAKRESEM",
                                                  "12345678",
                                                  "1234567",
                                                  "1234567890123456",
                                                  "12345678901234567",
                                                  "-9 223 372 036 854 775,80"};
    std::string wszystkie;
    for (const std::string_view t : teksty)
        wszystkie += t;
    // Delimiters none of the texts holds (a comma would quote "1 638 254,52").
    for (const std::string separator : {";", "\t", "\u00a7", "|"}) {
        std::string po_polu, razem;
        TPisarzCsv a(po_polu, separator), b(razem, separator);
        ASSERT_FALSE(b.moze_wymagac_cudzyslowu(wszystkie)) << separator;
        a.pole("blad");
        b.pole("blad");
        for (const std::string_view t : teksty)
            a.pole(t);
        b.pola_bez_cudzyslowu(teksty);
        a.koniec_wiersza();
        b.koniec_wiersza();
        // A row that starts with them, too.
        b.pola_bez_cudzyslowu(teksty);
        b.koniec_wiersza();
        for (std::size_t i = 0; i < teksty.size(); ++i)
            a.pole(teksty[i]);
        a.koniec_wiersza();
        a.oproznij();
        b.oproznij();
        EXPECT_EQ(razem, po_polu) << separator;
    }
}

TEST(PisarzBezCudzyslowu, AnAlphabetNeedsQuotesWhenItHoldsADelimiterQuoteCrOrLf) {
    struct Przypadek {
        const char* separator;
        const char* bajty;
        bool wymaga;
    };
    const Przypadek przypadki[] = {
        {";", "0123456789-BRAK ,", false},
        {",", "0123456789-BRAK ,", true},
        {"5", "0123456789", true},
        {";", "12\"3", true},
        {";", "1\r", true},
        {";", "1\n", true},
        {";", "", false},
        {"\t", "1 2", false},
    };
    for (const Przypadek& p : przypadki) {
        std::string wyjscie;
        const TPisarzCsv pisarz(wyjscie, p.separator);
        EXPECT_EQ(pisarz.moze_wymagac_cudzyslowu(p.bajty), p.wymaga)
            << p.separator << " " << p.bajty;
    }
}

} // namespace
} // namespace zorvan::csv
