// A field set filled by name, the way every test and benchmark writes an officer: (name, text)
// pairs, or zorvan-calc's FIELD=TEXT arguments. The inputs not named keep their "0". A name that
// is not a field is a fault of the test itself, and says so (std::invalid_argument) rather than
// writing through nothing.
#pragma once

#include "zorvan/pola_formularza.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zorvan::testy {

// Writes each pair's text into the field of its name: a text is anything a std::string is made
// from, or a Qt string (through its toStdString).
template <class TPary> void uzupelnij(TPolaFormularza& pola, const TPary& pary) {
    // Named members, not a structured binding: clang before 16 cannot use one in a requirement.
    for (const auto& para : pary) {
        std::string* pole = pola.pole(para.first);
        if (pole == nullptr)
            throw std::invalid_argument("no field named " + std::string(para.first));
        using TTekst = std::remove_cvref_t<decltype(para.second)>;
        if constexpr (requires(const TTekst& t) { t.toStdString(); })
            *pole = para.second.toStdString();
        else
            *pole = para.second;
    }
}

template <class TPary> TPolaFormularza wypelnij(const TPary& pary) {
    TPolaFormularza pola;
    uzupelnij(pola, pary);
    return pola;
}

inline TPolaFormularza wypelnij(std::initializer_list<std::pair<const char*, const char*>> pary) {
    return wypelnij<decltype(pary)>(pary);
}

// From arguments of zorvan-calc, "dochod_brutto=4000", ...
inline TPolaFormularza wypelnij_z_argumentow(const std::vector<std::string>& argumenty) {
    std::vector<std::pair<std::string_view, std::string_view>> pary;
    for (const std::string& a : argumenty) {
        const std::size_t rownosc = a.find('=');
        if (rownosc == std::string::npos)
            throw std::invalid_argument("not FIELD=TEXT: " + a);
        pary.emplace_back(std::string_view(a).substr(0, rownosc),
                          std::string_view(a).substr(rownosc + 1));
    }
    return wypelnij(pary);
}

} // namespace zorvan::testy
