#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zorvan {

double RoundTo(double x, int cyfra) {
    if (cyfra != 0)
        throw std::invalid_argument("RoundTo: only 0 digits are supported");
    // The rounding goes through a signed 64-bit integer, so the nearest integer must lie in
    // [-2^63, 2^63 - 1]; NaN fails the comparisons as well.
    constexpr double DWA_DO_63 = 9223372036854775808.0;
    double calkowita = std::floor(x);
    const double reszta = x - calkowita; // exact for every double
    if (reszta > 0.5 || (reszta == 0.5 && std::fmod(calkowita, 2.0) != 0.0))
        calkowita += 1.0;
    if (!(calkowita >= -DWA_DO_63 && calkowita < DWA_DO_63))
        throw EInvalidOp();
    // Through the integer: -0.4 gives +0, not -0.
    return static_cast<double>(static_cast<std::int64_t>(calkowita));
}

} // namespace zorvan
