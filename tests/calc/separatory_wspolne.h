// Number formats the tests run under, and the helpers that adapt an example written with a
// decimal comma and a blank as thousands separator to each of them.
#pragma once

#include "formaty_liczb.h"
#include "zorvan/separatory.h"

#include <ostream>
#include <string>
#include <vector>

namespace zorvan::testy {

// Decimal comma and decimal point, each with a blank, a no-break space, the narrow no-break
// space and no thousands separator.
inline std::vector<TSeparatory> wszystkie_formaty() {
    std::vector<TSeparatory> w;
    for (const char* d : {",", "."})
        for (const std::string& t : {std::string(" "), NBSP, WASKA_NBSP, std::string()})
            w.push_back(TSeparatory{d, t});
    return w;
}

// An expected text written as "1 234,50" in the format `s`.
inline std::string w_formacie(const std::string& wzor, const TSeparatory& s) {
    std::string w;
    for (char c : wzor) {
        if (c == ',')
            w += s.separator_dziesietny;
        else if (c == ' ')
            w += s.separator_tysiecy;
        else
            w += c;
    }
    return w;
}

// An input written for a decimal comma, adapted to `s`: with a decimal point, comma and point
// swap roles, so "1.5" (rejected under a comma) becomes "1,5" (rejected under a point).
inline std::string wejscie_w_formacie(const std::string& wzor, const TSeparatory& s) {
    if (s.separator_dziesietny == ",")
        return wzor;
    std::string w = wzor;
    for (char& c : w)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return w;
}

inline std::string nazwa_formatu(const TSeparatory& s) {
    std::string n = s.separator_dziesietny == "," ? "comma" : "point";
    if (s.separator_tysiecy == " ")
        n += "_blank";
    else if (s.separator_tysiecy == NBSP)
        n += "_nbsp";
    else if (s.separator_tysiecy == WASKA_NBSP)
        n += "_narrow_nbsp";
    else
        n += "_no_grouping";
    return n;
}

inline void PrintTo(const TSeparatory& s, std::ostream* os) {
    *os << nazwa_formatu(s);
}

} // namespace zorvan::testy

namespace zorvan {
inline void PrintTo(const TSeparatory& s, std::ostream* os) {
    testy::PrintTo(s, os);
}
} // namespace zorvan
