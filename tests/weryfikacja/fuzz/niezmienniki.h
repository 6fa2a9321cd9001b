// What every result text and every error of a run may be, for the fuzz targets. A violation
// aborts with the offending text, which libFuzzer reports as a crash.
#pragma once

#include "zorvan/separatory.h"

#include <string>
#include <string_view>

namespace zorvan::weryfikacja {

// A number exactly as FloatToStrF(ffNumber, 7, 2) writes it with these separators: the fixed
// form below 10 000 000 with grouping, two decimals and at most seven significant digits, no
// "-0,00"; or the general form d[,dddddd]E<exp> from 10 000 000 on, without trailing zeros.
bool tekst_liczby(std::string_view tekst, const TSeparatory& sep);

// Empty, "BRAK", a warning text of the checks, or a number as above.
bool dozwolony_wynik(std::string_view tekst, const TSeparatory& sep);

// One of the three messages a run can raise; a conversion error must quote one of `wejscia`.
bool dozwolony_komunikat(std::string_view komunikat, const std::string* wejscia, std::size_t ile);

// The separator settings a fuzz input selects with its first byte.
TSeparatory separatory_z_bajtu(unsigned char bajt);

[[noreturn]] void naruszenie(const char* co, std::string_view tekst);

} // namespace zorvan::weryfikacja
