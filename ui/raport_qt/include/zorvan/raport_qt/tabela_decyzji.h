// The texts of the decision "Odejść czy zostać?" as the window's dialog and the printout's second
// page both show them, so that the two cannot disagree: per system, one row per further year and
// one per horizon. Every amount, age and count comes from the decision model (zorvan/decyzja.h)
// and its helpers, the headings too; this only puts them in cells.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/separatory.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

namespace zorvan {

// The columns of a row of one further year.
enum TKolumnaDecyzji {
    kolumna_lat,         // the leaving: "dziś", "2 lata"
    kolumna_wieku,       // the age at leaving
    kolumna_stazu,       // the police service at leaving
    kolumna_emerytury,   // P_k, or "BRAK"
    kolumna_zysku_roku,  // P_k − P_(k−1)
    kolumna_zysku_do_k0, // G_k
    kolumna_zwrotu,      // the break-even as an age, "NIGDY", or empty
    kolumna_najlepszych, // the horizons to which this k is the best
    LICZBA_KOLUMN_DECYZJI
};

// The columns of a horizon's row: the horizon, its best k, the pension counted to it.
enum TKolumnaHoryzontu {
    kolumna_horyzontu,
    kolumna_najlepszego,
    kolumna_sumy,
    LICZBA_KOLUMN_HORYZONTU
};

struct TTabelaDecyzji {
    QString tytul;     // "stary system", "nowy system"
    QString odpowiedz; // the short answer in words
    // Set when the system has nothing to compare: the one text all its cells would show
    // ("BRAK", "POZA ZAKRESEM"); the rows are then empty.
    QString bez_porownania;
    std::vector<QStringList> lata;      // LATA_PROGNOZY + 1 rows of LICZBA_KOLUMN_DECYZJI
    std::vector<QStringList> horyzonty; // one row per horizon, LICZBA_KOLUMN_HORYZONTU each
    // The rows of `lata` that are the best k of some horizon.
    std::vector<bool> najlepszy;
};

// The headings of the two tables, and which of their columns hold figures, set to the right.
QStringList naglowki_lat_decyzji();
QStringList naglowki_horyzontow_decyzji();
std::vector<bool> liczby_lat_decyzji();
std::vector<bool> liczby_horyzontow_decyzji();

// The title of the dialog and of the second page.
QString tytul_decyzji();

// The tables of every system of `decyzja`, in its order.
std::vector<TTabelaDecyzji> tabele_decyzji(const TDecyzja& decyzja, const TSeparatory& separatory);

} // namespace zorvan
