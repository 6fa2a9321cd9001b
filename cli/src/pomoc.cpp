#include "zorvan/cli/pomoc.h"

#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"

#include <algorithm>

namespace zorvan::cli {

std::string_view linia_uzycia() {
    return "Usage: zorvan-calc [OPTIONS] [FIELD=TEXT ...]\n"
           "       zorvan-calc [OPTIONS] --csv [FILE]\n";
}

std::string tekst_pomocy() {
    std::string t(linia_uzycia());
    t += R"(
Estimates a police officer's monthly pension, as the Zorvan window does.

One run: each FIELD=TEXT sets one input field; everything after the first '=' is
the text, as is. Fields not named hold "0". Prints the 47 result fields, one per
line, as FIELD<TAB>TEXT.

Batch: --csv reads CSV from FILE (or standard input) whose header names input
fields, one officer per row, and writes CSV: the 47 result fields and `blad`,
the error text of the row or empty.

Options:
  --decimal=C     decimal separator (default: from the locale)
  --thousands=C   thousands separator; --thousands= for none (default: the
                  locale's in one run, none with --csv, so that a spreadsheet
                  takes the amounts as numbers)
  --delimiter=C   CSV delimiter (default: ';' when the decimal separator is ',',
                  else ',')
  --csv [FILE]    batch mode
  --podatek=R     the tax and health-contribution rules: 2009 (default) or
                  2026. The pension itself (base, rates, caps, both systems,
                  the age rule, the checks) follows the rules of 13 February
                  2009 either way; 2026 changes only the contribution and the
                  tax: 9 % health contribution, none of it deductible; tax 12 %
                  of the gross rounded to whole zloty, less 300, or above
                  10 000 a month 900 plus 32 % of the excess (the year's tax
                  averaged over the months); whole zloty, never below zero
  --szczegoly     also the breakdown of today's result under both systems: 55
                  more lines NAME<TAB>TEXT after the 47 (with --csv, 55 more
                  columns after `blad`), in the order listed below; amounts
                  as the results write them, caps and rules TAK or NIE, BRAK
                  for a result the rules withhold; every text empty when the
                  run ended with a warning or an error
  --decyzja       also "leave now or serve on?" for both systems, from the 21
                  net pensions each shows: 60 more lines NAME<TAB>TEXT after
                  the 47 and after --szczegoly's 55 (with --csv, 60 more
                  columns there), for stary and then nowy (S):
                    S_decyzja_od   the fewest further years with a pension
                    S_najwyzsza_od the fewest further years to the highest
                    S_zwrot_1 ... S_zwrot_20   after k more years, the months
                                   from today until the higher pension has
                                   paid back the pension not drawn meanwhile;
                                   NIGDY when it is not higher, BRAK without
                                   a pension, empty for S_decyzja_od itself
                    S_najlepiej_do_H, S_suma_do_H for H = 75, 80, 85, 90: the
                                   further years that draw the most in total
                                   until age H, and that total (BRAK when H
                                   comes before the earliest leaving)
                  A system without any pension shows BRAK in all its texts,
                  one with an amount of 10 000 000 or more POZA ZAKRESEM. It
                  compares pensions only, in today's money: no pay while
                  serving, other income, indexation, 13th or 14th pension or
                  limits on earning. Every text is empty when the run ended
                  with a warning or an error
  --help          this text
  --version       the version

Input fields:)";
    for (std::size_t i = 0; i < NAZWY_POL_WEJSCIOWYCH.size(); ++i) {
        t += i % 4 == 0 ? "\n  " : " ";
        t += NAZWY_POL_WEJSCIOWYCH[i];
    }
    t += R"(

Breakdown names (--szczegoly), two to a line in their order:)";
    // Two columns, the second where the longest name of the first would leave two blanks.
    std::size_t szerokosc = 0;
    for (const std::string_view nazwa : NAZWY_SZCZEGOLOW)
        szerokosc = std::max(szerokosc, nazwa.size() + 2);
    for (std::size_t i = 0; i < NAZWY_SZCZEGOLOW.size(); ++i) {
        if (i % 2 == 0)
            t += "\n  ";
        else
            t.append(szerokosc - NAZWY_SZCZEGOLOW[i - 1].size(), ' ');
        t += NAZWY_SZCZEGOLOW[i];
    }
    t += R"(

Exit status: 0 results or warnings; 1 a run (or a CSV row) ended with an error;
2 a wrong command line, a bad CSV header, or input or output that failed.
)";
    return t;
}

std::string tekst_wersji() {
    return std::string("zorvan-calc ") + ZORVAN_WERSJA + "\n";
}

} // namespace zorvan::cli
