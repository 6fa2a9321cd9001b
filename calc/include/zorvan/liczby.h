// Number services: reading a text as a number, formatting a number as text, rounding the tax.
//
// The shown cents depend on these rules to the last character, so they are written out here
// with examples (decimal comma, blank as thousands separator unless said otherwise), which
// tests/calc/przyklady_naglowkow_test.cpp checks as they stand.
//
// StrToFloat(text) -> extended value, or EConvertError. The accepted text, scanned from the left:
//   blanks (only ' ')  sign?  digits*  (decimal-separator digits*)?  exponent?  blanks (' ')
// with at least one digit or the separator before the exponent; the exponent is "E" or "e", an
// optional sign and digits, taken only while its value is below 500; nothing may be left over.
//   "1234,56" -> 1234.56     " 12 " -> 12       "+5" -> 5         "-0" -> -0
//   ","  -> 0                ",5" -> 0.5        "5," -> 5         "2,5e-1" -> 0.25
//   "1E" -> 1                "1E-" -> 1         "1E500" -> 1e500 (too large only for single)
//   "1.5", "1 234", "12zł", "- 5", "\t5", "--5", "", " ", "E5", "1E5000"  -> EConvertError
// The value is correctly rounded to extended precision (64-bit significand), ties to even.
// The message quotes the whole text: "'1.5' is not a valid floating point value".
//
// FloatToStrF(v, ffNumber, 7, 2): half away from zero at the second decimal or at the seventh
// significant digit, whichever lies further left; grouping in the integer part; from 10 000 000
// on the general form. Zero, and anything that rounds to zero, is "0,00" without a sign.
//   0, -0 -> "0,00"          0.125 -> "0,13"          1.005f -> "1,00"      -0.005f -> "0,00"
//   -1.95 -> "-1,95"         1000 -> "1 000,00"       32500 -> "32 500,00"
//   123456.789f -> "123 456,80"     1234567.891f -> "1 234 568,00"
//   12345678 -> "1,234568E7"        20000000 -> "2E7"
//
// RoundTo(x, 0): nearest integer, halves to even, through a signed 64-bit integer.
//   122.5 -> 122   123.5 -> 124   -2.5 -> -2   -1.95 -> -2   -0.4 -> +0   1e19 -> EInvalidOp
//
// zaokraglij_do_pelnych_zlotych(x): nearest integer, halves away from zero (the tax ordinance's
// rounding of tax bases and amounts: 50 groszy and more go up), over the same range as RoundTo.
//   122.5 -> 123   123.49 -> 123   -2.5 -> -3   -0.4 -> +0   1e19 -> EInvalidOp
#pragma once

#include "zorvan/bledy.h"
#include "zorvan/separatory.h"

#include <string>
#include <string_view>

namespace zorvan {

// The extended values cross this interface as long double, which holds each of them exactly
// where it has at least 64 significand bits (the x87 format, binary128 on aarch64 and
// WebAssembly). The calculation itself reads and formats in its own extended type.

// The text as an extended number; throws EConvertError when it is not a number.
long double StrToFloat(std::string_view tekst, const TSeparatory& separatory);

// The same, without an exception: false when the text is not a number.
bool TryStrToFloat(std::string_view tekst, const TSeparatory& separatory, long double& wynik);

enum class TFloatFormat { ffNumber };

// Formats `wartosc` with at most `precyzja` significant digits (1 to 17) and `cyfry` decimals
// (0 to 18). The program uses ffNumber, 7, 2. Infinities and NaN give "INF", "-INF", "NAN".
std::string FloatToStrF(long double wartosc, TFloatFormat format, int precyzja, int cyfry,
                        const TSeparatory& separatory);

// Rounds to `cyfra` decimal places; only 0 is supported (a whole number, halves to even).
// Throws EInvalidOp when the nearest integer lies outside -2^63 ... 2^63 - 1 (or x is NaN).
double RoundTo(double wartosc, int cyfra);

// Rounds to a whole number with halves away from zero. Throws EInvalidOp when the nearest
// integer lies outside -2^63 ... 2^63 - 1 (or x is NaN).
double zaokraglij_do_pelnych_zlotych(double wartosc);

// odczytaj_liczbe: a field's text read as a number held in single precision.
// Throws EConvertError for a text that is not a number, EOverflow beyond the single range.
float odczytaj_liczbe(std::string_view tekst, const TSeparatory& separatory);

// wpisz_liczbe: replaces the field's text with FloatToStrF(wartosc, ffNumber, 7, 2).
void wpisz_liczbe(std::string& pole, float wartosc, const TSeparatory& separatory);

// wpisz_tekst: replaces the field's text with a fixed text (a warning line, "BRAK").
void wpisz_tekst(std::string& pole, std::string_view tekst);

} // namespace zorvan
