#include "zorvan/cli/pomoc.h"

#include "zorvan/pola_formularza.h"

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
  --help          this text
  --version       the version

Input fields:)";
    for (std::size_t i = 0; i < NAZWY_POL_WEJSCIOWYCH.size(); ++i) {
        t += i % 4 == 0 ? "\n  " : " ";
        t += NAZWY_POL_WEJSCIOWYCH[i];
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
