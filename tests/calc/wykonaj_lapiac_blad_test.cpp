#include "wypelnij_i_oblicz.h"
#include "zorvan/obliczenia.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// Each way a run ends, as a front end learns it without catching: the error's text with the
// error box's full stop, and the fields as the run left them.
TEST(WykonajLapiacBlad, HowTheRunEndedAndTheTextToShow) {
    struct Przypadek {
        const char* nazwa;
        testy::Wejscia wejscia;
        TKoniecPrzebiegu koniec;
        const char* komunikat;
        const char* emerytura_netto; // what the run left in one result box
    };
    const Przypadek przypadki[] = {
        {"results",
         {{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}},
         TKoniecPrzebiegu::wyniki,
         "",
         "1 446,33"},
        {"failed_check", {}, TKoniecPrzebiegu::ostrzezenie, "", ""},
        {"unreadable_input",
         {{"dochod_brutto", "abc"}},
         TKoniecPrzebiegu::blad,
         "'abc' is not a valid floating point value.",
         ""},
        // Today's warning and the old system's projections are written before the new
        // system's tax leaves the rounding's range; they stay.
        {"error_after_some_results",
         {{"dochod_brutto", "4000"},
          {"lata_policja", "7"},
          {"lata_wiek", "30"},
          {"lata_at", "-1E20"}},
         TKoniecPrzebiegu::blad,
         "Invalid floating point operation.",
         "BRAK"},
    };
    for (const auto& p : przypadki) {
        TPolaFormularza pola = testy::wypelnij(p.wejscia);
        const TPrzebieg przebieg = wykonaj_lapiac_blad(pola, testy::PRZECINEK_SPACJA);
        EXPECT_EQ(przebieg.koniec, p.koniec) << p.nazwa;
        EXPECT_EQ(przebieg.komunikat, p.komunikat) << p.nazwa;
        EXPECT_EQ(pola.emerytura_netto, p.emerytura_netto) << p.nazwa;
    }
}

} // namespace
} // namespace zorvan
