// The worked examples' inputs, shared by the tests of the result, its breakdown and the report.
// Inputs not named hold "0"; the ages pass the checks.
#pragma once

#include "../wspolne/kwota_w_kazdym_polu.h"
#include "wypelnij_i_oblicz.h"

namespace zorvan::testy {

// (a) Exactly 15 years: the base rate of 40.
inline const Wejscia PRZYKLAD_A = {
    {"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};

// (b) The cap of 75 cuts in before the health percentage is added; the officer with an amount in
// every box.
inline const Wejscia PRZYKLAD_B(KWOTA_W_KAZDYM_POLU.begin(), KWOTA_W_KAZDYM_POLU.end());

// (c) Civilian work beyond 36 months, and school.
inline const Wejscia PRZYKLAD_C = {{"dochod_brutto", "3850"}, {"podwyzka_brutto", "150"},
                                   {"lata_policja", "22"},    {"miesiace_policja", "4"},
                                   {"lata_cywil", "5"},       {"miesiace_cywil", "3"},
                                   {"lata_szkola", "4"},      {"lata_wiek", "50"}};

// (d) The numeric model decides the cent; the sum of the components is cut to 75.
inline const Wejscia PRZYKLAD_D = {
    {"dochod_brutto", "2844"}, {"podwyzka_brutto", "300"}, {"lata_policja", "29"},
    {"miesiace_policja", "4"}, {"lata_at", "2"},           {"miesiace_at", "5"},
    {"lata_cywil", "8"},       {"miesiace_cywil", "2"},    {"lata_wiek", "50"}};

// (e) A low pay: the tax before rounding is negative, and so is the tax shown.
inline const Wejscia PRZYKLAD_E = {
    {"dochod_brutto", "1000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};

// (f) The cap of 80 on the rate with the health percentage.
inline const Wejscia PRZYKLAD_F = {{"dochod_brutto", "4000"},
                                   {"procenty_zdrowie", "10"},
                                   {"lata_policja", "35"},
                                   {"lata_wiek", "60"}};

// (g) The tax before rounding is exactly 742.5, halfway between two whole numbers.
inline const Wejscia PRZYKLAD_G = {
    {"dochod_brutto", "17760"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};

// (h) The tax before rounding is exactly 209.5.
inline const Wejscia PRZYKLAD_H = {
    {"dochod_brutto", "5760"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};

// (i) A rate of a few smallest subnormals: 15 years give 40, twenty negative years of AT service
// (-240 months at 2 a year) take exactly 40 away, and the health percentage, read as 150 smallest
// subnormals (150 · 2^-149), is all the rate there is. The gross pension is 1950 · 2^-149.
inline const Wejscia PRZYKLAD_I = {{"dochod_brutto", "1200"},
                                   {"procenty_zdrowie", "2,1019E-43"},
                                   {"lata_policja", "15"},
                                   {"lata_at", "-20"},
                                   {"lata_wiek", "40"}};

// (j) Harmful conditions: five years (60 months) at 0.5 a year add exactly 2.5 to the 40 of
// 15 years.
inline const Wejscia PRZYKLAD_J = {{"dochod_brutto", "4000"},
                                   {"lata_policja", "15"},
                                   {"lata_szkodliwe", "5"},
                                   {"lata_wiek", "40"}};

} // namespace zorvan::testy
