// An independent acceptance checker for number texts: a state machine that walks the text once,
// character by character, and collects the parts the value is built from.
//
//   blanks  sign?  digits*  (separator digits*)?  (E|e sign? digits*)?  blanks
// with a digit or the separator before the exponent; exponent digits are taken only while the
// exponent is below 500, and nothing may be left over. Only ' ' is a blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan::weryfikacja {

struct TZapisLiczby {
    bool ujemna = false;
    std::string cyfry;    // every digit before and after the separator, in order
    int cyfry_ulamka = 0; // how many of them follow the separator
    int wykladnik = 0;    // the exponent as written, with its sign
};

// The parts of the text, or nothing when its form is not that of a number. The decimal separator
// is one character, possibly several bytes.
std::optional<TZapisLiczby> rozbierz_zapis(std::string_view tekst, std::string_view separator);

} // namespace zorvan::weryfikacja
