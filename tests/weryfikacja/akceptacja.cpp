/*
 * Splits the text of a number into sign, digits, count of fraction digits and exponent with a
 * state machine, without computing a value. With a comma as separator, "-1,50e2" gives a negative
 * sign, digits "150", two fraction digits and exponent 2. Text that breaks the grammar yields
 * nullopt.
 */
#include "akceptacja.h"

namespace zorvan::weryfikacja {

namespace {

enum class Stan {
    Poczatek,  // leading blanks
    PoZnaku,   // after the sign
    Calkowita, // in the integer digits
    Ulamek,    // after the separator, in the fraction digits
    PoE,       // after E or e
    PoZnakuWykladnika,
    Wykladnik, // in the exponent digits
    Koniec,    // trailing blanks
};

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<TZapisLiczby> rozbierz_zapis(std::string_view tekst, std::string_view separator) {
    TZapisLiczby z;
    Stan stan = Stan::Poczatek;
    bool ujemny_wykladnik = false;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const char c = tekst[i];
        // An empty separator would match at every position, so it is ruled out first.
        const bool jest_separator =
            !separator.empty() && tekst.substr(i, separator.size()) == separator;
        switch (stan) {
        case Stan::Poczatek:
            if (c == ' ') {
                ++i;
                continue;
            }
            if (c == '+' || c == '-') {
                z.ujemna = c == '-';
                stan = Stan::PoZnaku;
                ++i;
                continue;
            }
            // An unsigned number starts under the same rules as one after its sign. Blanks are
            // taken only before the sign, so "- 5" is refused.
            [[fallthrough]];
        case Stan::PoZnaku:
            if (cyfra(c)) {
                stan = Stan::Calkowita;
                continue; // the digit is taken in Calkowita
            }
            if (jest_separator) {
                stan = Stan::Ulamek;
                i += separator.size();
                continue;
            }
            return std::nullopt; // no digit and no separator
        case Stan::Calkowita:
            if (cyfra(c)) {
                z.cyfry += c;
                ++i;
                continue;
            }
            if (jest_separator) {
                stan = Stan::Ulamek;
                i += separator.size();
                continue;
            }
            // Leaving the switch means the digits have ended; the checks below it decide what may
            // follow.
            break;
        case Stan::Ulamek:
            if (cyfra(c)) {
                z.cyfry += c;
                ++z.cyfry_ulamka;
                ++i;
                continue;
            }
            break;
        case Stan::PoE:
            if (c == '+' || c == '-') {
                ujemny_wykladnik = c == '-';
                stan = Stan::PoZnakuWykladnika;
                ++i;
                continue;
            }
            [[fallthrough]];
        case Stan::PoZnakuWykladnika:
        case Stan::Wykladnik:
            // A digit is taken only while the exponent so far is below 500: "4999" passes, but the
            // last digit of "5000" is refused.
            if (cyfra(c) && z.wykladnik < 500) {
                z.wykladnik = z.wykladnik * 10 + (c - '0');
                stan = Stan::Wykladnik;
                ++i;
                continue;
            }
            if (c == ' ') {
                stan = Stan::Koniec;
                continue;
            }
            return std::nullopt;
        case Stan::Koniec:
            if (c == ' ') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        // After the digits of the number: an exponent, trailing blanks or nothing else.
        if (c == 'E' || c == 'e') {
            stan = Stan::PoE;
            ++i;
            continue;
        }
        if (c == ' ') {
            stan = Stan::Koniec;
            continue;
        }
        return std::nullopt;
    }
    // Text may end in any other state, so "5E" and "5E+" are accepted with exponent 0, and a lone
    // separator with no digits at all. Blanks alone or a bare sign are not.
    if (stan == Stan::Poczatek || stan == Stan::PoZnaku)
        return std::nullopt;
    // The sign is applied last because the limit on the exponent compares its magnitude.
    if (ujemny_wykladnik)
        z.wykladnik = -z.wykladnik;
    return z;
}

} // namespace zorvan::weryfikacja
