// The extended type in integer arithmetic, for machines whose long double is not the x87 format
// (aarch64 and WebAssembly have binary128, MSVC has binary64). Gives the x87 unit's bits for
// every operation the calculation uses; see pola_rozszerzonej.h for the rules.
#pragma once

#include "rozszerzona/bity.h"
#include "rozszerzona/pola_rozszerzonej.h"

#include <concepts>
#include <cstdint>

namespace zorvan::detail {

class TRozszerzonaProgramowa {
public:
    constexpr TRozszerzonaProgramowa() = default;
    constexpr explicit TRozszerzonaProgramowa(float f)
        : p_(TFormatPojedynczy::rozszerz(przepisz_bity<std::uint32_t>(f))) {}
    constexpr explicit TRozszerzonaProgramowa(double d)
        : p_(TFormatPodwojny::rozszerz(przepisz_bity<std::uint64_t>(d))) {}
    template <std::integral I>
    constexpr explicit TRozszerzonaProgramowa(I i)
        : p_(z_calkowitej(i < 0, i < 0 ? 0 - static_cast<std::uint64_t>(i)
                                       : static_cast<std::uint64_t>(i))) {}

    static constexpr TRozszerzonaProgramowa z_pol(TPolaRozszerzonej p) {
        TRozszerzonaProgramowa r;
        r.p_ = p;
        return r;
    }
    constexpr TPolaRozszerzonej pola() const { return p_; }

    constexpr float na_float() const { return przepisz_bity<float>(TFormatPojedynczy::zawez(p_)); }
    constexpr double na_double() const { return przepisz_bity<double>(TFormatPodwojny::zawez(p_)); }
    // Nearest integer, ties to even; -2^63 when that is out of range or the value is not finite.
    constexpr std::int64_t zaokraglij_do_int64() const { return zaokraglij_do_calkowitej(p_); }

    constexpr bool jest_nan() const { return detail::jest_nan(p_); }
    constexpr bool jest_nieskonczona() const { return detail::jest_nieskonczona(p_); }
    constexpr bool ujemna() const { return p_.ujemna; }

    friend constexpr TRozszerzonaProgramowa operator+(TRozszerzonaProgramowa a,
                                                      TRozszerzonaProgramowa b) {
        return z_pol(dodaj(a.p_, b.p_));
    }
    friend constexpr TRozszerzonaProgramowa operator-(TRozszerzonaProgramowa a,
                                                      TRozszerzonaProgramowa b) {
        return z_pol(dodaj(a.p_, przeciwna(b.p_)));
    }
    friend constexpr TRozszerzonaProgramowa operator*(TRozszerzonaProgramowa a,
                                                      TRozszerzonaProgramowa b) {
        return z_pol(pomnoz(a.p_, b.p_));
    }
    friend constexpr TRozszerzonaProgramowa operator/(TRozszerzonaProgramowa a,
                                                      TRozszerzonaProgramowa b) {
        return z_pol(podziel(a.p_, b.p_));
    }
    friend constexpr TRozszerzonaProgramowa operator-(TRozszerzonaProgramowa a) {
        return z_pol(przeciwna(a.p_));
    }

    // NaN compares unequal to everything and is neither less nor greater.
    friend constexpr bool operator==(TRozszerzonaProgramowa a, TRozszerzonaProgramowa b) {
        return !a.jest_nan() && !b.jest_nan() && porownaj(a.p_, b.p_) == 0;
    }
    friend constexpr bool operator<(TRozszerzonaProgramowa a, TRozszerzonaProgramowa b) {
        return !a.jest_nan() && !b.jest_nan() && porownaj(a.p_, b.p_) < 0;
    }
    friend constexpr bool operator>(TRozszerzonaProgramowa a, TRozszerzonaProgramowa b) {
        return b < a;
    }
    friend constexpr bool operator<=(TRozszerzonaProgramowa a, TRozszerzonaProgramowa b) {
        return !a.jest_nan() && !b.jest_nan() && porownaj(a.p_, b.p_) <= 0;
    }
    friend constexpr bool operator>=(TRozszerzonaProgramowa a, TRozszerzonaProgramowa b) {
        return b <= a;
    }

private:
    TPolaRozszerzonej p_;
};

} // namespace zorvan::detail
