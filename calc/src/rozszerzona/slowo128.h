// A 128-bit unsigned word for the software extended arithmetic: the full product of two 64-bit
// significands, a significand with 64 bits below it for rounding, a quotient with its remainder.
// Where the compiler has a 128-bit integer (GCC and Clang on 64-bit targets, and WebAssembly)
// that does the work; elsewhere (MSVC) the same operations run on two 64-bit halves.
#pragma once

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(ZORVAN_SLOWO128_BEZ_INT128)
#define ZORVAN_SLOWO128_INT128 1
#endif

namespace zorvan::detail {

struct TSlowo128 {
    std::uint64_t wysokie = 0;
    std::uint64_t niskie = 0;

    friend constexpr bool operator==(const TSlowo128&, const TSlowo128&) = default;
};

#ifdef ZORVAN_SLOWO128_INT128
__extension__ using TNatywne128 = unsigned __int128;

constexpr TNatywne128 natywne(TSlowo128 a) {
    return (static_cast<TNatywne128>(a.wysokie) << 64) | a.niskie;
}
constexpr TSlowo128 slowo(TNatywne128 a) {
    return {static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(a)};
}
#endif

// The full product of two 64-bit numbers.
constexpr TSlowo128 iloczyn_pelny(std::uint64_t a, std::uint64_t b) {
#ifdef ZORVAN_SLOWO128_INT128
    return slowo(static_cast<TNatywne128>(a) * b);
#else
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t srodek = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (srodek >> 32), (srodek << 32) | (p00 & 0xFFFFFFFFu)};
#endif
}

// a + b; `przeniesienie` is set when the sum needs a 129th bit (which is then dropped).
constexpr TSlowo128 dodaj(TSlowo128 a, TSlowo128 b, bool& przeniesienie) {
    const std::uint64_t niskie = a.niskie + b.niskie;
    const std::uint64_t c0 = niskie < a.niskie ? 1 : 0;
    const std::uint64_t wysokie = a.wysokie + b.wysokie + c0;
    przeniesienie = wysokie < a.wysokie || (c0 != 0 && wysokie == a.wysokie);
    return {wysokie, niskie};
}

// a - b for a >= b.
constexpr TSlowo128 odejmij(TSlowo128 a, TSlowo128 b) {
    const std::uint64_t pozyczka = a.niskie < b.niskie ? 1 : 0;
    return {a.wysokie - b.wysokie - pozyczka, a.niskie - b.niskie};
}

// Leading zero bits, 128 for zero.
constexpr int zera_wiodace(TSlowo128 a) {
    return a.wysokie != 0 ? std::countl_zero(a.wysokie) : 64 + std::countl_zero(a.niskie);
}

// a << n for 0 <= n < 128.
constexpr TSlowo128 w_lewo(TSlowo128 a, int n) {
    if (n == 0)
        return a;
    if (n >= 64)
        return {a.niskie << (n - 64), 0};
    return {(a.wysokie << n) | (a.niskie >> (64 - n)), a.niskie << n};
}

// a >> n, with every bit shifted out ORed into the lowest bit (the sticky bit), so that rounding
// afterwards still sees whether anything below was non-zero. Any n >= 0.
constexpr TSlowo128 w_prawo_z_lepkim(TSlowo128 a, int n) {
    if (n == 0)
        return a;
    if (n >= 128)
        return {0, (a.wysokie | a.niskie) != 0 ? 1u : 0u};
    if (n >= 64) {
        const int m = n - 64;
        const std::uint64_t utracone = m == 0 ? a.niskie : (a.niskie | (a.wysokie << (64 - m)));
        return {0, (m == 0 ? a.wysokie : a.wysokie >> m) | (utracone != 0 ? 1u : 0u)};
    }
    const bool utracone = (a.niskie << (64 - n)) != 0;
    return {a.wysokie >> n, ((a.niskie >> n) | (a.wysokie << (64 - n))) | (utracone ? 1u : 0u)};
}

// (r * 2^64 + niskie) / d and its remainder, for r < d: the quotient fits 64 bits.
constexpr std::uint64_t podziel_128_przez_64(std::uint64_t r, std::uint64_t niskie, std::uint64_t d,
                                             std::uint64_t& reszta) {
#ifdef ZORVAN_SLOWO128_INT128
    const TNatywne128 n = (static_cast<TNatywne128>(r) << 64) | niskie;
    reszta = static_cast<std::uint64_t>(n % d);
    return static_cast<std::uint64_t>(n / d);
#else
    // One quotient bit at a time; r stays below d throughout.
    std::uint64_t q = 0;
    for (int i = 63; i >= 0; --i) {
        const bool nadmiar = (r >> 63) != 0;
        r = (r << 1) | ((niskie >> i) & 1);
        q <<= 1;
        if (nadmiar || r >= d) {
            r -= d;
            q |= 1;
        }
    }
    reszta = r;
    return q;
#endif
}

} // namespace zorvan::detail
