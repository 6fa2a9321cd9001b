// Runs `porownaj(od, do_)` over a range in blocks handed out in turn to `watki` threads, and
// merges the results with their `dolacz`, in the order of the blocks. The long comparisons run
// in pieces: a range per run ("A..B" or "K/N" on the command line) and a progress line that
// says which part is done, so that a stopped run resumes from there.
#pragma once

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zorvan::weryfikacja {

// Bit patterns, corpus texts or samples od, od + 1, ..., do_ - 1.
struct TZakres {
    std::uint64_t od = 0;
    std::uint64_t do_ = 0;

    std::uint64_t ile() const { return do_ - od; }
};

namespace detail_podzialu {

inline bool liczba(std::string_view t, std::uint64_t& w) {
    int podstawa = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        t.remove_prefix(2);
        podstawa = 16;
    }
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), w, podstawa);
    return blad == std::errc() && koniec == t.data() + t.size() && !t.empty();
}

} // namespace detail_podzialu

// "A..B": A up to B, B excluded, each decimal or 0x-hexadecimal; "K/N": the K-th of N equal
// parts of [0, cale), K from 1 to N (the last takes what the division leaves). nullopt for any
// other text, an empty range or one that reaches beyond cale.
inline std::optional<TZakres> zakres_z_tekstu(std::string_view tekst, std::uint64_t cale) {
    using detail_podzialu::liczba;
    TZakres z;
    if (const auto kropki = tekst.find(".."); kropki != std::string_view::npos) {
        if (!liczba(tekst.substr(0, kropki), z.od) || !liczba(tekst.substr(kropki + 2), z.do_))
            return std::nullopt;
    } else if (const auto kreska = tekst.find('/'); kreska != std::string_view::npos) {
        std::uint64_t k = 0, n = 0;
        if (!liczba(tekst.substr(0, kreska), k) || !liczba(tekst.substr(kreska + 1), n) || k == 0 ||
            k > n || n > cale)
            return std::nullopt;
        const std::uint64_t czesc = cale / n;
        z.od = czesc * (k - 1);
        z.do_ = k == n ? cale : czesc * k;
    } else {
        return std::nullopt;
    }
    if (z.od >= z.do_ || z.do_ > cale)
        return std::nullopt;
    return z;
}

// The progress line of a long run: at most one every `co_ile`, and one when the range is done.
// It names the done part [od, koniec), the mismatches in it, the rate since the start, the time
// still needed at that rate, and the range that is left.
class TPostep {
public:
    TPostep(const char* co, TZakres zakres, bool szesnastkowo,
            std::chrono::seconds co_ile = std::chrono::seconds(60))
        : co_(co), zakres_(zakres), szesnastkowo_(szesnastkowo), co_ile_(co_ile),
          start_(std::chrono::steady_clock::now()), ostatni_(start_) {}

    void operator()(std::uint64_t koniec, std::uint64_t niezgodne) {
        const auto teraz = std::chrono::steady_clock::now();
        if (koniec < zakres_.do_ && teraz - ostatni_ < co_ile_)
            return;
        ostatni_ = teraz;
        const double s = std::chrono::duration<double>(teraz - start_).count();
        const double zrobione = static_cast<double>(koniec - zakres_.od);
        const double tempo = s > 0 ? zrobione / s : 0;
        const double zostalo = tempo > 0 ? static_cast<double>(zakres_.do_ - koniec) / tempo : 0;
        std::fprintf(stderr,
                     "progress: %s %s..%s done of %s..%s (%.1f %%), %" PRIu64
                     " mismatches, %.0f per s in %.0f s, about %.0f s left",
                     co_, tekst(zakres_.od).c_str(), tekst(koniec).c_str(),
                     tekst(zakres_.od).c_str(), tekst(zakres_.do_).c_str(),
                     100.0 * zrobione / static_cast<double>(zakres_.ile()), niezgodne, tempo, s,
                     zostalo);
        if (koniec < zakres_.do_)
            std::fprintf(stderr, "; resume with %s..%s", tekst(koniec).c_str(),
                         tekst(zakres_.do_).c_str());
        std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

private:
    std::string tekst(std::uint64_t x) const {
        char t[24];
        std::snprintf(t, sizeof t, szesnastkowo_ ? "0x%08" PRIX64 : "%" PRIu64, x);
        return t;
    }

    const char* co_;
    TZakres zakres_;
    bool szesnastkowo_;
    std::chrono::seconds co_ile_;
    std::chrono::steady_clock::time_point start_, ostatni_;
};

// `postep(koniec, wynik)` is called, one call at a time, whenever the done part [zakres.od,
// koniec) has grown, with the merged result of that part.
template <class Wynik, class Porownanie, class Postep>
Wynik w_watkach(TZakres zakres, std::uint64_t blok, unsigned watki, Porownanie porownaj,
                Postep postep) {
    std::atomic<std::uint64_t> nastepny{zakres.od};
    std::mutex zamek;
    std::map<std::uint64_t, std::pair<std::uint64_t, Wynik>> poza_kolejka; // od -> do_, result
    std::uint64_t koniec = zakres.od;
    Wynik wynik;
    const auto praca = [&] {
        for (;;) {
            const std::uint64_t od = nastepny.fetch_add(blok);
            if (od >= zakres.do_)
                return;
            const std::uint64_t do_bloku = std::min(od + blok, zakres.do_);
            Wynik czesc = porownaj(od, do_bloku);
            const std::lock_guard<std::mutex> blokada(zamek);
            poza_kolejka.emplace(od, std::pair<std::uint64_t, Wynik>(do_bloku, std::move(czesc)));
            const std::uint64_t przed = koniec;
            for (auto it = poza_kolejka.begin(); it != poza_kolejka.end() && it->first == koniec;
                 it = poza_kolejka.erase(it)) {
                koniec = it->second.first;
                wynik.dolacz(std::move(it->second.second));
            }
            if (koniec != przed)
                postep(koniec, static_cast<const Wynik&>(wynik));
        }
    };
    std::vector<std::thread> pula;
    for (unsigned t = 1; t < std::max(watki, 1u); ++t)
        pula.emplace_back(praca);
    praca();
    for (auto& w : pula)
        w.join();
    return wynik;
}

// [0, ile) without a progress line.
template <class Wynik, class Porownanie>
Wynik w_watkach(std::uint64_t ile, std::uint64_t blok, unsigned watki, Porownanie porownaj) {
    return w_watkach<Wynik>(TZakres{0, ile}, blok, watki, porownaj,
                            [](std::uint64_t, const Wynik&) {});
}

} // namespace zorvan::weryfikacja
