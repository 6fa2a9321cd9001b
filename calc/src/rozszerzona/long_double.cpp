#include "rozszerzona/long_double.h"

#ifndef ZORVAN_ROZSZERZONA_X87

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorvan::detail {

TRozszerzona z_long_double(long double v) {
    const bool ujemna = std::signbit(v);
    if (std::isnan(v))
        return TRozszerzona::z_pol({ujemna, WYKLADNIK_SPECJALNY, 0xC000000000000000u});
    if (std::isinf(v))
        return TRozszerzona::z_pol(nieskonczonosc(ujemna));
    if (v == 0)
        return TRozszerzona::z_pol(zero(ujemna));
    // |v| = s * 2^(e - 64) with s in [2^63, 2^64): its integer part and 64 bits below it, the
    // rest as a sticky bit, rounded once.
    int e = 0;
    const long double s = std::ldexp(std::frexp(std::fabs(v), &e), 64);
    const auto wysokie = static_cast<std::uint64_t>(s);
    const long double ulamek = std::ldexp(s - static_cast<long double>(wysokie), 64);
    auto niskie = static_cast<std::uint64_t>(ulamek);
    if (ulamek != static_cast<long double>(niskie))
        niskie |= 1;
    return TRozszerzona::z_pol(zaokraglij(ujemna, e - 1, {wysokie, niskie}));
}

long double na_long_double(TRozszerzona v) {
    const TPolaRozszerzonej p = v.pola();
    long double modul;
    if (jest_nan(p))
        modul = std::numeric_limits<long double>::quiet_NaN();
    else if (jest_nieskonczona(p))
        modul = std::numeric_limits<long double>::infinity();
    else
        modul = std::ldexp(static_cast<long double>(p.znaczaca),
                           (p.wykladnik == 0 ? 1 : p.wykladnik) - OBCIAZENIE_WYKLADNIKA - 63);
    return p.ujemna ? -modul : modul;
}

} // namespace zorvan::detail

#endif
