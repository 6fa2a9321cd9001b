// The full comparison of the software extended arithmetic with the x87 unit:
//   zorvan_pelne_porownanie_rozszerzonej [SAMPLES [THREADS [SEED [OPERATIONS [RANGE]]]]]
// SAMPLES of every operation (10^9 by default; the formula chains, thirty operations each, a
// tenth of that, and the decimal texts, each a long division of big integers, a thousandth),
// split over THREADS (0: every core); OPERATIONS, a comma-separated list of the table's names
// ("add,mul"), or "all", limits the run to those. RANGE runs a part of each operation's samples:
// "A..B" (sample A up to B, B excluded) or "K/N" (the K-th of N equal parts), so that a long run
// goes in pieces; sample i is the same in every run with the same seed. Prints one table row per
// operation and the first mismatch, if any, and on stderr, once a minute, a progress line with
// the samples done so far, the mismatches among them and the range left; exits 1 when anything
// differed.
#include "podzial_na_watki.h"
#include "porownanie_rozszerzonej.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace zorvan::testy;
using zorvan::weryfikacja::TPostep;
using zorvan::weryfikacja::TZakres;
using zorvan::weryfikacja::w_watkach;
using zorvan::weryfikacja::zakres_z_tekstu;

namespace {

// Merged in the order of the samples, so the first mismatch kept is the lowest.
struct TWynikCzesci {
    TWynikPorownania w;

    void dolacz(TWynikCzesci inna) {
        w.proby += inna.w.proby;
        if (w.rozne == 0)
            w.pierwsza_roznica = std::move(inna.w.pierwsza_roznica);
        w.rozne += inna.w.rozne;
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t proby = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000000u;
    unsigned watki = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 2;
    if (watki == 0)
        watki = std::max(std::thread::hardware_concurrency(), 1u);
    const std::uint64_t ziarno = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261216u;
    const std::string wybrane =
        argc > 4 && std::string(argv[4]) != "all" ? "," + std::string(argv[4]) + "," : "";
    const char* tekst_zakresu = argc > 5 ? argv[5] : nullptr;

    std::printf("| operation | samples | mismatches | time |\n|---|---|---|---|\n");
    std::fflush(stdout);
    bool zgodne = true;
    for (int d = 0; d <= static_cast<int>(TDzialanie::tekst_dziesietny); ++d) {
        const auto dzialanie = static_cast<TDzialanie>(d);
        const std::string nazwa_dzialania(nazwa(dzialanie));
        if (!wybrane.empty() && wybrane.find("," + nazwa_dzialania + ",") == std::string::npos)
            continue;
        const std::uint64_t ile = dzialanie == TDzialanie::tekst_dziesietny ? (proby + 999) / 1000
                                  : dzialanie == TDzialanie::lancuchy_wzoru ? (proby + 9) / 10
                                                                            : proby;
        TZakres zakres{0, ile};
        if (tekst_zakresu != nullptr) {
            const auto z = zakres_z_tekstu(tekst_zakresu, ile);
            if (!z) {
                std::fprintf(stderr,
                             "zorvan_pelne_porownanie_rozszerzonej: the range \"%s\" is neither "
                             "A..B nor K/N within the %" PRIu64 " samples of %s\n",
                             tekst_zakresu, ile, nazwa_dzialania.c_str());
                return 2;
            }
            zakres = *z;
        }
        const auto start = std::chrono::steady_clock::now();
        TPostep postep(nazwa(dzialanie).data(), zakres, false);
        const TWynikCzesci suma = w_watkach<TWynikCzesci>(
            zakres, 1 << 14, watki,
            [&](std::uint64_t od, std::uint64_t do_) {
                return TWynikCzesci{porownaj_dzialanie(dzialanie, ziarno, od, do_ - od)};
            },
            [&](std::uint64_t koniec, const TWynikCzesci& dotad) {
                postep(koniec, dotad.w.rozne);
            });
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string probki = std::to_string(suma.w.proby);
        if (zakres.ile() != ile)
            probki += " (" + std::to_string(zakres.od) + ".." + std::to_string(zakres.do_) +
                      " of " + std::to_string(ile) + ")";
        std::printf("| %s | %s | %" PRIu64 " | %.1f s |\n", nazwa_dzialania.c_str(), probki.c_str(),
                    suma.w.rozne, s);
        if (suma.w.rozne != 0) {
            std::printf("first mismatch: %s\n", suma.w.pierwsza_roznica.c_str());
            zgodne = false;
        }
        std::fflush(stdout);
    }
    return zgodne ? 0 : 1;
}
