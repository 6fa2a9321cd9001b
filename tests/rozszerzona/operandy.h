// Operands for comparing the software extended arithmetic with the x87 unit: each draw picks
// one of the shapes where an implementation goes wrong, so one stream covers them all.
#pragma once

#include "losowe.h"
#include "rozszerzona/pola_rozszerzonej.h"

#include <cstdint>
#include <utility>

namespace zorvan::testy {

using detail::TPolaRozszerzonej;

enum class TDzialanie {
    dodawanie,
    odejmowanie,
    mnozenie,
    dzielenie,
    z_float,
    z_double,
    z_int64,
    na_float,
    na_double,
    na_int64,
    porownanie,
    potegi_dziesieciu,
    lancuchy_wzoru,
    tekst_dziesietny,
};

// A significand: random bits, a few bits only (exact results and ties), or next to a binade
// edge (all ones, a power of two, one unit off).
std::uint64_t znaczaca(TLosowe& los);

// A canonical extended value with the given biased exponent (0: subnormal or zero).
TPolaRozszerzonej wartosc(TLosowe& los, int wykladnik);

// Zeros, infinities, quiet and signalling NaNs.
TPolaRozszerzonej specjalna(TLosowe& los);

// Two operands for an arithmetic operation or a comparison.
std::pair<TPolaRozszerzonej, TPolaRozszerzonej> para(TDzialanie d, TLosowe& los);

// One operand to narrow to float (`bity_znaczacej` 23, exponent bias 127), double (52, 1023) or
// to round to an integer (bity_znaczacej 0): around that format's range, with ties.
TPolaRozszerzonej do_zawezenia(TLosowe& los, int bity_znaczacej, int obciazenie);

} // namespace zorvan::testy
