// Reading zorvan-calc's output back in the tests, independently of the program's own code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvan::testy {

// How zorvan-calc ends a line for a person to read (a single run, help, messages): CR LF on
// Windows, that system's convention, "\n" elsewhere. A CSV row ends in CR LF everywhere.
#ifdef _WIN32
inline const std::string KONIEC_LINII = "\r\n";
#else
inline const std::string KONIEC_LINII = "\n";
#endif

// The texts of the 47 "FIELD<TAB>TEXT" lines of a single run, in order. Adds a test failure
// (and returns what it could read) when a line is missing, misnamed or out of order.
std::vector<std::string> teksty_wynikow(std::string_view wyjscie);

// The rows of a CSV text: quoted fields with doubled quotes, rows ending in CRLF or LF.
std::vector<std::vector<std::string>> czytaj_csv(std::string_view tekst, char separator);

// The arguments that fix the number format regardless of the machine's locale: a decimal comma
// and a blank between thousands.
inline const std::vector<std::string> FORMAT_POLSKI = {"--decimal=,", "--thousands= "};

// Whether the C library can load the named locale on this machine. Never on Windows, where
// zorvan-calc takes the regional settings and no POSIX locale applies.
bool lokalizacja_zainstalowana(const std::string& nazwa);

} // namespace zorvan::testy
