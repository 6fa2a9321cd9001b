// The extended type as the x87 unit's own long double: every operation is the compiler's, so
// the code is what it would be with long double written out. Only where long double is the
// 80-bit format (x86 and x86-64 with GCC, Clang or MinGW).
#pragma once

#include "rozszerzona/pola_rozszerzonej.h"

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>

// Wraps one long double so that values are built explicitly, combined at extended precision and
// narrowed to float or double only where a caller asks. z_pol and pola are the raw path: one
// builds a value from its significand, sign and exponent, the other takes it apart again.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the x87 backend needs long double in the 80-bit extended format");

namespace zorvan::detail {

class TRozszerzonaX87 {
public:
    constexpr TRozszerzonaX87() = default;
    constexpr explicit TRozszerzonaX87(float f) : v_(f) {}
    constexpr explicit TRozszerzonaX87(double d) : v_(d) {}
    // A 64-bit integer converts without rounding because the significand has 64 bits: 2^64 - 1
    // survives here but not in a double.
    template <std::integral I>
    constexpr explicit TRozszerzonaX87(I i) : v_(static_cast<long double>(i)) {}
    constexpr explicit TRozszerzonaX87(long double v) : v_(v) {}

    // The exponent must not exceed 0x7FFF, or it would spill into the sign bit. For -1 the
    // significand is 0x8000000000000000 and the exponent 0x3FFF, so the upper word becomes 0xBFFF.
    static constexpr TRozszerzonaX87 z_pol(TPolaRozszerzonej p) {
        // The in-memory layout: significand, then sign and exponent, then six unused bytes.
        struct TUklad {
            std::uint64_t znaczaca;
            std::uint16_t znak_i_wykladnik;
            std::uint16_t wolne1 = 0;
            std::uint32_t wolne2 = 0;
        };
        static_assert(sizeof(TUklad) == sizeof(long double));
        return TRozszerzonaX87(__builtin_bit_cast(
            long double,
            TUklad{p.znaczaca, static_cast<std::uint16_t>((p.ujemna ? 0x8000 : 0) | p.wykladnik)}));
    }
    TPolaRozszerzonej pola() const {
        unsigned char bajty[sizeof(long double)];
        std::memcpy(bajty, &v_, sizeof bajty);
        TPolaRozszerzonej p;
        std::memcpy(&p.znaczaca, bajty, 8);
        // Little-endian order: bytes 0xFF and 0xBF give 0xBFFF, that is, a set sign and exponent
        // 0x3FFF.
        const unsigned znak_i_wykladnik = bajty[8] | (bajty[9] << 8);
        p.ujemna = (znak_i_wykladnik & 0x8000) != 0;
        p.wykladnik = static_cast<std::uint16_t>(znak_i_wykladnik & 0x7FFF);
        return p;
    }
    constexpr long double surowa() const { return v_; }

    constexpr float na_float() const { return static_cast<float>(v_); }
    constexpr double na_double() const { return static_cast<double>(v_); }
    // Follows the current rounding mode, by default ties to even: 2.5 gives 2, 3.5 gives 4. NaN
    // and values outside int64 have no specified result.
    std::int64_t zaokraglij_do_int64() const { return std::llrint(v_); }

    bool jest_nan() const { return std::isnan(v_); }
    bool jest_nieskonczona() const { return std::isinf(v_); }
    bool ujemna() const { return std::signbit(v_); }

    friend constexpr TRozszerzonaX87 operator+(TRozszerzonaX87 a, TRozszerzonaX87 b) {
        return TRozszerzonaX87(a.v_ + b.v_);
    }
    friend constexpr TRozszerzonaX87 operator-(TRozszerzonaX87 a, TRozszerzonaX87 b) {
        return TRozszerzonaX87(a.v_ - b.v_);
    }
    friend constexpr TRozszerzonaX87 operator*(TRozszerzonaX87 a, TRozszerzonaX87 b) {
        return TRozszerzonaX87(a.v_ * b.v_);
    }
    friend constexpr TRozszerzonaX87 operator/(TRozszerzonaX87 a, TRozszerzonaX87 b) {
        return TRozszerzonaX87(a.v_ / b.v_);
    }
    // Flips the sign bit, so 0 becomes -0, where 0 - a would give +0.
    friend constexpr TRozszerzonaX87 operator-(TRozszerzonaX87 a) { return TRozszerzonaX87(-a.v_); }

    // With a NaN operand all five comparisons are false, so a <= b is not interchangeable with !(a
    // > b).
    friend constexpr bool operator==(TRozszerzonaX87 a, TRozszerzonaX87 b) { return a.v_ == b.v_; }
    friend constexpr bool operator<(TRozszerzonaX87 a, TRozszerzonaX87 b) { return a.v_ < b.v_; }
    friend constexpr bool operator>(TRozszerzonaX87 a, TRozszerzonaX87 b) { return a.v_ > b.v_; }
    friend constexpr bool operator<=(TRozszerzonaX87 a, TRozszerzonaX87 b) { return a.v_ <= b.v_; }
    friend constexpr bool operator>=(TRozszerzonaX87 a, TRozszerzonaX87 b) { return a.v_ >= b.v_; }

private:
    long double v_ = 0;
};

} // namespace zorvan::detail
