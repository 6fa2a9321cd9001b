// The extended format in integer arithmetic: a sign, a 15-bit exponent biased by 16383 and a
// 64-bit significand with its integer bit written out, as the x87 unit stores it. Every
// operation here gives the bits the x87 unit gives with its precision set to 64 bits and
// rounding to nearest, ties to even: results below the normal range become subnormal (rounded
// once, on their own grid), results beyond it become infinite, invalid operations give NaN.
#pragma once

#include "rozszerzona/slowo128.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace zorvan::detail {

struct TPolaRozszerzonej {
    bool ujemna = false;
    std::uint16_t wykladnik = 0; // biased; 0: zero or subnormal, 0x7FFF: infinity or NaN
    std::uint64_t znaczaca = 0;  // bit 63 is the integer bit, set exactly for normal numbers

    friend constexpr bool operator==(const TPolaRozszerzonej&, const TPolaRozszerzonej&) = default;
};

inline constexpr int OBCIAZENIE_WYKLADNIKA = 16383;
inline constexpr std::uint16_t WYKLADNIK_SPECJALNY = 0x7FFF;
inline constexpr std::uint64_t BIT_CALKOWITY = std::uint64_t{1} << 63;

constexpr bool jest_nan(TPolaRozszerzonej a) {
    return a.wykladnik == WYKLADNIK_SPECJALNY && (a.znaczaca << 1) != 0;
}
constexpr bool jest_nieskonczona(TPolaRozszerzonej a) {
    return a.wykladnik == WYKLADNIK_SPECJALNY && (a.znaczaca << 1) == 0;
}
constexpr bool jest_zerem(TPolaRozszerzonej a) {
    return a.wykladnik == 0 && a.znaczaca == 0;
}
constexpr TPolaRozszerzonej zero(bool ujemna) {
    return {ujemna, 0, 0};
}
constexpr TPolaRozszerzonej nieskonczonosc(bool ujemna) {
    return {ujemna, WYKLADNIK_SPECJALNY, BIT_CALKOWITY};
}
// What an invalid operation gives on the x87 unit: the negative quiet NaN called indefinite.
inline constexpr TPolaRozszerzonej NAN_NIEOKRESLONY{true, WYKLADNIK_SPECJALNY, 0xC000000000000000u};
// A NaN operand comes out quiet.
constexpr TPolaRozszerzonej wycisz(TPolaRozszerzonej a) {
    a.znaczaca |= std::uint64_t{1} << 62;
    return a;
}

// An operation on a NaN gives that NaN, quiet (the first, when both are).
constexpr TPolaRozszerzonej nan_operandu(TPolaRozszerzonej a, TPolaRozszerzonej b) {
    return wycisz(jest_nan(a) ? a : b);
}

// A finite non-zero value as a significand with bit 63 set times 2^(wykladnik - 63).
struct TZnormalizowana {
    std::uint64_t znaczaca;
    std::int32_t wykladnik;
};
constexpr TZnormalizowana znormalizuj(TPolaRozszerzonej a) {
    if (a.wykladnik != 0)
        return {a.znaczaca, a.wykladnik - OBCIAZENIE_WYKLADNIKA};
    const int przesuniecie = std::countl_zero(a.znaczaca);
    return {a.znaczaca << przesuniecie, 1 - OBCIAZENIE_WYKLADNIKA - przesuniecie};
}

// The value (s.wysokie + s.niskie / 2^64) * 2^(wykladnik - 63), s not zero, rounded to the
// format once: to 64 bits, or to the subnormal grid below the normal range. The lowest bit of
// s.niskie may carry a sticky bit.
constexpr TPolaRozszerzonej zaokraglij(bool ujemna, std::int32_t wykladnik, TSlowo128 s) {
    const int przesuniecie = zera_wiodace(s);
    s = w_lewo(s, przesuniecie);
    std::int32_t obciazony = wykladnik - przesuniecie + OBCIAZENIE_WYKLADNIKA;
    if (obciazony >= WYKLADNIK_SPECJALNY)
        return nieskonczonosc(ujemna);
    if (obciazony <= 0) {
        s = w_prawo_z_lepkim(s, 1 - obciazony);
        obciazony = 0;
    }
    std::uint64_t m = s.wysokie;
    const bool polowa = (s.niskie >> 63) != 0;
    const bool reszta = (s.niskie << 1) != 0;
    if (polowa && (reszta || (m & 1) != 0)) {
        ++m;
        if (m == 0) { // carried out of 64 bits: the next binade
            m = BIT_CALKOWITY;
            ++obciazony;
        } else if (obciazony == 0 && m == BIT_CALKOWITY) { // subnormal rounded up to normal
            obciazony = 1;
        }
    }
    if (obciazony >= WYKLADNIK_SPECJALNY)
        return nieskonczonosc(ujemna);
    return {ujemna, static_cast<std::uint16_t>(obciazony), m};
}

