// The decision in words, the same in every front end.
#pragma once

#include "zorvan/decyzja.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvan::detail {

// What the comparison leaves out, in one sentence.
inline constexpr std::string_view ZASTRZEZENIE_DECYZJI =
    "To porównanie samych emerytur w dzisiejszych pieniądzach: nie uwzględnia uposażenia w czasie "
    "dalszej służby, innych dochodów, waloryzacji, trzynastej i czternastej emerytury ani limitów "
    "zarobkowania przy emeryturze policyjnej.";

// Ages after "do" or "najlepiej licząc do": {80, 85, 90} → "80, 85 i 90 lat".
std::string wieki_slownie(const std::vector<int>& wieki);

// The break-even's two texts of TRokDecyzji (`wiek_zwrotu`, `zwrot_w_zdaniu`), from its months
// and the age at it.
void opisz_zwrot(TRokDecyzji& rok);

// The short answer for one system whose decision is otherwise complete. `sluzba_dzis` is the
// police service today in whole months.
std::string odpowiedz_systemu(const TDecyzjaSystemu& d, int sluzba_dzis, const TSeparatory& sep);

} // namespace zorvan::detail
