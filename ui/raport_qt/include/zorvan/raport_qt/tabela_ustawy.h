// The texts of the law view "Według ustawy" as the window's dialog, the printout's page and the
// copied table show them, so that the three cannot disagree: the article with the date that
// chose it, its one sentence, and a row per further year. Every figure and word comes from the
// view's model (zorvan/ustawa.h); this only puts them in cells.
//
// For the officer who joined on 01.09.2005 (2026's tax rules; pay 6200 + 300, 22 years 4 months,
// 3 years AT, 5 years of school, age 47) the row k = 3 reads: "3 lata", "50 lat", "25 lat
// i 4 miesiące", "72,87", "4 353,24", "3 693,83", "19,5".
#pragma once

#include "zorvan/ustawa.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zorvan {

// The columns of a row of one further year.
enum TKolumnaUstawy {
    kolumna_lat_ustawy,     // the leaving: "dziś", "3 lata"
    kolumna_wieku_ustawy,   // the age at leaving
    kolumna_stazu_ustawy,   // the police service at leaving
    kolumna_wyslugi_ustawy, // the rate under the article, or "BRAK"
    kolumna_netto_ustawy,   // the net under the article, or "BRAK"
    kolumna_wyboru_ustawy,  // the art. 18e net where the art. 18h choice applies
    kolumna_progu_ustawy,   // the threshold of that choice, in percent
    LICZBA_KOLUMN_USTAWY
};

// The title of the dialog and of the page.
QString tytul_ustawy();

// The headings of the table, and which of its columns hold figures, set to the right.
QStringList naglowki_ustawy();
std::vector<bool> liczby_ustawy();

// The article and the date that chose it: "art. 15a (przyjęcie do służby 01.09.2005)", or the
// text of a view without a date.
QString przepis_ustawy(const TUstawa& ustawa);

// The one sentence on what the article counts and leaves out.
QString objasnienie_ustawy(const TUstawa& ustawa);

// What the last two columns mean, for under the table.
QString objasnienie_wyboru();

// The rows k = 0 … 20; none without a date.
std::vector<QStringList> wiersze_ustawy(const TUstawa& ustawa);

// The view for a spreadsheet, as lines "caption TAB text\n" after the calculation's table: the
// date, the article, then each further year's rate, net, art. 18e net and threshold. Nothing
// without a date. The amounts are as the view wrote them: build it with the separators of the
// spreadsheet's table, without grouping.
std::string tabela_ustawy_do_arkusza(const TUstawa& ustawa);

} // namespace zorvan
