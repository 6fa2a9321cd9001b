// The error texts of one officer's run, as both modes of the command line write them, so that a
// single run and a CSV row with the same texts give the same error text.
#pragma once

#include "zorvan/obliczenia.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvan::csv {

// Nothing when the run ended normally (with results or with a warning), else the text the
// window's error box would show; an error that is not the calculation's own is marked
// "internal error: " (tests/csv/przyklady_naglowkow_test.cpp).
std::optional<std::string> blad_przebiegu(TPrzebieg przebieg);

// The text for an input that holds bytes that are not UTF-8; such a text is never run.
std::string blad_utf8(std::string_view nazwa_pola);

} // namespace zorvan::csv