constexpr TPolaRozszerzonej dodaj(TPolaRozszerzonej a, TPolaRozszerzonej b) {
    if (a.wykladnik == WYKLADNIK_SPECJALNY || b.wykladnik == WYKLADNIK_SPECJALNY) {
        if (jest_nan(a) || jest_nan(b))
            return nan_operandu(a, b);
        if (jest_nieskonczona(a) && jest_nieskonczona(b) && a.ujemna != b.ujemna)
            return NAN_NIEOKRESLONY;
        return jest_nieskonczona(a) ? a : b;
    }
    if (jest_zerem(b))
        return jest_zerem(a) ? zero(a.ujemna && b.ujemna) : a;
    if (jest_zerem(a))
        return b;

    TZnormalizowana x = znormalizuj(a);
    TZnormalizowana y = znormalizuj(b);
    bool ujemna = a.ujemna;
    if (y.wykladnik > x.wykladnik || (y.wykladnik == x.wykladnik && y.znaczaca > x.znaczaca)) {
        const TZnormalizowana t = x;
        x = y;
        y = t;
        ujemna = b.ujemna;
    }
    const TSlowo128 wieksza{x.znaczaca, 0};
    const TSlowo128 mniejsza = w_prawo_z_lepkim({y.znaczaca, 0}, x.wykladnik - y.wykladnik);
    if (a.ujemna == b.ujemna) {
        bool przeniesienie = false;
        TSlowo128 s = dodaj(wieksza, mniejsza, przeniesienie);
        std::int32_t wykladnik = x.wykladnik;
        if (przeniesienie) {
            s = w_prawo_z_lepkim(s, 1);
            s.wysokie |= BIT_CALKOWITY;
            ++wykladnik;
        }
        return zaokraglij(ujemna, wykladnik, s);
    }
    const TSlowo128 s = odejmij(wieksza, mniejsza);
    if (s.wysokie == 0 && s.niskie == 0)
        return zero(false); // x - x is +0 when rounding to nearest
    return zaokraglij(ujemna, x.wykladnik, s);
}

constexpr TPolaRozszerzonej przeciwna(TPolaRozszerzonej a) {
    a.ujemna = !a.ujemna;
    return a;
}

constexpr TPolaRozszerzonej pomnoz(TPolaRozszerzonej a, TPolaRozszerzonej b) {
    const bool ujemna = a.ujemna != b.ujemna;
    if (a.wykladnik == WYKLADNIK_SPECJALNY || b.wykladnik == WYKLADNIK_SPECJALNY) {
        if (jest_nan(a) || jest_nan(b))
            return nan_operandu(a, b);
        if (jest_zerem(a) || jest_zerem(b))
            return NAN_NIEOKRESLONY; // infinity times zero
        return nieskonczonosc(ujemna);
    }
    if (jest_zerem(a) || jest_zerem(b))
        return zero(ujemna);
    const TZnormalizowana x = znormalizuj(a);
    const TZnormalizowana y = znormalizuj(b);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    return zaokraglij(ujemna, x.wykladnik + y.wykladnik + 1, iloczyn_pelny(x.znaczaca, y.znaczaca));
}

