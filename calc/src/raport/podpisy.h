// Captions of the fields as a reader of the report or of a spreadsheet sees them: the window's
// captions (zorvan/podpisy.h) where they read as a sentence, the others written as one, with
// the unit of a years-and-months row added to each of its two boxes.
#pragma once

#include "zorvan/podpisy.h"
#include "zorvan/pola_formularza.h"

#include <array>
#include <string>
#include <string_view>

namespace zorvan::detail {

extern const std::array<std::string_view, LICZBA_POL_WEJSCIOWYCH> PODPISY_POL_WEJSCIOWYCH;

// The caption of result field i (in NAZWY_POL_WYNIKOWYCH order), e.g. "Kasa chorych",
// "Stary system – 2 lata dalszej służby" (tests/calc/przyklady_naglowkow_test.cpp).
// The systems' captions come from podpis_systemu. Throws std::out_of_range for another i.
std::string podpis_pola_wynikowego(std::size_t i);

} // namespace zorvan::detail
