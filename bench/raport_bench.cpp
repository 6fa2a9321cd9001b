// The printed report written as a PDF, as Ctrl+S writes it: the longest kind of report, every
// service period at once under both systems, from its built model to the flushed file. The
// user waits for it after the save dialog closes, so it has a budget of 150 ms.
#include "../tests/wspolne/formaty_liczb.h"
#include "../tests/wspolne/wypelnij_pola.h"
#include "najdluzszy_raport.h"
#include "zorvan/raport.h"
#include "zorvan/raport_qt/zapisz_raport.h"

#include <QGuiApplication>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace {

using zorvan::testy::PRZECINEK_WASKA_NBSP;

zorvan::TRaport najdluzszy_raport() {
    const std::optional<zorvan::TRaport> raport =
        zorvan::zbuduj_raport(zorvan::testy::wypelnij(zorvan::testy::WSZYSTKO_NARAZ),
                              PRZECINEK_WASKA_NBSP, {2026, 12, 16});
    if (!raport)
        std::abort(); // these inputs pass every check
    return *raport;
}

void zapis_pdf(benchmark::State& stan) {
    const zorvan::TRaport raport = najdluzszy_raport();
    QTemporaryFile plik;
    if (!plik.open()) {
        stan.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : stan) {
        stan.PauseTiming();
        plik.resize(0);
        plik.seek(0);
        stan.ResumeTiming();
        if (!zorvan::zapisz_raport_pdf(raport, PRZECINEK_WASKA_NBSP, plik) || !plik.flush()) {
            stan.SkipWithError("the PDF was not written");
            return;
        }
    }
}
BENCHMARK(zapis_pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
