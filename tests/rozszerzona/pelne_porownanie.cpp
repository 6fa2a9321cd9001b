// The full comparison of the software extended arithmetic with the x87 unit:
//   zorvan_pelne_porownanie_rozszerzonej [SAMPLES [THREADS [SEED [OPERATIONS]]]]
// SAMPLES of every operation (10^9 by default; the formula chains, thirty operations each, a
// tenth of that, and the decimal texts, each a long division of big integers, a thousandth),
// split over THREADS; OPERATIONS, a comma-separated list of the table's names ("add,mul"),
// limits the run to those. Prints one table row per
// operation and the first mismatch, if any; exits 1 when anything differed.
#include "porownanie_rozszerzonej.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace zorvan::testy;

int main(int argc, char** argv) {
    const std::uint64_t proby = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000000u;
    const unsigned watki = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 2;
    const std::uint64_t ziarno = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261216u;
    const std::string wybrane = argc > 4 ? "," + std::string(argv[4]) + "," : "";

    std::printf("| operation | samples | mismatches | time |\n|---|---|---|---|\n");
    std::fflush(stdout);
    bool zgodne = true;
    for (int d = 0; d <= static_cast<int>(TDzialanie::tekst_dziesietny); ++d) {
        const auto dzialanie = static_cast<TDzialanie>(d);
        if (!wybrane.empty() &&
            wybrane.find("," + std::string(nazwa(dzialanie)) + ",") == std::string::npos)
            continue;
        const std::uint64_t ile = dzialanie == TDzialanie::tekst_dziesietny ? (proby + 999) / 1000
                                  : dzialanie == TDzialanie::lancuchy_wzoru ? (proby + 9) / 10
                                                                            : proby;
        const auto start = std::chrono::steady_clock::now();
        std::vector<TWynikPorownania> wyniki(watki);
        std::vector<std::thread> w;
        for (unsigned t = 0; t < watki; ++t) {
            const std::uint64_t od = ile * t / watki, do_ = ile * (t + 1) / watki;
            w.emplace_back([&wyniki, t, dzialanie, ziarno, od, do_] {
                wyniki[t] = porownaj_dzialanie(dzialanie, ziarno, od, do_ - od);
            });
        }
        for (auto& x : w)
            x.join();
        TWynikPorownania suma;
        for (const auto& x : wyniki) {
            suma.proby += x.proby;
            suma.rozne += x.rozne;
            if (suma.pierwsza_roznica.empty())
                suma.pierwsza_roznica = x.pierwsza_roznica;
        }
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("| %s | %llu | %llu | %.1f s |\n", std::string(nazwa(dzialanie)).c_str(),
                    static_cast<unsigned long long>(suma.proby),
                    static_cast<unsigned long long>(suma.rozne), s);
        if (suma.rozne != 0) {
            std::printf("first mismatch: %s\n", suma.pierwsza_roznica.c_str());
            zgodne = false;
        }
        std::fflush(stdout);
    }
    return zgodne ? 0 : 1;
}
