// The report of one calculation: what the window prints and saves, what the command line adds
// with --szczegoly and what the web page shows under "Jak to policzono?". Every front end
// renders this one model; none of them computes a figure.
//
// The report is built from the sixteen input texts of a run that showed results. It runs the
// calculation again (so its texts are the ones the boxes show, to the character) and takes the
// breakdown of today's scenario under both systems from the formula's own steps: every
// intermediate value in it is the single-precision value the formula stored, formatted by
// `wpisz_liczbe`'s rules (FloatToStrF, ffNumber, 7, 2).
//
// For example, for a pay of 4000 and 15 years of service (decimal comma, blank grouping; these
// examples, and the others below, are checked by tests/calc/przyklady_naglowkow_test.cpp):
//   section "stary", row "procent_podstawowy":  "Procent podstawowy"  "40,00 %"
//       rule "40 % za 15 lat służby, 2,6 % za każdy dalszy rok"
//   section "stary", row "podatek_dochodowy":   "Podatek dochodowy"   "131,00"
//       rule "zaokrąglony do pełnej kwoty, połowa do parzystej"
//   szczegoly: "stary_miesiace_sluzby" -> "180,00", "stary_emerytura_brutto" -> "1 733,33",
//              "nowy_wysluga" -> "BRAK" (the new system needs 25 years today)
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"
#include "zorvan/systemy.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

// The day the calculation was made; the front end passes it in, the calculation reads no clock.
struct TDataObliczen {
    int rok = 2000;
    int miesiac = 1; // 1 to 12
    int dzien = 1;   // 1 to 31
};

// One labelled line: `etykieta` and `tekst` are what a reader sees, `zasada` the rule in words
// (may be empty), `nazwa` a fixed machine name (may be empty), and `pole` the result field the
// line explains ("wysluga", "emerytura_brutto", ...; empty when it explains none).
struct TWierszRaportu {
    std::string nazwa;
    std::string etykieta;
    std::string tekst;
    std::string zasada;
    std::string pole;
};

// Sections, in this order, with these `nazwa`s:
//   "dane"   the sixteen inputs with the window's captions, as typed
//   "stary"  today's old-system breakdown: service months and rate components, the caps, then
//            the money from the base to the net pension
//   "nowy"   today's new-system breakdown in the same rows plus the age rule, or one line
//            saying the result is withheld ("BRAK") with the reason
struct TSekcjaRaportu {
    std::string nazwa;
    std::string tytul;
    std::vector<TWierszRaportu> wiersze;
};

// One row of the twenty-year table: k further years (0 is today). Per system, in the order of
// SYSTEMY (`indeks_systemu`): the text of its result field (an amount or "BRAK") and the same
// amount for a chart, empty where the text is "BRAK".
struct TWierszPrognozy {
    int lata_dalsze = 0;
    std::string etykieta; // "dziś", "1 rok", "2 lata", ... "20 lat"
    std::array<std::string, SYSTEMY.size()> teksty;
    std::array<std::optional<float>, SYSTEMY.size()> netto;
};

// The breakdown of today's scenario under both systems as named texts, in this fixed order: each
// system's names in the order of SYSTEMY, prefixed with its name and "_" ("stary_", then
// "nowy_"). A scenario whose result the rules withhold gives "BRAK" in all its texts. Only a
// system with the age rule (the new one) has "regula_wieku". Caps and rules give "TAK" or "NIE".
inline constexpr std::size_t LICZBA_SZCZEGOLOW = 2 * 27 + 1;
extern const std::array<std::string_view, LICZBA_SZCZEGOLOW> NAZWY_SZCZEGOLOW;

struct TRaport {
    std::string tytul; // "Zorvan – wyliczenie emerytury policyjnej"
    std::string data;  // "16 grudnia 2026 r."
    // The version and the rules it follows: "Wersja 2.0, przepisy i stawki z 13 lutego 2009 r.";
    // under 2026's tax rules it names both the pension rules of 2009 and the tax rules of 2026.
    std::string wersja;
    std::string zastrzezenie; // the closing note: an estimate, not the pension authority's decision
    TPrzepisyPodatkowe przepisy_podatkowe = DOMYSLNE_PRZEPISY_PODATKOWE;
    std::string tytul_prognozy; // the heading of the twenty-year table and its chart
    std::vector<TSekcjaRaportu> sekcje;
    std::vector<TWierszPrognozy> prognoza; // k = 0 to 20
    std::array<std::string, LICZBA_SZCZEGOLOW> szczegoly;
    TPolaFormularza pola; // the inputs as given and the results as the boxes show them

    const TSekcjaRaportu* sekcja(std::string_view nazwa) const;
    // The lines of every section that explain result field `pole`, one per line:
    // "etykieta: tekst (zasada)". Empty when none does. For tooltips and accessible texts.
    std::string objasnienie_pola(std::string_view pole) const;
};

// The report of the run over the sixteen input texts of `wejscie` (its result texts are
// ignored) under the tax rules `przepisy`. Empty when the run ends with a warning. Throws the
// run's errors. Under 2026's rules the money lines show the taxable base and the rules of 2026,
// and the deductible part reads 0,00.
std::optional<TRaport> zbuduj_raport(const TPolaFormularza& wejscie, const TSeparatory& sep,
                                     const TDataObliczen& data,
                                     TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// A two-column table, caption TAB value, one line per field ending in "\n": the sixteen inputs
// of `wejscie` as given, then the forty-seven results of a run over them. The run formats its
// amounts without a thousands separator, so that a spreadsheet takes them as numbers; the decimal
// separator is `sep`'s. Tabs and line breaks inside a text become blanks. Throws the run's
// errors; after a warning the table holds the warning's texts, as the boxes do. Under 2026's tax
// rules a last line says so ("Podatek i składka zdrowotna", "przepisy z 2026 r."); under 2009's
// the table is the sixty-three lines alone.
std::string tabela_do_arkusza(const TPolaFormularza& wejscie, const TSeparatory& sep,
                              TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// The data file name proposed for a saved report: "zorvan-RRRR-MM-DD.pdf".
std::string nazwa_pliku_raportu(const TDataObliczen& data);

} // namespace zorvan
