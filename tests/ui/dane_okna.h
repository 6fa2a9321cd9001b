// Test helper: an officer's inputs typed into the window, START pressed, the same inputs as a
// field set for the calculation and the report to compare with, and a screen reader.
#pragma once

#include "../wspolne/wypelnij_pola.h"
#include "zorvan/okno/Program1.h"
#include "zorvan/pola_formularza.h"

#include <QMetaType>
#include <QString>

#include <utility>
#include <vector>

namespace zorvan::testy {

// Input boxes by name with their texts; every box not named holds "0". As a fresh field set:
// wypelnij (wypelnij_pola.h).
using Wejscia = std::vector<std::pair<const char*, QString>>;

// Types the officer's inputs, "0" into every box not named.
void wpisz(TForm1& okno, const Wejscia& wejscia);

// Clicks START.
void start(TForm1& okno);

// How a window comes to hold no results to act on: never pressed, a failed check, an error.
enum class TBezWynikow { nic, ostrzezenie, blad };

// Brings the window there. For a failed check or an error it first shows the results of
// `wejscia`, so that a window which forgot to forget them would still act on them; then the pay
// box is "0" (a check fails) or its text with an "x" after it (unreadable: the error box opens)
// and START is pressed again.
void zostaw_bez_wynikow(TForm1& okno, const Wejscia& wejscia, TBezWynikow stan);

// A screen reader listening while it lives, as the platform announces one.
struct TCzytnikEkranu {
    TCzytnikEkranu();
    ~TCzytnikEkranu();
    TCzytnikEkranu(const TCzytnikEkranu&) = delete;
    TCzytnikEkranu& operator=(const TCzytnikEkranu&) = delete;
};

} // namespace zorvan::testy

Q_DECLARE_METATYPE(zorvan::testy::Wejscia)
Q_DECLARE_METATYPE(zorvan::testy::TBezWynikow)
