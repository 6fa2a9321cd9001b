// The formatting of a field's number into a buffer of the caller, so that `wpisz_liczbe` writes
// the field's text in place, without an intermediate string.
#pragma once

#include "zorvan/separatory.h"

#include <cstddef>

namespace zorvan {

// Room for any text FloatToStrF writes: up to 18 digits, their separators and the exponent.
inline constexpr std::size_t DLUGOSC_BUFORA_LICZBY = 128;

// Writes FloatToStrF(wartosc, ffNumber, 7, 2, sep) into `bufor`, which has room for
// DLUGOSC_BUFORA_LICZBY bytes (all of which the formatting may use), and returns its length.
std::size_t formatuj_liczbe_pola(float wartosc, const TSeparatory& sep, char* bufor);

} // namespace zorvan
