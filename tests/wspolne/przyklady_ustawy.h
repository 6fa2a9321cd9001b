// The law view's figures the officers of docs/ustawa.md must show, under 2026's tax rules with a
// decimal comma and a blank between thousands: one table that the calculation's tests read
// through the model and zorvan-calc's through the command line.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zorvan::testy {

struct TPrzykladUstawy {
    const char* opis;
    std::vector<std::string> wejscia; // FIELD=TEXT, the 16 inputs' (the others "0")
    std::string data_przyjecia;
    bool decyzja; // whether the law's decision is asked for too
    // Named texts among the 47, the 85 and (with `decyzja`) the 30.
    std::vector<std::pair<std::string, std::string>> oczekiwane;
};

// Pay 6200 + 300, 22 years 4 months, 3 years in an anti-terrorist unit, 5 years of school, 47.
inline const std::vector<std::string> OFICER_USTAWY_2005 = {
    "dochod_brutto=6200", "podwyzka_brutto=300", "lata_policja=22", "miesiace_policja=4",
    "lata_at=3",          "lata_szkola=5",       "lata_wiek=47"};
// Pay 5800 + 200, 13 years 4 months, 2 years of aircrew, 5 years of school, 36.
inline const std::vector<std::string> OFICER_USTAWY_2013 = {
    "dochod_brutto=5800", "podwyzka_brutto=200", "lata_policja=13", "miesiace_policja=4",
    "lata_szkola=5",      "lata_lotnik=2",       "lata_wiek=36"};

inline const std::vector<TPrzykladUstawy> PRZYKLADY_USTAWY = {
    // Art. 15a leaves school to the ZUS pension; three further years reach the choice.
    {"joined 2005: art. 15a",
     OFICER_USTAWY_2005,
     "01.09.2005",
     false,
     {{"ustawa_przepis", "art. 15a"},
      {"ustawa0", "3 919,42"},
      {"ustawa_wysluga0", "65,07"},
      {"wybor0", ""},
      {"wybor_prog0", ""},
      {"wybor3", "3 693,83"},
      {"wybor_prog3", "19,5"}}},
    // Art. 15 is the old system: its today, school included.
    {"joined 1995: art. 15",
     OFICER_USTAWY_2005,
     "1995-09-01",
     false,
     {{"emerytura_netto", "4 114,69"},
      {"ustawa_przepis", "art. 15"},
      {"ustawa0", "4 114,69"},
      {"ustawa_wysluga0", "68,57"},
      {"wybor_prog3", "23,0"}}},
    // Art. 18e: nothing before 25 years, then 60 % and 3 % a year, 75 % at most; the decision
    // runs over that series.
    {"joined 2013: art. 18e",
     OFICER_USTAWY_2013,
     "2013-09-01",
     true,
     {{"ustawa_przepis", "art. 18e"},
      {"ustawa11", "BRAK"},
      {"ustawa_wysluga11", "BRAK"},
      {"ustawa12", "3 432,15"},
      {"ustawa_wysluga12", "61,00"},
      {"ustawa17", "4 151,25"},
      {"ustawa_wysluga17", "75,00"},
      {"wybor12", ""},
      {"wybor_prog17", ""},
      {"ustawa_decyzja_od", "12"},
      {"ustawa_najwyzsza_od", "17"},
      {"ustawa_najlepiej_do_80", "16"}}},
    // No date: the article's place says so, everything else is empty.
    {"no date",
     OFICER_USTAWY_2005,
     " ",
     true,
     {{"ustawa_przepis", "BRAK DATY PRZYJĘCIA"},
      {"ustawa0", ""},
      {"ustawa_wysluga0", ""},
      {"wybor3", ""},
      {"ustawa_decyzja_od", ""},
      {"ustawa_suma_do_90", ""}}},
};

} // namespace zorvan::testy
