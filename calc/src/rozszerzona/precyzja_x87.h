// The x87 unit's precision control for the length of a run. Linux, the BSDs and macOS start
// every program with it at 64 bits, which the extended steps need; Windows starts it at 53
// bits, where a few rows in a thousand come out a cent off. So on Windows, wherever the x87
// backend is used (MinGW), a run sets it to 64 bits and puts back what it found. Elsewhere this
// is an empty object, so Linux pays nothing for it; only a test defines
// ZORVAN_PRECYZJA_X87_ZAWSZE to run the guard on x86 Linux too (tests/calc).
#pragma once

#include "rozszerzona/rozszerzona.h"

#include <cstdint>

namespace zorvan::detail {

#if defined(ZORVAN_ROZSZERZONA_X87) && (defined(_WIN32) || defined(ZORVAN_PRECYZJA_X87_ZAWSZE))
class TPrecyzja64 {
public:
    TPrecyzja64() {
        __asm__ volatile("fnstcw %0" : "=m"(poprzednie_));
        // Bits 8 and 9 of the control word: 11 is the 64-bit significand.
        const std::uint16_t nowe = poprzednie_ | 0x0300u;
        __asm__ volatile("fldcw %0" : : "m"(nowe));
    }
    ~TPrecyzja64() { __asm__ volatile("fldcw %0" : : "m"(poprzednie_)); }
    TPrecyzja64(const TPrecyzja64&) = delete;
    TPrecyzja64& operator=(const TPrecyzja64&) = delete;

private:
    std::uint16_t poprzednie_ = 0;
};
#else
class TPrecyzja64 {
public:
    TPrecyzja64() {} // user-provided: a guard that does nothing is still a guard, not unused
    ~TPrecyzja64() {}
    TPrecyzja64(const TPrecyzja64&) = delete;
    TPrecyzja64& operator=(const TPrecyzja64&) = delete;
};
#endif

} // namespace zorvan::detail
