// Compares StrToFloat followed by float storage with the exact reference on the generated
// corpus, with a decimal comma and with a decimal point. Exit status 0 only when nothing
// differs for texts of at most 19 digits and acceptance agrees everywhere.
//
//   zorvan_pelny_odczyt [texts per setting] [threads]    (default: 5 000 000, every core)

#include "porownanie_liczb.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace zorvan;
using namespace zorvan::weryfikacja;

namespace {

// The text for a number lives in one buffer per thread, so it stays valid only until the same
// thread calls this again for another number. The other two kinds return literals and leave the
// buffer alone.
const char* opis(const TOdczyt& o) {
    static thread_local char bufor[64];
    switch (o.rodzaj) {
    case TRodzajOdczytu::nie_liczba:
        return "not a number";
    case TRodzajOdczytu::przepelnienie:
        return "overflow";
    case TRodzajOdczytu::liczba:
        break;
    }
    // Only liczba gets here. Printing the bits instead of a decimal value keeps neighbouring
    // floats, and the two zeros, apart in the report.
    std::snprintf(bufor, sizeof bufor, "float 0x%08X", o.bity);
    return bufor;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t ile = 5'000'000;
    // hardware_concurrency may return 0 when the count is unknown; w_watkach then still does the
    // work on the calling thread.
    unsigned watki = std::thread::hardware_concurrency();
    if (argc > 1)
        ile = std::strtoull(argv[1], nullptr, 10);
    if (argc > 2)
        watki = static_cast<unsigned>(std::atoi(argv[2]));

    const TSeparatory ustawienia[] = {{",", " "}, {".", ","}};
    bool zgodne = true;
    for (const auto& sep : ustawienia) {
        const auto start = std::chrono::steady_clock::now();
        const auto w = porownaj_odczyt_rownolegle(ile, sep, watki);
        const std::chrono::duration<double> czas = std::chrono::steady_clock::now() - start;
        std::printf("separator '%s': %llu texts (%llu floats, %llu overflows, %llu rejected, "
                    "%llu with more than 19 digits), %.1f s on %u threads\n",
                    sep.separator_dziesietny.c_str(), static_cast<unsigned long long>(w.sprawdzone),
                    static_cast<unsigned long long>(w.liczby),
                    static_cast<unsigned long long>(w.przepelnienia),
                    static_cast<unsigned long long>(w.odrzucone),
                    static_cast<unsigned long long>(w.dlugie), czas.count(), watki);
        std::printf("  mismatches: acceptance %llu, value (<= 19 digits) %llu, value (> 19 "
                    "digits) %llu\n",
                    static_cast<unsigned long long>(w.rozne_przyjecie),
                    static_cast<unsigned long long>(w.rozne_krotkie),
                    static_cast<unsigned long long>(w.rozne_dlugie));
        for (const auto& n : w.pierwsze) {
            std::printf("  #%llu \"%s\": reference %s,", static_cast<unsigned long long>(n.indeks),
                        n.tekst.c_str(), opis(n.wzorzec));
            // A separate call, because both descriptions may use the same buffer: in a single
            // printf one opis would overwrite the other, and two different floats would print
            // alike.
            std::printf(" real %s\n", opis(n.faktyczny));
        }
        // A failure of the first setting sticks, while the second still runs and reports in full.
        // Mismatches in longer texts are listed above without changing the result.
        zgodne = zgodne && w.rozne_przyjecie == 0 && w.rozne_krotkie == 0;
    }
    return zgodne ? EXIT_SUCCESS : EXIT_FAILURE;
}
