#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cstdint>
#include <stdexcept>

namespace zorvan {

namespace {

// Both roundings go through a signed 64-bit integer, so the nearest integer must lie in
// [-2^63, 2^63 - 1]; NaN fails the comparisons as well.
constexpr double DWA_DO_63 = 9223372036854775808.0;
constexpr double DWA_DO_52 = 4503599627370496.0;

// True when x is at least 2^52 in magnitude (or NaN), and so already a whole number; throws
// when it is beyond the integer's range.
bool juz_calkowita(double x) {
    if (x > -DWA_DO_52 && x < DWA_DO_52)
        return false;
    if (!(x >= -DWA_DO_63 && x < DWA_DO_63))
        throw EInvalidOp();
    return true;
}

} // namespace

double RoundTo(double x, int cyfra) {
    if (cyfra != 0)
        throw std::invalid_argument("RoundTo: only 0 digits are supported");
    if (juz_calkowita(x))
        return x;
    // Below 2^52 in magnitude the floor fits an integer, and x - floor(x) is exact.
    std::int64_t calkowita = static_cast<std::int64_t>(x);
    if (static_cast<double>(calkowita) > x)
        --calkowita; // truncation went up for a negative fraction
    const double reszta = x - static_cast<double>(calkowita);
    if (reszta > 0.5 || (reszta == 0.5 && (calkowita & 1) != 0))
        ++calkowita;
    // Through the integer: -0.4 gives +0, not -0.
    return static_cast<double>(calkowita);
}

double zaokraglij_do_pelnych_zlotych(double x) {
    if (juz_calkowita(x))
        return x;
    // Truncation towards zero leaves the fraction with x's sign, exactly.
    std::int64_t calkowita = static_cast<std::int64_t>(x);
    const double reszta = x - static_cast<double>(calkowita);
    if (reszta >= 0.5)
        ++calkowita;
    else if (reszta <= -0.5)
        --calkowita;
    return static_cast<double>(calkowita);
}

} // namespace zorvan
