/*
 * Reads generated texts with both the real parser and the exact reference, and sorts the
 * disagreements by kind. A text is rebuilt from its index, so blocks of indices can be compared
 * independently, each into its own result. The parallel version has w_watkach merge those results,
 * adding up the counters and keeping a short list of examples.
 */
#include "porownanie_liczb.h"

#include "korpus_liczb.h"
#include "podzial_na_watki.h"

#include <algorithm>

namespace zorvan::weryfikacja {

namespace {

constexpr std::size_t ZAPAMIETANE = 10;

} // namespace

void TWynikPorownaniaOdczytu::dolacz(TWynikPorownaniaOdczytu inny) {
    sprawdzone += inny.sprawdzone;
    liczby += inny.liczby;
    przepelnienia += inny.przepelnienia;
    odrzucone += inny.odrzucone;
    dlugie += inny.dlugie;
    rozne_przyjecie += inny.rozne_przyjecie;
    rozne_krotkie += inny.rozne_krotkie;
    rozne_dlugie += inny.rozne_dlugie;
    for (auto& n : inny.pierwsze)
        pierwsze.push_back(std::move(n));
    // Sorting before the cut keeps the lowest indices, whatever order the parts are merged in.
    std::sort(pierwsze.begin(), pierwsze.end(),
              [](const auto& a, const auto& b) { return a.indeks < b.indeks; });
    if (pierwsze.size() > ZAPAMIETANE)
        pierwsze.resize(ZAPAMIETANE);
}

TWynikPorownaniaOdczytu porownaj_odczyt(std::uint64_t od, std::uint64_t do_,
                                        const TSeparatory& sep) {
    TWynikPorownaniaOdczytu w;
    for (std::uint64_t i = od; i < do_; ++i) {
        std::string tekst = tekst_z_korpusu(i, sep);
        const TOdczyt wzorzec = wzorcowy_odczyt(tekst, sep);
        const TOdczyt faktyczny = faktyczny_odczyt(tekst, sep);
        // Taken here because tekst may be moved into a mismatch record below.
        const bool dlugi = liczba_cyfr(tekst) > 19;
        ++w.sprawdzone;
        w.dlugie += dlugi ? 1 : 0;
        // The reference alone decides the class, so liczby, przepelnienia and odrzucone add up to
        // sprawdzone, while dlugie cuts across them.
        switch (wzorzec.rodzaj) {
        case TRodzajOdczytu::liczba:
            ++w.liczby;
            break;
        case TRodzajOdczytu::przepelnienie:
            ++w.przepelnienia;
            break;
        case TRodzajOdczytu::nie_liczba:
            ++w.odrzucone;
            break;
        }
        if (wzorzec == faktyczny)
            continue;
        // True when exactly one side rejects the text. An overflow counts as accepted, so overflow
        // against a float for a 12-digit text goes to rozne_krotkie.
        if ((wzorzec.rodzaj == TRodzajOdczytu::nie_liczba) !=
            (faktyczny.rodzaj == TRodzajOdczytu::nie_liczba))
            ++w.rozne_przyjecie;
        else if (dlugi)
            ++w.rozne_dlugie;
        else
            ++w.rozne_krotkie;
        if (w.pierwsze.size() < ZAPAMIETANE)
            w.pierwsze.push_back({i, std::move(tekst), wzorzec, faktyczny});
    }
    return w;
}

TWynikPorownaniaOdczytu porownaj_odczyt_rownolegle(std::uint64_t ile, const TSeparatory& sep,
                                                   unsigned watki) {
    // 5 000 000 texts make 77 blocks of up to 65536, the last with 19264. sep can be captured by
    // reference because w_watkach joins its threads before it returns.
    return w_watkach<TWynikPorownaniaOdczytu>(ile, 1 << 16, watki,
                                              [&](std::uint64_t od, std::uint64_t do_bloku) {
                                                  return porownaj_odczyt(od, do_bloku, sep);
                                              });
}

} // namespace zorvan::weryfikacja
