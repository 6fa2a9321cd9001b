/*
 * Checks how a range given as text is parsed and how work split over threads is put back together.
 * The parsing test goes through tables of accepted and refused texts. In the threading test each
 * block returns the indices it was given and the merge merely appends them, so a lost, repeated or
 * misplaced block shows up in the final sequence.
 */
#include "podzial_na_watki.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace zorvan::weryfikacja {
namespace {

TEST(ZakresZTekstu, ReadsBothFormsAndRejectsTheRest) {
    const std::uint64_t cale = std::uint64_t{1} << 32;
    struct {
        const char* tekst;
        std::uint64_t cale, od, do_;
    } const dobre[] = {
        {"0x10000000..0x20000000", cale, 0x10000000, 0x20000000},
        {"5..4294967296", cale, 5, cale},
        {"1/16", cale, 0, 0x10000000},
        {"16/16", cale, 0xF0000000, cale},
        {"3/3", 10, 6, 10}, // the last part takes what the division leaves
        {"1/10", 10, 0, 1},
    };
    for (const auto& d : dobre) {
        const auto z = zakres_z_tekstu(d.tekst, d.cale);
        ASSERT_TRUE(z.has_value()) << d.tekst;
        EXPECT_EQ(z->od, d.od) << d.tekst;
        EXPECT_EQ(z->do_, d.do_) << d.tekst;
    }

    // "5..5" is empty, "6..5" is reversed, "0..4294967297" ends one past cale, and in "1/0" K
    // exceeds N. In "0x..5" the bare 0x is too short to count as a prefix, so parsing stops at the
    // x.
    for (const char* zly : {"", "..", "1..", "..5", "5..5", "6..5", "0..4294967297", "0/16",
                            "17/16", "1/0", "x/2", "1/2/3", "0x..5", "1 ..5", "1..5 ", "12"})
        EXPECT_FALSE(zakres_z_tekstu(zly, cale).has_value()) << '"' << zly << '"';
    // With more parts than elements, 10 / 11 would give parts of length 0.
    EXPECT_FALSE(zakres_z_tekstu("1/11", 10).has_value());
}

// Records which indices a block covered; merged in the order of the blocks.
struct TSlady {
    std::vector<std::uint64_t> indeksy;

    void dolacz(TSlady inne) {
        indeksy.insert(indeksy.end(), inne.indeksy.begin(), inne.indeksy.end());
    }
};

TEST(WWatkach, CoversTheRangeOnceInOrderAndReportsAGrowingDonePart) {
    for (const unsigned watki : {1u, 2u, 5u}) {
        // 12345 indices in blocks of 100 make 124 blocks, the last with 45; starting at 1000
        // exposes code that counts from 0.
        const TZakres zakres{1000, 1000 + 12345};
        std::vector<std::uint64_t> konce;
        bool zgodny_postep = true;
        const TSlady wynik = w_watkach<TSlady>(
            zakres, 100, watki,
            [&](std::uint64_t od, std::uint64_t do_) {
                // Every tenth block is slow, so that later ones finish before it.
                if ((od - zakres.od) % 1000 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                TSlady s;
                for (std::uint64_t i = od; i < do_; ++i)
                    s.indeksy.push_back(i);
                return s;
            },
            [&](std::uint64_t koniec, const TSlady& dotad) {
                // Needs no lock of its own, since w_watkach calls this while holding its mutex.
                konce.push_back(koniec);
                // The result handed over is exactly the done part.
                zgodny_postep = zgodny_postep && dotad.indeksy.size() == koniec - zakres.od &&
                                (dotad.indeksy.empty() || dotad.indeksy.back() == koniec - 1);
            });
        ASSERT_EQ(wynik.indeksy.size(), zakres.ile()) << watki;
        for (std::uint64_t i = 0; i < zakres.ile(); ++i)
            ASSERT_EQ(wynik.indeksy[i], zakres.od + i) << watki;
        EXPECT_TRUE(zgodny_postep) << watki;
        ASSERT_FALSE(konce.empty());
        EXPECT_EQ(konce.back(), zakres.do_);
        // One call may cover several blocks that were waiting for a slow one, so the number of
        // calls varies and only strict growth is checked.
        for (std::size_t i = 1; i < konce.size(); ++i)
            EXPECT_LT(konce[i - 1], konce[i]);
    }
}

} // namespace
} // namespace zorvan::weryfikacja
