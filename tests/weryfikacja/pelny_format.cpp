// Compares FloatToStrF(ffNumber, 7, 2) with the integer reference on every single-precision bit
// pattern (NaN and infinities excluded), with a decimal comma and a blank and with a decimal
// point and a comma. Exit status 0 only when nothing differs.
//
//   zorvan_pelny_format [threads]      (default: every core)

#include "porownanie_formatu.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace zorvan;
using namespace zorvan::weryfikacja;

int main(int argc, char** argv) {
    unsigned watki = std::thread::hardware_concurrency();
    if (argc > 1)
        watki = static_cast<unsigned>(std::atoi(argv[1]));
    if (watki == 0)
        watki = 1;

    const TSeparatory ustawienia[] = {{",", " "}, {".", ","}};
    std::uint64_t razem_niezgodne = 0;
    for (const auto& sep : ustawienia) {
        const auto start = std::chrono::steady_clock::now();
        const auto wynik = porownaj_format_rownolegle(std::uint64_t{1} << 32, sep, watki);
        const std::chrono::duration<double> czas = std::chrono::steady_clock::now() - start;
        std::printf("separators '%s' '%s': %llu patterns, %llu mismatches, %.1f s on %u threads\n",
                    sep.separator_dziesietny.c_str(), sep.separator_tysiecy.c_str(),
                    static_cast<unsigned long long>(wynik.sprawdzone),
                    static_cast<unsigned long long>(wynik.niezgodne), czas.count(), watki);
        for (const auto& n : wynik.pierwsze)
            std::printf("  0x%08X: reference \"%s\", FloatToStrF \"%s\"\n", n.bity,
                        n.wzorzec.c_str(), n.faktyczny.c_str());
        razem_niezgodne += wynik.niezgodne;
    }
    return razem_niezgodne == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
