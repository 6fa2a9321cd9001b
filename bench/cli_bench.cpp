// Batch throughput of zorvan-calc's CSV mode: 100 000 generated officers, in memory, CSV in and
// CSV out, through the same code as the program (reader, one run per row, buffered writer).

#include "zorvan/cli/wsad_csv.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int LICZBA_WIERSZY = 100'000;

// Plausible officers: pay 2 500 to 12 000 with cents, a raise, 5 to 35 years of service with
// some special service, civilian work and school, and an age that passes the checks.
std::string wygeneruj_wiersze() {
    std::mt19937 los(20240601);
    auto calkowita = [&los](int od, int do_) {
        return std::uniform_int_distribution<int>(od, do_)(los);
    };
    std::string csv;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
        (csv += i ? ";" : "") += zorvan::NAZWY_POL_WEJSCIOWYCH[i];
    csv += "\r\n";
    for (int w = 0; w < LICZBA_WIERSZY; ++w) {
        const int lata = calkowita(5, 35);
        const int wiek = lata + calkowita(19, 30);
        const std::string pola[] = {
            std::to_string(calkowita(2500, 12000)) + "," + std::to_string(calkowita(10, 99)),
            std::to_string(calkowita(0, 4) * 250),
            std::to_string(calkowita(0, 3) * 5),
            std::to_string(lata),
            std::to_string(calkowita(0, 11)),
            std::to_string(calkowita(0, 8) == 0 ? calkowita(1, 10) : 0),
            std::to_string(calkowita(0, 11)),
            std::to_string(calkowita(0, 10) == 0 ? calkowita(1, 8) : 0),
            "0",
            std::to_string(calkowita(0, 6) == 0 ? calkowita(1, 5) : 0),
            "0",
            std::to_string(calkowita(0, 6)),
            std::to_string(calkowita(0, 11)),
            std::to_string(calkowita(0, 5)),
            std::to_string(calkowita(0, 11)),
            std::to_string(wiek),
        };
        for (std::size_t i = 0; i < std::size(pola); ++i)
            (csv += i ? ";" : "") += pola[i];
        csv += "\r\n";
    }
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

const zorvan::TSeparatory SEPARATORY{",", "\u00A0"};

void BM_WsadCsv(benchmark::State& stan) {
    std::string wejscie = wygeneruj_wiersze();
    std::size_t wiersze = 0;
    std::size_t bajty = 0;
    for (auto _ : stan) {
        std::FILE* we = fmemopen(wejscie.data(), wejscie.size(), "rb");
        std::FILE* wy = otworz_ujscie(bajty);
        if (we == nullptr || wy == nullptr)
            throw std::runtime_error("cannot open the in-memory streams");
        const auto wynik = zorvan::cli::oblicz_wsad_csv(we, wy, SEPARATORY, ";");
        std::fclose(we);
        std::fclose(wy);
        if (wynik.stan != zorvan::cli::TStanWsadu::bez_bledow || wynik.wiersze != LICZBA_WIERSZY) {
            stan.SkipWithError("the generated rows should all run without an error");
            break;
        }
        wiersze += wynik.wiersze;
    }
    stan.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
    stan.counters["out_bytes/row"] = static_cast<double>(bajty) / static_cast<double>(wiersze);
}

// The calculation alone on the same rows, already split into texts: what the batch costs
// beyond it is the command line's share.
void BM_SamoObliczenie(benchmark::State& stan) {
    const std::string csv = wygeneruj_wiersze();
    std::vector<std::array<std::string, zorvan::LICZBA_POL_WEJSCIOWYCH>> teksty;
    std::size_t poczatek = csv.find("\r\n") + 2;
    while (poczatek < csv.size()) {
        const std::size_t koniec = csv.find("\r\n", poczatek);
        auto& wiersz = teksty.emplace_back();
        std::size_t p = poczatek;
        for (std::size_t i = 0; i < wiersz.size(); ++i) {
            const std::size_t q = std::min(csv.find(';', p), koniec);
            wiersz[i] = csv.substr(p, q - p);
            p = q + 1;
        }
        poczatek = koniec + 2;
    }
    zorvan::TPolaFormularza pola;
    std::size_t wiersze = 0;
    for (auto _ : stan) {
        for (const auto& wiersz : teksty) {
            for (std::size_t i = 0; i < wiersz.size(); ++i)
                zorvan::pole_wejsciowe(pola, i) = wiersz[i];
            zorvan::wykonaj_obliczenia(pola, SEPARATORY);
            benchmark::DoNotOptimize(pola.nowy[19].data());
        }
        wiersze += teksty.size();
    }
    stan.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_WsadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamoObliczenie)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
