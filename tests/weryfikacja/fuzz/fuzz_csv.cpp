// The CSV reader and the batch built on it (csv/, zorvan-calc's and the page's), on arbitrary
// input. The first byte picks the CSV separator and the number separators. Checked for the reader:
// rows start on increasing lines; a row has at least one field; for input without double quotes the
// rows are exactly the non-empty lines split at the separator. For the batch: its output reads back
// as CSV whose rows all have the header's width, and every result cell obeys the run's rules.

#include "niezmienniki.h"
#include "zorvan/csv/czytnik_csv.h"
#include "zorvan/csv/wsad_csv.h"
#include "zorvan/pola_formularza.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace zorvan;
using namespace zorvan::weryfikacja;

namespace {

using TWiersze = std::vector<std::vector<std::string>>;

TWiersze czytaj(const std::string& wejscie, const std::string& separator,
                std::vector<std::size_t>* linie) {
    TWiersze wiersze;
    std::FILE* f = fmemopen(const_cast<char*>(wejscie.data()), wejscie.size(), "rb");
    if (wejscie.empty() || f == nullptr) {
        if (f != nullptr)
            std::fclose(f);
        return wiersze;
    }
    csv::TCzytnikCsv czytnik(f, separator);
    csv::TWierszCsv w;
    while (czytnik.nastepny(w)) {
        if (w.liczba_pol == 0 || w.liczba_pol > w.pola.size())
            naruszenie("row without fields", wejscie);
        wiersze.emplace_back(w.pola.begin(), w.pola.begin() + static_cast<long>(w.liczba_pol));
        if (linie != nullptr)
            linie->push_back(w.linia);
    }
    std::fclose(f);
    return wiersze;
}

// Rows of input without quotes: the non-empty lines (CR, LF or CRLF), split at the separator.
TWiersze podziel_bez_cudzyslowow(std::string_view t, const std::string& separator) {
    if (t.substr(0, 3) == "\xEF\xBB\xBF")
        t.remove_prefix(3);
    TWiersze wiersze;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t koniec = t.find_first_of("\r\n", i);
        const std::string_view linia =
            t.substr(i, koniec == std::string_view::npos ? t.npos : koniec - i);
        if (!linia.empty()) {
            std::vector<std::string> pola;
            std::size_t p = 0;
            for (;;) {
                const std::size_t s = linia.find(separator, p);
                pola.emplace_back(
                    linia.substr(p, s == std::string_view::npos ? linia.npos : s - p));
                if (s == std::string_view::npos)
                    break;
                p = s + separator.size();
            }
            wiersze.push_back(std::move(pola));
        }
        if (koniec == std::string_view::npos)
            break;
        i = koniec + 1;
    }
    return wiersze;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0)
        return 0;
    static const std::string SEPARATORY_CSV[] = {",", ";", "\t", "\xC2\xA7"}; // the last is '§'
    const std::string& separator = SEPARATORY_CSV[dane[0] % 4];
    const TSeparatory sep = separatory_z_bajtu(static_cast<unsigned char>(dane[0] >> 2));
    const std::string wejscie(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);

    std::vector<std::size_t> linie;
    const TWiersze wiersze = czytaj(wejscie, separator, &linie);
    for (std::size_t i = 1; i < linie.size(); ++i)
        if (linie[i] <= linie[i - 1])
            naruszenie("row lines do not increase", wejscie);
    if (wejscie.find('"') == std::string::npos &&
        wiersze != podziel_bez_cudzyslowow(wejscie, separator))
        naruszenie("rows differ from the lines split at the separator", wejscie);

    // The batch, into memory; read back with the same separator.
    char* wyjscie = nullptr;
    std::size_t dlugosc = 0;
    std::FILE* out = open_memstream(&wyjscie, &dlugosc);
    std::FILE* in = fmemopen(const_cast<char*>(wejscie.data()), wejscie.size(), "rb");
    if (in != nullptr) {
        const csv::TWynikWsadu w = csv::oblicz_wsad_csv(in, out, sep, separator);
        std::fclose(in);
        std::fclose(out);
        const TWiersze wynik = czytaj(std::string(wyjscie, dlugosc), separator, nullptr);
        if (w.stan != csv::TStanWsadu::przerwany) {
            if (wynik.size() != w.wiersze + 1)
                naruszenie("row count of the output", std::string(wyjscie, dlugosc));
            for (std::size_t r = 1; r < wynik.size(); ++r) {
                if (wynik[r].size() != wynik[0].size())
                    naruszenie("row width of the output", std::string(wyjscie, dlugosc));
                for (std::size_t k = 0; k + 1 < wynik[r].size() && k < LICZBA_POL_WYNIKOWYCH; ++k)
                    if (!dozwolony_wynik(wynik[r][k], sep))
                        naruszenie("result cell", wynik[r][k]);
            }
        }
    } else {
        std::fclose(out);
    }
    std::free(wyjscie);
    return 0;
}
