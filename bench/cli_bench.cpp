// Batch throughput of zorvan-calc's CSV mode: 100 000 generated officers, in memory, CSV in and
// CSV out, through the same code as the program (reader, one run per row, buffered writer).

#include "../tests/wspolne/formaty_liczb.h"
#include "oficerowie.h"
#include "zorvan/csv/wsad_csv.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int LICZBA_WIERSZY = 100'000;

// Realistic officers, all passing the checks: the batch computes every row.
std::vector<zorvan::testy::TOficer> wygeneruj_oficerow() {
    zorvan::testy::TLosowe los(20240601);
    std::vector<zorvan::testy::TOficer> oficerowie;
    oficerowie.reserve(LICZBA_WIERSZY);
    for (int w = 0; w < LICZBA_WIERSZY; ++w)
        oficerowie.push_back(zorvan::testy::realistyczny(los, ','));
    return oficerowie;
}

std::string jako_csv(const std::vector<zorvan::testy::TOficer>& oficerowie) {
    std::string csv = zorvan::testy::naglowek_csv(';');
    for (const zorvan::testy::TOficer& o : oficerowie)
        csv += zorvan::testy::wiersz_csv(o, ';');
    return csv;
}

// An output stream that keeps nothing: the benchmark measures producing the CSV, not memory
// growth of a 60 MB buffer.
std::FILE* otworz_ujscie(std::size_t& bajty) {
    cookie_io_functions_t funkcje{};
    funkcje.write = [](void* licznik, const char*, std::size_t n) -> ssize_t {
        *static_cast<std::size_t*>(licznik) += n;
        return static_cast<ssize_t>(n);
    };
    return fopencookie(&bajty, "wb", funkcje);
}

using zorvan::testy::PRZECINEK_NBSP;

// The batch, with or without the decision's 60 columns (--decyzja).
void wsad_csv(benchmark::State& stan, bool decyzja) {
    std::string wejscie = jako_csv(wygeneruj_oficerow());
    std::size_t wiersze = 0;
    std::size_t bajty = 0;
    for (auto _ : stan) {
        std::FILE* we = fmemopen(wejscie.data(), wejscie.size(), "rb");
        std::FILE* wy = otworz_ujscie(bajty);
        if (we == nullptr || wy == nullptr)
            throw std::runtime_error("cannot open the in-memory streams");
        const auto wynik = zorvan::csv::oblicz_wsad_csv(
            we, wy, PRZECINEK_NBSP, ";", false, zorvan::DOMYSLNE_PRZEPISY_PODATKOWE, decyzja);
        std::fclose(we);
        std::fclose(wy);
        if (wynik.stan != zorvan::csv::TStanWsadu::bez_bledow || wynik.wiersze != LICZBA_WIERSZY) {
            stan.SkipWithError("the generated rows should all run without an error");
            break;
        }
        wiersze += wynik.wiersze;
    }
    stan.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
    stan.counters["out_bytes/row"] = static_cast<double>(bajty) / static_cast<double>(wiersze);
}

void BM_WsadCsv(benchmark::State& stan) {
    wsad_csv(stan, false);
}

void BM_WsadCsvZDecyzja(benchmark::State& stan) {
    wsad_csv(stan, true);
}

// The calculation alone on the same officers, their texts already in memory: what the batch costs
// beyond it is the command line's share.
void BM_SamoObliczenie(benchmark::State& stan) {
    const std::vector<zorvan::testy::TOficer> oficerowie = wygeneruj_oficerow();
    zorvan::TPolaFormularza pola;
    std::size_t wiersze = 0;
    for (auto _ : stan) {
        for (const zorvan::testy::TOficer& o : oficerowie) {
            for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
                zorvan::pole_wejsciowe(pola, i) = zorvan::pole_wejsciowe(o, i);
            zorvan::wykonaj_obliczenia(pola, PRZECINEK_NBSP);
            benchmark::DoNotOptimize(pola.nowy[19].data());
        }
        wiersze += oficerowie.size();
    }
    stan.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_WsadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WsadCsvZDecyzja)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamoObliczenie)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
