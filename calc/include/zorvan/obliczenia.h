// Zorvan's calculation: one press of START, from sixteen input texts to forty-seven result texts.
//
// A front end fills the input texts of a field set (TPolaFormularza), calls `wykonaj_obliczenia`
// with the user's number format, and copies the result texts into its boxes. The run first
// empties the results, then reads and checks the inputs: a failed check writes upper-case warning
// lines into result fields and ends the run normally. When every check passes, the run writes
// today's result under the old system, the old system's projections and the new system's result
// and projections, each an amount or "BRAK". The tax and the health contribution follow the
// chosen rules (zorvan/przepisy_podatkowe.h; 2009's unless asked otherwise). Errors (EConvertError
// for a text that is not a number, EOverflow, EInvalidOp) leave the run at once; the texts written
// before stay.
//
// The stages of the run and the steps of the pension formula are internal to the calculation
// (zorvan/wnetrze/kroki.h, for the calculation's own tests and benchmarks).
#pragma once

#include "zorvan/bledy.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"

#include <string>
#include <string_view>

namespace zorvan {

// How a run that raised no error ended: with results, or with a failed check's warning.
enum class TStanObliczen { wyniki, ostrzezenie };

// One press of START over the field set.
TStanObliczen wykonaj_obliczenia(TPolaFormularza& pola, const TSeparatory& sep,
                                 TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// How a run ended, its error caught: what a front end needs to show it.
enum class TKoniecPrzebiegu {
    wyniki,          // the results are in the fields
    ostrzezenie,     // a failed check's warning is in the fields
    blad,            // one of the calculation's errors ended the run
    blad_wewnetrzny, // something else ended it (out of memory, say): not the user's input
};

struct TPrzebieg {
    TKoniecPrzebiegu koniec = TKoniecPrzebiegu::wyniki;
    // For either error, the text as the error box shows it (komunikat_do_wyswietlenia); a front
    // end may mark an internal error as such. Empty when the run ended without an error.
    std::string komunikat;
};

// `wykonaj_obliczenia` with every error it lets out caught, for a front end that shows an error
// as text rather than by catching it. The result fields keep what the run wrote before the error.
TPrzebieg wykonaj_lapiac_blad(TPolaFormularza& pola, const TSeparatory& sep,
                              TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// The fixed texts of the run: a withheld result, and the first line of every warning.
inline constexpr std::string_view TEKST_BRAK = "BRAK";
inline constexpr std::string_view TEKST_UWAGA = "U W A G A   ! ! !";

} // namespace zorvan
