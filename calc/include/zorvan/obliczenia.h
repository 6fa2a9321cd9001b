// Zorvan's calculation: one press of START, from sixteen input texts to forty-seven result texts.
//
// A front end fills the input texts of a field set (TPolaFormularza), calls `wykonaj_obliczenia`
// with the user's number format, and copies the result texts into its boxes. The run first
// empties the results, then reads and checks the inputs: a failed check writes upper-case warning
// lines into result fields and ends the run normally. When every check passes, the run writes
// today's result under the old system, the old system's projections and the new system's result
// and projections, each an amount or "BRAK". Errors (EConvertError for a text that is not a
// number, EOverflow, EInvalidOp) leave the run at once; the texts written before stay.
//
// The steps of the run and the pension formula are internal to the calculation
// (zorvan/wnetrze/kroki.h, for the calculation's own tests and benchmarks).
#pragma once

#include "zorvan/bledy.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/separatory.h"

#include <string_view>

namespace zorvan {

// How a run that raised no error ended: with results, or with a failed check's warning.
enum class TStanObliczen { wyniki, ostrzezenie };

// One press of START over the field set.
TStanObliczen wykonaj_obliczenia(TPolaFormularza& pola, const TSeparatory& sep);

// The fixed texts of the run: a withheld result, and the first line of every warning.
inline constexpr std::string_view TEKST_BRAK = "BRAK";
inline constexpr std::string_view TEKST_UWAGA = "U W A G A   ! ! !";

} // namespace zorvan
