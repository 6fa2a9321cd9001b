// Parameterised tests over the sets of tax rules, named and printed as nazwy_wierszy.h asks of
// every table. A set's own name is digits alone ("2009"), which CMake's test discovery takes for
// GoogleTest's row number and replaces by the printed parameter: a ctest name needs letters in
// it, and the enum a printer, or it prints as its raw byte.
#pragma once

#include "zorvan/przepisy_podatkowe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zorvan {

namespace testy {

// "podatek_2009", "podatek_2026".
inline std::string nazwa_przepisow_testu(TPrzepisyPodatkowe przepisy) {
    return "podatek_" + std::string(nazwa_przepisow_podatkowych(przepisy));
}

// The generator of INSTANTIATE_TEST_SUITE_P over TPrzepisyPodatkowe.
struct NazwaPrzepisow {
    std::string operator()(const testing::TestParamInfo<TPrzepisyPodatkowe>& info) const {
        return nazwa_przepisow_testu(info.param);
    }
};

} // namespace testy

// GoogleTest finds it by the enum's namespace.
inline void PrintTo(TPrzepisyPodatkowe przepisy, std::ostream* os) {
    *os << testy::nazwa_przepisow_testu(przepisy);
}

} // namespace zorvan
