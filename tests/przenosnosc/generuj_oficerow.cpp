// Writes generated officers as zorvan-calc's CSV input:
//   zorvan_generuj_oficerow COUNT SEED DECIMAL > officers.csv
// DECIMAL is the decimal separator of the texts (',' or '.'); the delimiter is the one
// zorvan-calc takes by default with it: ';' after a decimal comma, ',' otherwise. The same
// arguments give the same bytes.
#include "oficerowie.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4 || (argv[3][0] != ',' && argv[3][0] != '.') || argv[3][1] != '\0') {
        std::fprintf(stderr, "usage: zorvan_generuj_oficerow COUNT SEED ,|.\n");
        return 2;
    }
    const unsigned long long ile = std::strtoull(argv[1], nullptr, 10);
    const char dziesietny = argv[3][0];
    const char rozdzielacz = dziesietny == ',' ? ';' : ',';
    zorvan::testy::TLosowe los(std::strtoull(argv[2], nullptr, 10));

    std::string wiersz;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i) {
        if (i > 0)
            wiersz += rozdzielacz;
        wiersz += zorvan::NAZWY_POL_WEJSCIOWYCH[i];
    }
    std::printf("%s\r\n", wiersz.c_str());
    for (unsigned long long n = 0; n < ile; ++n) {
        const zorvan::testy::TOficer o = zorvan::testy::oficer(los, dziesietny);
        wiersz.clear();
        for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i) {
            if (i > 0)
                wiersz += rozdzielacz;
            // Quoted when the text holds the delimiter or starts or ends with a blank.
            const std::string& t = zorvan::pole_wejsciowe(o, i);
            const bool cytat = t.find(rozdzielacz) != std::string::npos ||
                               (!t.empty() && (t.front() == ' ' || t.back() == ' '));
            wiersz += cytat ? "\"" + t + "\"" : t;
        }
        std::printf("%s\r\n", wiersz.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
