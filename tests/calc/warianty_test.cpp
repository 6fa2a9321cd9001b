#include "wypelnij_i_oblicz.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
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
// may not change a bit, nor move an error to another scenario.
TEST(TWarianty, SharedEvaluationEqualsSeparateEvaluation) {
    std::mt19937 los(20261215);
    const auto wybierz = [&los](std::initializer_list<float> z) {
        std::uniform_int_distribution<std::size_t> r(0, z.size() - 1);
        return *(z.begin() + r(los));
    };
    for (int proba = 0; proba < 3000; ++proba) {
        TLiczbyFormularza d;
        d.dochod_brutto = wybierz({1000, 3600, 4000.5f, 17760, 20000});
        d.podwyzka_brutto = wybierz({0, 300, -250.25f, 10000, -3e37f});
        d.procenty_zdrowie = wybierz({0, 3, 10, -20, 100});
        d.lata_policja = wybierz({0, 5, 9, 14.5f, 15, 25, 28, 40, 60, -7});
        d.miesiace_policja = wybierz({0, 4, 7, 11, -6});
        d.lata_at = wybierz({0, 2, 60, -1e20f});
        d.miesiace_at = wybierz({0, 5, 11});
        d.lata_lotnik = wybierz({0, 3});
        d.miesiace_lotnik = wybierz({0, 11});
        d.lata_szkodliwe = wybierz({0, 7});
        d.miesiace_szkodliwe = wybierz({0, 2});
        d.lata_cywil = wybierz({0, 2, 3, 5, 8, -3e37f});
        d.miesiace_cywil = wybierz({0, 3, 11});
        d.lata_szkola = wybierz({0, 4, -1e20f});
        d.miesiace_szkola = wybierz({0, 6});
        d.lata_wiek = wybierz({0, 33, 45, 54, 54.5f, 55, 98});

        // Ascending as in a run, but also descending and interleaved: nothing may depend on
        // the order in which scenarios are asked for.
        std::vector<std::pair<TSystem, int>> kolejnosc;
        for (TSystem system : {TSystem::stary, TSystem::nowy})
            for (int k = 0; k <= 20; ++k)
                kolejnosc.push_back({system, k});
        if (proba % 3 == 1)
            std::reverse(kolejnosc.begin(), kolejnosc.end());
        else if (proba % 3 == 2)
            std::shuffle(kolejnosc.begin(), kolejnosc.end(), los);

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
            if (!razem.blad.empty())
                break; // a run ends at its first error
        }
    }
}

} // namespace
} // namespace zorvan
