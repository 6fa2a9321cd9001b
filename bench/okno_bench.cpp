// The window's START press against its floor: 47 plain text updates of the same result boxes
// with no calculation. Runs on Qt's offscreen platform.
#include "../tests/wspolne/formaty_liczb.h"
#include "../tests/wspolne/kwota_w_kazdym_polu.h"
#include "zorvan/okno/Program1.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using zorvan::testy::PRZECINEK_WASKA_NBSP;

// Two officers whose 47 results differ in every box, so each press rewrites all of them.
const std::array<std::vector<std::pair<const char*, const char*>>, 2> OFICEROWIE = {{
    {zorvan::testy::KWOTA_W_KAZDYM_POLU.begin(), zorvan::testy::KWOTA_W_KAZDYM_POLU.end()},
    {{"dochod_brutto", "4100"},
     {"podwyzka_brutto", "250"},
     {"procenty_zdrowie", "1"},
     {"lata_policja", "26"},
     {"miesiace_policja", "1"},
     {"lata_at", "1"},
     {"miesiace_at", "0"},
     {"lata_wiek", "44"}},
}};

void wpisz_oficera(TForm1& okno, std::size_t i) {
    for (const auto& [nazwa, tekst] : OFICEROWIE[i])
        okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa))->setText(QString::fromUtf8(tekst));
}

std::vector<QPlainTextEdit*> pola_wynikowe(TForm1& okno) {
    std::vector<QPlainTextEdit*> w;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i)
        w.push_back(okno.findChild<QPlainTextEdit*>(
            QString::fromLatin1(zorvan::NAZWY_POL_WYNIKOWYCH[i].data(),
                                static_cast<int>(zorvan::NAZWY_POL_WYNIKOWYCH[i].size()))));
    return w;
}

// A screen reader listening while it lives, as the platform announces one to a window already
// made. With one, each run with new inputs also builds the report for today's boxes' accessible
// descriptions, which a press without one leaves until the mouse rests on a box.
struct TCzytnikEkranu {
    explicit TCzytnikEkranu(bool slucha) : slucha_(slucha) { QAccessible::setActive(slucha_); }
    ~TCzytnikEkranu() { QAccessible::setActive(false); }
    bool slucha_;
};

// START with inputs that change every press: all 47 boxes get new texts.
void start_zmienione_dane(benchmark::State& stan, bool czytnik) {
    TForm1 okno;
    okno.ustaw_separatory(PRZECINEK_WASKA_NBSP);
    okno.show();
    const TCzytnikEkranu sluchajacy(czytnik);
    std::size_t i = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        wpisz_oficera(okno, i);
        i ^= 1;
        stan.ResumeTiming();
        okno.obliczeniaClick();
    }
}
BENCHMARK_CAPTURE(start_zmienione_dane, bez_czytnika, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start_zmienione_dane, z_czytnikiem, true)->Unit(benchmark::kMicrosecond);

// START again with the same inputs: every text is unchanged.
void start_te_same_dane(benchmark::State& stan, bool czytnik) {
    TForm1 okno;
    okno.ustaw_separatory(PRZECINEK_WASKA_NBSP);
    okno.show();
    const TCzytnikEkranu sluchajacy(czytnik);
    wpisz_oficera(okno, 0);
    okno.obliczeniaClick();
    for (auto _ : stan)
        okno.obliczeniaClick();
}
BENCHMARK_CAPTURE(start_te_same_dane, bez_czytnika, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start_te_same_dane, z_czytnikiem, true)->Unit(benchmark::kMicrosecond);

// The floor: the same 47 texts set straight into the same boxes, no calculation.
void podloga_47_tekstow(benchmark::State& stan) {
    TForm1 okno;
    okno.ustaw_separatory(PRZECINEK_WASKA_NBSP);
    okno.show();
    const std::vector<QPlainTextEdit*> pola = pola_wynikowe(okno);
    std::array<std::vector<QString>, 2> teksty;
    for (std::size_t o = 0; o < 2; ++o) {
        wpisz_oficera(okno, o);
        okno.obliczeniaClick();
        for (QPlainTextEdit* pole : pola)
            teksty[o].push_back(pole->toPlainText());
    }
    std::size_t i = 0;
    for (auto _ : stan) {
        for (std::size_t p = 0; p < pola.size(); ++p)
            pola[p]->setPlainText(teksty[i][p]);
        i ^= 1;
    }
}
BENCHMARK(podloga_47_tekstow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
