// The engine per officer, for comparing machines and backends where Google Benchmark is not at
// hand (WebAssembly under node): one press of START for the officer whose every field shows an
// amount (the engine benchmark's), repeated, timed in rounds by CPU time.
//   zorvan_pomiar_silnika [RUNS_PER_ROUND [ROUNDS [TAX_RULES]]]
// TAX_RULES is 2009 (the default) or 2026.
// Prints the median of the rounds in nanoseconds per run, and the texts of the last run's first
// six results, so that the work cannot be skipped.
#include "../wspolne/kwota_w_kazdym_polu.h"
#include "../wspolne/wypelnij_pola.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

int main(int argc, char** argv) {
    const long przebiegi = argc > 1 ? std::atol(argv[1]) : 20000;
    const int rundy = argc > 2 ? std::atoi(argv[2]) : 9;
    const auto przepisy = zorvan::przepisy_podatkowe_z_nazwy(argc > 3 ? argv[3] : "2009");
    if (!przepisy) {
        std::fprintf(stderr, "zorvan_pomiar_silnika: the tax rules are 2009 or 2026\n");
        return 2;
    }
    const zorvan::TSeparatory polski{",", "\u202F"};
    zorvan::TPolaFormularza pola = zorvan::testy::wypelnij(zorvan::testy::KAZDY_KROK_WZORU);

    // CPU time, so that time spent waiting for a shared core does not count.
    const auto czas_ns = [] {
        return static_cast<double>(std::clock()) * 1e9 / static_cast<double>(CLOCKS_PER_SEC);
    };
    std::vector<double> czasy;
    for (int r = 0; r < rundy; ++r) {
        const double start = czas_ns();
        for (long i = 0; i < przebiegi; ++i)
            zorvan::wykonaj_obliczenia(pola, polski, *przepisy);
        czasy.push_back((czas_ns() - start) / static_cast<double>(przebiegi));
    }
    std::sort(czasy.begin(), czasy.end());
    std::printf("%.1f ns per run; %s | %s | %s | %s | %s | %s\n", czasy[czasy.size() / 2],
                pola.podstawa.c_str(), pola.wysluga.c_str(), pola.emerytura_brutto.c_str(),
                pola.kasa_chorych.c_str(), pola.podatek_dochodowy.c_str(),
                pola.emerytura_netto.c_str());
    return 0;
}
