// Parameterised tests are named by their rows. Without a name generator GoogleTest numbers the
// rows, and CMake's test discovery appends the printed parameter to each ctest name; a struct
// without a printer prints as its raw bytes, padding and pointers included, so the names change
// from build to build and say nothing about the case. Each table therefore carries a `nazwa`
// per row, its suite passes `NazwaWiersza{}` as the generator, and the row type gets a PrintTo
// that prints the same name through nazwa_testu (so that the appended parameter is that name
// too, and ctest -R needs no escaping). A name of digits alone does not do: the discovery takes it
// for GoogleTest's row number and puts the printed parameter in its place (nazwa_przepisow.h).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace zorvan::testy {

// A row's name as GoogleTest accepts it in a test name: letters and digits as they are, the
// operators of a formula in words ("1 - 2^-64" is 1_minus_2_to_minus_64, so that it stays
// apart from "1 + 2^-64"), every other run of characters one underscore.
inline std::string nazwa_testu(std::string_view nazwa) {
    std::string wynik;
    const auto odstep = [&wynik] {
        if (!wynik.empty() && wynik.back() != '_')
            wynik += '_';
    };
    for (const char c : nazwa) {
        const char* slowo = c == '+'   ? "plus"
                            : c == '-' ? "minus"
                            : c == '*' ? "times"
                            : c == '/' ? "over"
                            : c == '^' ? "to"
                                       : nullptr;
        if (std::isalnum(static_cast<unsigned char>(c))) {
            wynik += c;
        } else if (slowo) {
            odstep();
            (wynik += slowo) += '_';
        } else {
            odstep();
        }
    }
    while (!wynik.empty() && wynik.back() == '_')
        wynik.pop_back();
    return wynik;
}

// The generator of INSTANTIATE_TEST_SUITE_P: the row's own `nazwa`.
struct NazwaWiersza {
    template <class Wiersz>
    std::string operator()(const testing::TestParamInfo<Wiersz>& info) const {
        return nazwa_testu(info.param.nazwa);
    }
};

} // namespace zorvan::testy
