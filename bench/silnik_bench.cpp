// The calculation engine against its floor: one press of START, from sixteen input texts to
// forty-seven result texts, compared with the sixteen readings and forty-seven formattings that
// no implementation can avoid.
#include "../tests/wspolne/formaty_liczb.h"
#include "../tests/wspolne/kwota_w_kazdym_polu.h"
#include "../tests/wspolne/wypelnij_pola.h"
#include "zorvan/raport.h"
#include "zorvan/wnetrze/kroki.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace zorvan;

using testy::PRZECINEK_WASKA_NBSP;

// Every one of the 47 fields shows an amount.
TPolaFormularza pelne_wyniki() {
    return testy::wypelnij(testy::KAZDY_KROK_WZORU);
}

// Today's result withheld; projections only.
TPolaFormularza tylko_prognozy() {
    return testy::wypelnij(
        {{"dochod_brutto", "3600"}, {"lata_policja", "12"}, {"lata_wiek", "35"}});
}

// The age check fails: five warning texts.
TPolaFormularza nieudana_kontrola() {
    return testy::wypelnij({{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "0"}});
}

void silnik(benchmark::State& stan, TPolaFormularza (*przyklad)(),
            TPrzepisyPodatkowe przepisy = TPrzepisyPodatkowe::rok_2009) {
    TPolaFormularza pola = przyklad();
    for (auto _ : stan) {
        wykonaj_obliczenia(pola, PRZECINEK_WASKA_NBSP, przepisy);
        benchmark::DoNotOptimize(pola);
    }
}
BENCHMARK_CAPTURE(silnik, pelne_wyniki, pelne_wyniki);
BENCHMARK_CAPTURE(silnik, tylko_prognozy, tylko_prognozy);
BENCHMARK_CAPTURE(silnik, nieudana_kontrola, nieudana_kontrola);
// The same presses under 2026's tax rules: a rounded taxable base and a two-bracket scale.
BENCHMARK_CAPTURE(silnik, pelne_wyniki_2026, pelne_wyniki, TPrzepisyPodatkowe::rok_2026);
BENCHMARK_CAPTURE(silnik, tylko_prognozy_2026, tylko_prognozy, TPrzepisyPodatkowe::rok_2026);

// The floor for the full-results officer: the same 16 readings and the same 47 writings of the
// values it shows, with no checks and no formula.
void podloga(benchmark::State& stan) {
    TPolaFormularza pola = pelne_wyniki();
    const TLiczbyFormularza dane = *sprawdz_dane(pola, PRZECINEK_WASKA_NBSP);
    const TWynikWariantu dzis = oblicz_wariant(dane, TSystem::stary, 0, dane.lata_wiek);
    // Today's five amounts besides the net pension, then every system's 21 net pensions.
    std::vector<float> wartosci = {dzis.podstawa, dzis.wysluga, dzis.emerytura_brutto,
                                   dzis.kasa_chorych, dzis.podatek_dochodowy};
    for (const TSystem system : SYSTEMY)
        for (int k = 0; k <= LATA_PROGNOZY; ++k)
            wartosci.push_back(oblicz_wariant(dane, system, k, dane.lata_wiek).netto);
    std::vector<std::string*> wejscia, wyniki;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        wejscia.push_back(&pole_wejsciowe(pola, i));
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        wyniki.push_back(&pole_wynikowe(pola, i));
    for (auto _ : stan) {
        float suma = 0;
        for (const std::string* tekst : wejscia)
            suma += odczytaj_liczbe(*tekst, PRZECINEK_WASKA_NBSP);
        benchmark::DoNotOptimize(suma);
        for (std::size_t i = 0; i < wyniki.size(); ++i)
            wpisz_liczbe(*wyniki[i], wartosci[i], PRZECINEK_WASKA_NBSP);
        benchmark::DoNotOptimize(pola);
    }
}
BENCHMARK(podloga);

// What asking for the explanation costs on top of a run: the report (which runs the calculation
// again, then breaks down today's scenario of both systems), and a breakdown alone.
void raport(benchmark::State& stan) {
    const TPolaFormularza pola = pelne_wyniki();
    for (auto _ : stan)
        benchmark::DoNotOptimize(zbuduj_raport(pola, PRZECINEK_WASKA_NBSP, {2026, 12, 16}));
}
BENCHMARK(raport);

void rozbicie(benchmark::State& stan) {
    TPolaFormularza pola = pelne_wyniki();
    const TLiczbyFormularza dane = *sprawdz_dane(pola, PRZECINEK_WASKA_NBSP);
    for (auto _ : stan)
        benchmark::DoNotOptimize(rozbij_wariant(dane, TSystem::stary, 0, dane.lata_wiek));
}
BENCHMARK(rozbicie);

void str_to_float(benchmark::State& stan) {
    const std::vector<std::string> teksty = {"4000", "5200,50", "28",    "0",         "11",
                                             "-6",   "3,75",    "17760", "999,99999", "1E3"};
    std::size_t i = 0;
    for (auto _ : stan) {
        benchmark::DoNotOptimize(StrToFloat(teksty[i], PRZECINEK_WASKA_NBSP));
        i = i + 1 == teksty.size() ? 0 : i + 1;
    }
}
BENCHMARK(str_to_float);

void float_to_str_f(benchmark::State& stan) {
    const std::vector<float> wartosci = {
        4333.33349609375f, 78.0f, 4647.5f, 418.274993896484375f, 430.0f, 3799.23f,
        2408.75f,          0.0f,  -2.0f,   123456.789f};
    std::size_t i = 0;
    for (auto _ : stan) {
        benchmark::DoNotOptimize(
            FloatToStrF(wartosci[i], TFloatFormat::ffNumber, 7, 2, PRZECINEK_WASKA_NBSP));
        i = i + 1 == wartosci.size() ? 0 : i + 1;
    }
}
BENCHMARK(float_to_str_f);

} // namespace

BENCHMARK_MAIN();
