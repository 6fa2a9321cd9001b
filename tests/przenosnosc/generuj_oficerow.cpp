// Writes generated officers as zorvan-calc's CSV input:
//   zorvan_generuj_oficerow COUNT SEED DECIMAL > officers.csv
// DECIMAL is the decimal separator of the texts (',' or '.'); the delimiter is the one
// zorvan-calc takes by default with it: ';' after a decimal comma, ',' otherwise. The same
// arguments give the same bytes.
#include "oficerowie.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4 || (argv[3][0] != ',' && argv[3][0] != '.') || argv[3][1] != '\0') {
        std::fprintf(stderr, "usage: zorvan_generuj_oficerow COUNT SEED ,|.\n");
        return 2;
    }
    const unsigned long long ile = std::strtoull(argv[1], nullptr, 10);
    const char dziesietny = argv[3][0];
    const char rozdzielacz = dziesietny == ',' ? ';' : ',';
    zorvan::testy::TLosowe los(std::strtoull(argv[2], nullptr, 10));

    std::fputs(zorvan::testy::naglowek_csv(rozdzielacz).c_str(), stdout);
    for (unsigned long long n = 0; n < ile; ++n)
        std::fputs(
            zorvan::testy::wiersz_csv(zorvan::testy::oficer(los, dziesietny), rozdzielacz).c_str(),
            stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
