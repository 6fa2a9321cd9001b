#include "oficerowie.h"
#include "przyjeci_oficerowie.h"
#include "wypelnij_i_oblicz.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace zorvan {
namespace {

bool identyczne(const TWynikWariantu& a, const TWynikWariantu& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The outcome of one scenario: its result, or the message of the error it raised.
struct Wynik {
    TWynikWariantu wynik{};
    std::string blad;
};

template <class F> Wynik sprobuj(F&& f) {
    Wynik w;
    try {
        w.wynik = f();
    } catch (const Exception& e) {
        w.blad = e.Message();
    }
    return w;
}

// Scenarios evaluated one after another in one TWarianty, in the order a run uses them, must
// equal each scenario evaluated on its own: the shared steps and the reuse of a previous rate
// may not change a bit, nor move an error to another scenario. The inputs are generated
// officers that pass the checks, as a run's are: realistic ones, ones with texts at the edges,
// and either with one input at the edge of the single range; huge negative values, which only
// upper limits let through, end a scenario in an overflow or an invalid operation.
TEST(TWarianty, SharedEvaluationEqualsSeparateEvaluation) {
    testy::TLosowe los(20261215);
    int przepelnienia = 0;
    int bledne_operacje = 0;
    const auto generuj = [&] {
        TPolaFormularza pola =
            los.moneta() ? testy::realistyczny(los, ',') : testy::skrajny(los, ',');
        if (los.moneta())
            pole_wejsciowe(pola, los.ponizej(LICZBA_POL_WEJSCIOWYCH)) =
                testy::skrajna_wartosc(los, ',');
        return pola;
    };
    for (const testy::TPrzyjetyOficer& oficer :
         testy::przyjeci_oficerowie(3000, generuj, testy::TPrzyjecie::kontrole)) {
        const TLiczbyFormularza& d = oficer.dane;
        const int proba = oficer.numer;

        // Ascending as in a run, but also descending and interleaved: nothing may depend on
        // the order in which scenarios are asked for.
        std::vector<std::pair<TSystem, int>> kolejnosc;
        for (TSystem system : {TSystem::stary, TSystem::nowy})
            for (int k = 0; k <= 20; ++k)
                kolejnosc.push_back({system, k});
        if (proba % 3 == 1)
            std::reverse(kolejnosc.begin(), kolejnosc.end());
        else if (proba % 3 == 2)
            for (std::size_t i = kolejnosc.size() - 1; i > 0; --i)
                std::swap(kolejnosc[i], kolejnosc[los.ponizej(i + 1)]);

        TWarianty warianty(d);
        for (const std::pair<TSystem, int>& scenariusz : kolejnosc) {
            // Named copies, not a structured binding: clang before 16 cannot capture those.
            const TSystem system = scenariusz.first;
            const int k = scenariusz.second;
            const Wynik razem = sprobuj([&] { return warianty.oblicz(system, k, d.lata_wiek); });
            const Wynik osobno = sprobuj([&] { return oblicz_wariant(d, system, k, d.lata_wiek); });
            ASSERT_EQ(razem.blad, osobno.blad) << "try " << proba << ", k = " << k;
            ASSERT_TRUE(identyczne(razem.wynik, osobno.wynik))
                << "try " << proba << ", k = " << k << ": netto " << razem.wynik.netto << " vs "
                << osobno.wynik.netto;
            if (!razem.blad.empty()) {
                przepelnienia += razem.blad == EOverflow().Message();
                bledne_operacje += razem.blad == EInvalidOp().Message();
                break; // a run ends at its first error
            }
        }
    }
    // Both errors arise often enough for their placement to have been compared.
    EXPECT_GT(przepelnienia, 50);
    EXPECT_GT(bledne_operacje, 100);
}

} // namespace
} // namespace zorvan