constexpr TPolaRozszerzonej podziel(TPolaRozszerzonej a, TPolaRozszerzonej b) {
    const bool ujemna = a.ujemna != b.ujemna;
    if (a.wykladnik == WYKLADNIK_SPECJALNY || b.wykladnik == WYKLADNIK_SPECJALNY) {
        if (jest_nan(a) || jest_nan(b))
            return nan_operandu(a, b);
        if (jest_nieskonczona(a))
            return jest_nieskonczona(b) ? NAN_NIEOKRESLONY : nieskonczonosc(ujemna);
        return zero(ujemna); // finite divided by infinity
    }
    if (jest_zerem(b))
        return jest_zerem(a) ? NAN_NIEOKRESLONY : nieskonczonosc(ujemna);
    if (jest_zerem(a))
        return zero(ujemna);
    const TZnormalizowana x = znormalizuj(a);
    const TZnormalizowana y = znormalizuj(b);
    // x / y in (1/2, 2): the first quotient bit is whether x >= y; then 64 bits from the
    // remainder, then 64 more for rounding, the last remainder as the sticky bit.
    const bool jedynka = x.znaczaca >= y.znaczaca;
    std::uint64_t r = jedynka ? x.znaczaca - y.znaczaca : x.znaczaca;
    const std::uint64_t q1 = podziel_128_przez_64(r, 0, y.znaczaca, r);
    const std::uint64_t q2 = podziel_128_przez_64(r, 0, y.znaczaca, r);
    TSlowo128 s{q1, q2 | (r != 0 ? 1u : 0u)};
    std::int32_t wykladnik = x.wykladnik - y.wykladnik - 1;
    if (jedynka) {
        s = w_prawo_z_lepkim(s, 1);
        s.wysokie |= BIT_CALKOWITY;
        ++wykladnik;
    }
    return zaokraglij(ujemna, wykladnik, s);
}

// -1, 0 or 1; NaN is ordered with nothing and must be checked first.
constexpr int porownaj(TPolaRozszerzonej a, TPolaRozszerzonej b) {
    if (jest_zerem(a) && jest_zerem(b))
        return 0;
    if (a.ujemna != b.ujemna)
        return a.ujemna ? -1 : 1;
    // Within one sign, the exponent field and then the significand order the magnitudes.
    int wielkosc = 0;
    if (a.wykladnik != b.wykladnik)
        wielkosc = a.wykladnik < b.wykladnik ? -1 : 1;
    else if (a.znaczaca != b.znaczaca)
        wielkosc = a.znaczaca < b.znaczaca ? -1 : 1;
    return a.ujemna ? -wielkosc : wielkosc;
}

// An integer below 2^64 in magnitude, exactly.
constexpr TPolaRozszerzonej z_calkowitej(bool ujemna, std::uint64_t modul) {
    if (modul == 0)
        return zero(ujemna);
    const int przesuniecie = std::countl_zero(modul);
    return {ujemna, static_cast<std::uint16_t>(OBCIAZENIE_WYKLADNIKA + 63 - przesuniecie),
            modul << przesuniecie};
}

