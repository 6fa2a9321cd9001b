// Runs `porownaj(od, do_)` over [0, ile) in blocks handed out in turn to `watki` threads, and
// merges the results with their `dolacz`.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace zorvan::weryfikacja {

template <class Wynik, class Porownanie>
Wynik w_watkach(std::uint64_t ile, std::uint64_t blok, unsigned watki, Porownanie porownaj) {
    std::atomic<std::uint64_t> nastepny{0};
    std::vector<Wynik> czesci(std::max(watki, 1u));
    std::vector<std::thread> pula;
    for (auto& czesc : czesci)
        pula.emplace_back([&] {
            for (;;) {
                const std::uint64_t od = nastepny.fetch_add(blok);
                if (od >= ile)
                    return;
                czesc.dolacz(porownaj(od, std::min(od + blok, ile)));
            }
        });
    for (auto& w : pula)
        w.join();
    Wynik wynik;
    for (auto& czesc : czesci)
        wynik.dolacz(std::move(czesc));
    return wynik;
}

} // namespace zorvan::weryfikacja
