// Compares FloatToStrF(ffNumber, 7, 2) with the integer reference on single-precision bit
// patterns (NaN and infinities excluded), each with a decimal comma and a blank and with a
// decimal point and a comma. Exit status 0 only when nothing differs.
//
//   zorvan_pelny_format [THREADS [RANGE]]
//
// THREADS: 0 (the default) for every core. RANGE: the bit patterns, "A..B" (B excluded, up to
// 0x100000000) or "K/N" (the K-th of N equal parts); every pattern by default. A progress line
// on stderr, once a minute, names the patterns done so far from A on, the mismatches among
// them and the range to give a new run to finish the rest.

#include "podzial_na_watki.h"
#include "porownanie_formatu.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace zorvan;
using namespace zorvan::weryfikacja;

namespace {

const TSeparatory USTAWIENIA[] = {{",", " "}, {".", ","}};

// Both settings over the same patterns.
struct TWynikObu {
    TWynikPorownaniaFormatu w[2];

    void dolacz(TWynikObu inny) {
        w[0].dolacz(std::move(inny.w[0]));
        w[1].dolacz(std::move(inny.w[1]));
    }
    std::uint64_t niezgodne() const { return w[0].niezgodne + w[1].niezgodne; }
};

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t WSZYSTKIE = std::uint64_t{1} << 32;
    unsigned watki = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 0;
    if (watki == 0)
        watki = std::max(std::thread::hardware_concurrency(), 1u);
    TZakres zakres{0, WSZYSTKIE};
    if (argc > 2) {
        const auto z = zakres_z_tekstu(argv[2], WSZYSTKIE);
        if (!z) {
            std::fprintf(stderr,
                         "zorvan_pelny_format: the range \"%s\" is neither A..B nor K/N "
                         "within 0..0x100000000\n",
                         argv[2]);
            return 2;
        }
        zakres = *z;
    }

    std::printf("patterns 0x%08" PRIX64 "..0x%08" PRIX64 " on %u threads\n", zakres.od, zakres.do_,
                watki);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    TPostep postep("patterns", zakres, true);
    // Blocks of 2^20 patterns, so that fast (tiny) and slow (large) values are shared evenly.
    const TWynikObu wynik = w_watkach<TWynikObu>(
        zakres, std::uint64_t{1} << 20, watki,
        [](std::uint64_t od, std::uint64_t do_) {
            TWynikObu w;
            for (int i = 0; i < 2; ++i)
                w.w[i] = porownaj_format(od, do_, 1, USTAWIENIA[i]);
            return w;
        },
        [&](std::uint64_t koniec, const TWynikObu& dotad) { postep(koniec, dotad.niezgodne()); });
    const std::chrono::duration<double> czas = std::chrono::steady_clock::now() - start;

    for (int i = 0; i < 2; ++i) {
        const auto& w = wynik.w[i];
        std::printf("separators '%s' '%s': %" PRIu64 " patterns, %" PRIu64 " mismatches\n",
                    USTAWIENIA[i].separator_dziesietny.c_str(),
                    USTAWIENIA[i].separator_tysiecy.c_str(), w.sprawdzone, w.niezgodne);
        for (const auto& n : w.pierwsze)
            std::printf("  0x%08X: reference \"%s\", FloatToStrF \"%s\"\n", n.bity,
                        n.wzorzec.c_str(), n.faktyczny.c_str());
    }
    std::printf("patterns 0x%08" PRIX64 "..0x%08" PRIX64 " done: %" PRIu64
                " mismatches, %.1f s on %u threads\n",
                zakres.od, zakres.do_, wynik.niezgodne(), czas.count(), watki);
    return wynik.niezgodne() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
