// The batch as the page runs it, on a text in memory a slice of rows at a time, gives the very
// bytes of zorvan-calc's run from a stream to its end: whatever the slices, with the breakdown
// columns or without, and a header that stops the batch stops both with the same message.

#include "../wspolne/formaty_liczb.h"
#include "oficerowie.h"
#include "zorvan/csv/wsad_csv.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace zorvan::csv {
namespace {

using testy::PRZECINEK_BEZ_GRUP;
const std::string ROZDZIELACZ = ";";

struct TWynikTekstowy {
    TWynikWsadu wynik;
    std::string wyjscie;
};

// zorvan-calc's way: a stream in, a stream out, one call.
TWynikTekstowy ze_strumienia(const std::string& wejscie, bool szczegoly) {
    char* bufor = nullptr;
    std::size_t dlugosc = 0;
    std::FILE* wy = open_memstream(&bufor, &dlugosc);
    std::FILE* we = fmemopen(const_cast<char*>(wejscie.data()), wejscie.size(), "rb");
    EXPECT_TRUE(wy != nullptr && we != nullptr);
    TWynikTekstowy w;
    w.wynik = oblicz_wsad_csv(we, wy, PRZECINEK_BEZ_GRUP, ROZDZIELACZ, szczegoly);
    std::fclose(we);
    std::fclose(wy);
    w.wyjscie.assign(bufor, dlugosc);
    std::free(bufor);
    return w;
}

// The page's way: the text in memory, `kawalek` rows at a time, the output taken after each.
TWynikTekstowy w_kawalkach(const std::string& wejscie, bool szczegoly, std::size_t kawalek) {
    TCzytnikCsv czytnik(std::string_view(wejscie), ROZDZIELACZ);
    std::string bufor;
    TPisarzCsv pisarz(bufor, ROZDZIELACZ);
    TWsadCsv wsad(czytnik, pisarz, PRZECINEK_BEZ_GRUP, szczegoly);
    TWynikTekstowy w;
    if (wsad.zacznij()) {
        bool dalej = true;
        while (dalej) {
            dalej = wsad.oblicz(kawalek);
            pisarz.oproznij();
            w.wyjscie += bufor;
            bufor.clear();
        }
    }
    w.wynik = wsad.zakoncz();
    w.wyjscie += bufor;
    return w;
}

// Generated officers, sometimes extreme, beyond one block of the reader (64 KiB), with the
// awkward rows a unit's file has: a byte order mark, CRLF and LF, a quoted line break, a short
// row, an empty line, and no line end at the end.
std::string jednostka() {
    testy::TLosowe los(4242);
    std::string csv = "\xEF\xBB\xBF" + testy::naglowek_csv(';');
    for (int w = 0; w < 1500; ++w) {
        const testy::TOficer o =
            w % 5 == 4 ? testy::skrajny(los, ',') : testy::realistyczny(los, ',');
        csv += testy::wiersz_csv(o, ';');
        if (w == 700)
            csv += "\"4\n000\";1;2\n\r\n";
    }
    csv.resize(csv.size() - 2); // the last row's CR LF
    return csv;
}

TEST(BatchInSlices, GivesTheStreamsBytesWhateverTheSlices) {
    const std::string wejscie = jednostka();
    ASSERT_GT(wejscie.size(), std::size_t{1} << 16);
    for (const bool szczegoly : {false, true}) {
        const TWynikTekstowy wzor = ze_strumienia(wejscie, szczegoly);
        ASSERT_NE(wzor.wynik.stan, TStanWsadu::przerwany);
        EXPECT_EQ(wzor.wynik.wiersze, 1501u);
        EXPECT_GE(wzor.wynik.wiersze_z_bledem, 2u) << "the broken rows and the unreadable texts";
        for (const std::size_t kawalek :
             {std::size_t{1}, std::size_t{7}, std::size_t{1000}, SIZE_MAX}) {
            const TWynikTekstowy w = w_kawalkach(wejscie, szczegoly, kawalek);
            EXPECT_TRUE(w.wyjscie == wzor.wyjscie)
                << "slices of " << kawalek << (szczegoly ? ", breakdown" : "");
            EXPECT_EQ(w.wynik.stan, wzor.wynik.stan);
            EXPECT_EQ(w.wynik.wiersze, wzor.wynik.wiersze);
            EXPECT_EQ(w.wynik.wiersze_z_bledem, wzor.wynik.wiersze_z_bledem);
        }
    }
}

// A slice computes as many rows as it is given, no more: the page's progress bar counts them. Each
// slice but the last adds exactly its rows to the count; the last one what was left.
TEST(BatchInSlices, EachSliceComputesItsRowsAndNoMore) {
    const std::string wejscie = jednostka();
    for (const std::size_t kawalek : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
        TCzytnikCsv czytnik(std::string_view(wejscie), ROZDZIELACZ);
        std::string bufor;
        TPisarzCsv pisarz(bufor, ROZDZIELACZ);
        TWsadCsv wsad(czytnik, pisarz, PRZECINEK_BEZ_GRUP, false);
        ASSERT_TRUE(wsad.zacznij());
        std::size_t przed = 0;
        std::size_t kawalki = 0;
        for (bool dalej = true; dalej; przed = wsad.wynik().wiersze) {
            dalej = wsad.oblicz(kawalek);
            ++kawalki;
            if (dalej)
                ASSERT_EQ(wsad.wynik().wiersze - przed, kawalek) << "slice " << kawalki;
            else
                ASSERT_LE(wsad.wynik().wiersze - przed, kawalek) << "the last slice";
        }
        EXPECT_EQ(wsad.wynik().wiersze, 1501u) << "slices of " << kawalek;
        EXPECT_EQ(kawalki, 1501 / kawalek + 1) << "slices of " << kawalek;
    }
}

// A row's error names the line on which the row starts, counting the empty lines before it,
// whatever ends them.
TEST(BatchInSlices, ErrorsNameTheLineAfterEmptyLines) {
    const TWynikTekstowy w =
        ze_strumienia("lata_wiek;dochod_brutto\n40;4000\n\n41\r\n\n\r\n42;\"4\"0\n", false);
    ASSERT_EQ(w.wynik.wiersze, 3u) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(";line 4: 1 fields, the header has 2\r\n"), std::string::npos)
        << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(";line 7: text after the closing quote of a field\r\n"),
              std::string::npos)
        << w.wyjscie;
}

TEST(BatchInSlices, AHeaderThatStopsTheBatchStopsBothAlike) {
    for (const std::string& wejscie :
         {std::string(), std::string("\r\n\r\n"), std::string("dochod_brutto;wiek\r\n1;2\r\n"),
          std::string("lata_wiek;lata_wiek\r\n")}) {
        const TWynikTekstowy wzor = ze_strumienia(wejscie, false);
        const TWynikTekstowy w = w_kawalkach(wejscie, false, 10);
        EXPECT_EQ(wzor.wynik.stan, TStanWsadu::przerwany) << wejscie;
        EXPECT_EQ(w.wynik.stan, TStanWsadu::przerwany) << wejscie;
        EXPECT_EQ(w.wynik.komunikat, wzor.wynik.komunikat);
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_EQ(wzor.wyjscie, "");
    }
}

} // namespace
} // namespace zorvan::csv