// A binary format of `bity_znaczacej` stored significand bits and `bity_wykladnika` exponent
// bits (float: 23 and 8, double: 52 and 11): its bit pattern, and the extended value of a pattern.
template <class TSlowo, int bity_znaczacej, int bity_wykladnika> struct TFormatIeee {
    static constexpr int OBCIAZENIE = (1 << (bity_wykladnika - 1)) - 1;
    static constexpr TSlowo MAX_WYKLADNIK = (TSlowo{1} << bity_wykladnika) - 1;
    static constexpr int BIT_ZNAKU = bity_znaczacej + bity_wykladnika;

    // Exact: both formats lie inside the extended range with fewer significand bits.
    static constexpr TPolaRozszerzonej rozszerz(TSlowo bity) {
        const bool ujemna = (bity >> BIT_ZNAKU) != 0;
        const TSlowo pole = (bity >> bity_znaczacej) & MAX_WYKLADNIK;
        const std::uint64_t ulamek = bity & ((TSlowo{1} << bity_znaczacej) - 1);
        if (pole == MAX_WYKLADNIK) {
            // An infinity, or a NaN, which comes out quiet with its payload.
            const std::uint64_t cichy = ulamek != 0 ? std::uint64_t{1} << 62 : 0;
            return {ujemna, WYKLADNIK_SPECJALNY,
                    BIT_CALKOWITY | cichy | (ulamek << (63 - bity_znaczacej))};
        }
        if (pole == 0) {
            if (ulamek == 0)
                return zero(ujemna);
            const int przesuniecie = std::countl_zero(ulamek);
            const int wykladnik = 1 - OBCIAZENIE - bity_znaczacej + 63 - przesuniecie;
            return {ujemna, static_cast<std::uint16_t>(wykladnik + OBCIAZENIE_WYKLADNIKA),
                    ulamek << przesuniecie};
        }
        return {
            ujemna,
            static_cast<std::uint16_t>(static_cast<int>(pole) - OBCIAZENIE + OBCIAZENIE_WYKLADNIKA),
            BIT_CALKOWITY | (ulamek << (63 - bity_znaczacej))};
    }

    // Rounded to nearest, ties to even; beyond the range infinite, below it subnormal or zero.
    static constexpr TSlowo zawez(TPolaRozszerzonej a) {
        const TSlowo znak = a.ujemna ? TSlowo{1} << BIT_ZNAKU : 0;
        if (a.wykladnik == WYKLADNIK_SPECJALNY) {
            const TSlowo ulamek = static_cast<TSlowo>((a.znaczaca << 1) >> (64 - bity_znaczacej));
            const TSlowo cichy = jest_nan(a) ? TSlowo{1} << (bity_znaczacej - 1) : 0;
            return znak | (MAX_WYKLADNIK << bity_znaczacej) | ulamek | cichy;
        }
        if (jest_zerem(a))
            return znak;
        const TZnormalizowana x = znormalizuj(a);
        if (x.wykladnik > OBCIAZENIE)
            return znak | (MAX_WYKLADNIK << bity_znaczacej);
        // Bits kept: the significand with its leading bit, or fewer on the subnormal grid.
        int odrzucane = 63 - bity_znaczacej;
        if (x.wykladnik < 1 - OBCIAZENIE)
            odrzucane += 1 - OBCIAZENIE - x.wykladnik;
        std::uint64_t zachowane = 0;
        if (odrzucane < 64) {
            zachowane = x.znaczaca >> odrzucane;
            const std::uint64_t polowa = std::uint64_t{1} << (odrzucane - 1);
            const std::uint64_t reszta = x.znaczaca & ((polowa << 1) - 1);
            if (reszta > polowa || (reszta == polowa && (zachowane & 1) != 0))
                ++zachowane;
        } else if (odrzucane == 64 && x.znaczaca > BIT_CALKOWITY) {
            zachowane = 1; // above half of the smallest subnormal
        }
        // The leading bit adds one to the exponent field, so a carry out of the significand
        // moves into the exponent, and a subnormal that rounds up becomes the smallest normal.
        if (x.wykladnik < 1 - OBCIAZENIE)
            return znak | static_cast<TSlowo>(zachowane);
        return znak | ((static_cast<TSlowo>(x.wykladnik + OBCIAZENIE - 1) << bity_znaczacej) +
                       static_cast<TSlowo>(zachowane));
    }
};

using TFormatPojedynczy = TFormatIeee<std::uint32_t, 23, 8>;
using TFormatPodwojny = TFormatIeee<std::uint64_t, 52, 11>;

// Rounded to an integer, ties to even, as the x87 unit stores a 64-bit integer: NaN, infinities
// and everything that rounds outside the signed 64-bit range give the integer -2^63.
constexpr std::int64_t zaokraglij_do_calkowitej(TPolaRozszerzonej a) {
    constexpr std::int64_t NIEOKRESLONA = std::numeric_limits<std::int64_t>::min();
    if (a.wykladnik == WYKLADNIK_SPECJALNY)
        return NIEOKRESLONA;
    if (jest_zerem(a))
        return 0;
    const TZnormalizowana x = znormalizuj(a);
    if (x.wykladnik >= 63)
        return NIEOKRESLONA; // -2^63 itself gives the same bits
    if (x.wykladnik < -1)
        return 0;                           // below one half
    const int odrzucane = 63 - x.wykladnik; // 1 to 64
    std::uint64_t zachowane = odrzucane == 64 ? 0 : x.znaczaca >> odrzucane;
    const std::uint64_t polowa = std::uint64_t{1} << (odrzucane - 1);
    const std::uint64_t reszta = odrzucane == 64 ? x.znaczaca : x.znaczaca & ((polowa << 1) - 1);
    if (reszta > polowa || (reszta == polowa && (zachowane & 1) != 0))
        ++zachowane;
    if (zachowane >= BIT_CALKOWITY)
        return NIEOKRESLONA;
    const auto modul = static_cast<std::int64_t>(zachowane);
    return a.ujemna ? -modul : modul;
}

} // namespace zorvan::detail
