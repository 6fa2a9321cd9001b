// TRozszerzona: the extended format of the calculation's steps, a 64-bit significand rounded to
// nearest with ties to even. Where long double is the x87 80-bit format the x87 unit computes
// it; everywhere else, or with ZORVAN_ROZSZERZONA_PROGRAMOWA, integer arithmetic gives the same
// bits. Both have one interface: construction from float, double and integers (exact), the four
// operations, comparisons, narrowing to float and double and rounding to a 64-bit integer (ties
// to even), and the raw fields.
#pragma once

#include "rozszerzona/potega_dwojki.h"

#include <cfloat>

#if !defined(ZORVAN_ROZSZERZONA_PROGRAMOWA) && LDBL_MANT_DIG == 64 &&                              \
    (defined(__x86_64__) || defined(__i386__) || defined(_M_IX86))
#define ZORVAN_ROZSZERZONA_X87 1
#include "rozszerzona/rozszerzona_x87.h"
#else
#include "rozszerzona/rozszerzona_programowa.h"
#endif

namespace zorvan::detail {

#ifdef ZORVAN_ROZSZERZONA_X87
using TRozszerzona = TRozszerzonaX87;
#else
using TRozszerzona = TRozszerzonaProgramowa;
#endif

// One twelfth as the x87 unit holds it: 0xAAAAAAAAAAAAAAAB * 2^-67, which lies above 1/12 (the
// dropped bits 1010... round up). Multiplying by it stands for every division by 12.
inline constexpr TRozszerzona JEDNA_DWUNASTA =
    razy_potega_dwojki<TRozszerzona>(0xAAAAAAAAAAAAAAABu, -67);

} // namespace zorvan::detail
