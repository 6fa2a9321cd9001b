// Writes generated officers as zorvan-calc's CSV input:
//   zorvan_generuj_oficerow COUNT SEED DECIMAL [do_wpisania] > officers.csv
// DECIMAL is the decimal separator of the texts (',' or '.'); the delimiter is the one
// zorvan-calc takes by default with it: ';' after a decimal comma, ',' otherwise. The same
// arguments give the same bytes. The mix is the batch's that must come out the same on every
// machine (oficer), or with do_wpisania the page's, of texts a box can hold (do_wpisania).
#include "oficerowie.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool do_wpisania = argc == 5 && std::strcmp(argv[4], "do_wpisania") == 0;
    if ((argc != 4 && !do_wpisania) || (argv[3][0] != ',' && argv[3][0] != '.') ||
        argv[3][1] != '\0') {
        std::fprintf(stderr, "usage: zorvan_generuj_oficerow COUNT SEED ,|. [do_wpisania]\n");
        return 2;
    }
    const unsigned long long ile = std::strtoull(argv[1], nullptr, 10);
    const char dziesietny = argv[3][0];
    const char rozdzielacz = dziesietny == ',' ? ';' : ',';
    zorvan::testy::TLosowe los(std::strtoull(argv[2], nullptr, 10));

    std::fputs(zorvan::testy::naglowek_csv(rozdzielacz).c_str(), stdout);
    for (unsigned long long n = 0; n < ile; ++n) {
        const zorvan::testy::TOficer o = do_wpisania ? zorvan::testy::do_wpisania(los, dziesietny)
                                                     : zorvan::testy::oficer(los, dziesietny);
        std::fputs(zorvan::testy::wiersz_csv(o, rozdzielacz).c_str(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
