// Runs the real zorvan-calc in a child process: arguments, standard input and environment in,
// exit status and both output streams out.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan::testy {

struct TWynikWywolania {
    int status = -1; // the exit status; 128 + the signal's number when a signal ended it
    std::string wyjscie;
    std::string bledy;
};

// Runs zorvan-calc with `argumenty` (without the program's name), feeding `wejscie` on stdin.
// `srodowisko` sets (or replaces) variables of the inherited environment.
TWynikWywolania
wywolaj_zorvan_calc(const std::vector<std::string>& argumenty, std::string_view wejscie = {},
                    const std::vector<std::pair<std::string, std::string>>& srodowisko = {});

// Whether `argumenty` can reach zorvan-calc byte for byte. On Windows an argument travels as
// UTF-16, which has no form for bytes that are not UTF-8; elsewhere any bytes go.
bool da_sie_przekazac(const std::vector<std::string>& argumenty);

} // namespace zorvan::testy
