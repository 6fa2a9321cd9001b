// The batch: one run of the calculation per CSV row, results written as CSV. zorvan-calc runs it
// from a file to its end; the page runs it on a text in memory a slice of rows at a time, so
// that it can show its progress in between.
#pragma once

#include "zorvan/csv/czytnik_csv.h"
#include "zorvan/csv/pisarz_csv.h"
#include "zorvan/decyzja_wsadu.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"
#include "zorvan/ustawa.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zorvan::csv {

enum class TStanWsadu {
    bez_bledow,        // every row ran to its end (results or a warning)
    bledy_w_wierszach, // at least one row reports an error in its `blad` column
    przerwany,         // a bad header, or the input could not be read or the output written
};

struct TWynikWsadu {
    TStanWsadu stan = TStanWsadu::bez_bledow;
    std::string komunikat;            // for przerwany: what went wrong
    std::size_t wiersze = 0;          // rows written after the header
    std::size_t wiersze_z_bledem = 0; // of those, the rows with a text in `blad`
};

// The CSV delimiter when none is asked for: a semicolon where the decimal separator is a comma,
// as spreadsheets of such languages expect, else a comma.
std::string domyslny_separator_csv(const TSeparatory& separatory);

// Reads a header naming input fields, then one row per officer, and writes a header of the 47
// result fields and `blad`, then one row per input row. With `szczegoly` the names of
// NAZWY_SZCZEGOLOW follow `blad`, so that no column a script already reads moves, and with
// `decyzja` the names of nazwy_pol_decyzji() after those; with `ustawa` then the names of
// NAZWY_POL_USTAWY and, with `decyzja` too, of NAZWY_POL_DECYZJI_USTAWY. Their texts are empty in
// a row with a warning or an error. Every row's tax follows `przepisy`. A column
// `data_przyjecia`, the date of joining, is accepted always and read only with `ustawa`: then a
// wrong date is the row's error, found before the checks.
class TWsadCsv {
public:
    // The reader and the writer stay the caller's and outlive the batch.
    TWsadCsv(TCzytnikCsv& czytnik, TPisarzCsv& pisarz, const TSeparatory& separatory,
             bool szczegoly, TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE,
             bool decyzja = false, bool ustawa = false);
    TWsadCsv(const TWsadCsv&) = delete; // the field set's addresses are kept
    TWsadCsv& operator=(const TWsadCsv&) = delete;

    // Reads the header and writes the output's; false when the batch stops there (zakoncz tells
    // why).
    bool zacznij();
    // Computes up to `najwiecej` more rows; false once no row is left (or the input failed).
    bool oblicz(std::size_t najwiecej);
    // Writes out what the writer holds and tells how the batch ended.
    TWynikWsadu zakoncz();

    const TWynikWsadu& wynik() const { return wynik_; }

private:
    void oblicz_wiersz();
    // The law view's texts of the row: empty unless it was run.
    void wypisz_ustawe(bool uruchomiony);

    TCzytnikCsv& czytnik_;
    TPisarzCsv& pisarz_;
    TSeparatory separatory_;
    bool szczegoly_;
    TPrzepisyPodatkowe przepisy_;
    bool decyzja_;
    TWierszCsv wiersz_;
    std::vector<std::size_t> kolumny_; // the input field of each header column
    // One field set serves every row. A run never writes an input, so the fields the header
    // does not name keep the "0" of a fresh window, and the named ones get each row's texts.
    TPolaFormularza pola_;
    std::array<const std::string*, LICZBA_POL_WYNIKOWYCH> wyniki_{};
    std::vector<std::string*> wejscia_;
    TWynikWsadu wynik_;
    // The decision's texts of the row, their buffer kept from row to row (with `decyzja` only).
    std::unique_ptr<TTekstyDecyzjiWiersza> decyzja_teksty_;
    // Whether no text of the decision can call for quotes in this CSV (with a delimiter that is
    // neither a digit, a letter of its words nor a separator of the run's, it never does).
    bool decyzja_bez_cudzyslowow_;
    // The law view (with `ustawa` only): the row's date of joining and its texts.
    bool ustawa_;
    std::string data_przyjecia_;
    std::unique_ptr<TTekstyUstawyWiersza> ustawa_teksty_;
    // Whether no text of the law view can call for quotes in this CSV (as for the decision).
    bool ustawa_bez_cudzyslowow_;
    // Whether the texts come joined with the CSV's separator, for one copy of them all.
    bool ustawa_zlaczona_;
};

// The whole batch from `wejscie` to `wyjscie`, which the caller keeps open.
TWynikWsadu oblicz_wsad_csv(std::FILE* wejscie, std::FILE* wyjscie, const TSeparatory& separatory,
                            const std::string& separator_csv, bool szczegoly = false,
                            TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE,
                            bool decyzja = false, bool ustawa = false);

} // namespace zorvan::csv
