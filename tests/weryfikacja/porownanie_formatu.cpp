/*
 * Formats bit patterns with both FloatToStrF and the integer reference and gathers the
 * differences. The range and list versions feed one pattern at a time into the same comparison
 * step. The parallel version runs the range version on blocks, each filling a result of its own,
 * and w_watkach joins these through dolacz.
 */
#include "porownanie_formatu.h"

#include "podzial_na_watki.h"
#include "wzorcowy_format.h"
#include "zorvan/liczby.h"

#include <algorithm>
#include <bit>

namespace zorvan::weryfikacja {

namespace {

void porownaj_jeden(std::uint32_t bity, const TSeparatory& sep, TWynikPorownaniaFormatu& wynik) {
    if (nie_liczba(bity))
        return;
    ++wynik.sprawdzone;
    // The widening to long double below is exact, so FloatToStrF gets precisely the value that the
    // reference takes from the bits.
    const float f = std::bit_cast<float>(bity);
    std::string faktyczny =
        FloatToStrF(static_cast<long double>(f), TFloatFormat::ffNumber, 7, 2, sep);
    std::string wzorzec = wzorcowy_format(bity, sep);
    if (faktyczny == wzorzec)
        return;
    ++wynik.niezgodne;
    if (wynik.pierwsze.size() < ZAPAMIETANE_NIEZGODNOSCI)
        wynik.pierwsze.push_back({bity, std::move(wzorzec), std::move(faktyczny)});
}

} // namespace

void TWynikPorownaniaFormatu::dolacz(TWynikPorownaniaFormatu inny) {
    sprawdzone += inny.sprawdzone;
    niezgodne += inny.niezgodne;
    for (auto& n : inny.pierwsze)
        pierwsze.push_back(std::move(n));
    // Parts filled in ascending order hold their own lowest mismatches, so sorting and cutting the
    // joined list gives the lowest ones overall.
    std::sort(pierwsze.begin(), pierwsze.end(),
              [](const auto& a, const auto& b) { return a.bity < b.bity; });
    if (pierwsze.size() > ZAPAMIETANE_NIEZGODNOSCI)
        pierwsze.resize(ZAPAMIETANE_NIEZGODNOSCI);
}

TWynikPorownaniaFormatu porownaj_format(std::uint64_t od, std::uint64_t do_, std::uint64_t krok,
                                        const TSeparatory& sep) {
    TWynikPorownaniaFormatu wynik;
    // b has 64 bits so that do_ can be 2^32: after 0xFFFFFFFF it reaches the end, where a 32-bit
    // counter would wrap to 0 and never stop. krok must be above 0.
    for (std::uint64_t b = od; b < do_; b += krok)
        porownaj_jeden(static_cast<std::uint32_t>(b), sep, wynik);
    return wynik;
}

TWynikPorownaniaFormatu porownaj_format(const std::vector<std::uint32_t>& wzorce,
                                        const TSeparatory& sep) {
    TWynikPorownaniaFormatu wynik;
    for (const std::uint32_t b : wzorce)
        porownaj_jeden(b, sep, wynik);
    return wynik;
}

TWynikPorownaniaFormatu porownaj_format_rownolegle(std::uint64_t do_, const TSeparatory& sep,
                                                   unsigned watki) {
    // Blocks of 2^20 patterns, so that fast (tiny) and slow (large) values are shared evenly.
    return w_watkach<TWynikPorownaniaFormatu>(do_, std::uint64_t{1} << 20, watki,
                                              [&](std::uint64_t od, std::uint64_t do_bloku) {
                                                  return porownaj_format(od, do_bloku, 1, sep);
                                              });
}

} // namespace zorvan::weryfikacja
