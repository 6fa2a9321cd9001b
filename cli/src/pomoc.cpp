#include "zorvan/cli/pomoc.h"

#include "zorvan/decyzja.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/raport.h"
#include "zorvan/systemy.h"
#include "zorvan/ustawa.h"

#include <string>

#include <algorithm>

namespace zorvan::cli {

namespace {

// An option's description starts in this column, and no line goes beyond this width.
constexpr std::size_t WCIECIE_OPISU = 18;
constexpr std::size_t SZEROKOSC_POMOCY = 79;

// A no-break space (U+00A0) in a text of the table: holds two words together, prints as a blank.
constexpr std::string_view TWARDA_SPACJA = "\u00a0";

// A paragraph that starts at the margin is as wide as the screen's 80 columns.
constexpr std::size_t SZEROKOSC_AKAPITU = 80;

// `tekst` wrapped at blanks into lines of `szerokosc`, each after `wciecie` blanks; the first
// line goes after `poczatek`, which fills that column (an option's description by default).
std::string zawin(std::string_view poczatek, std::string_view tekst,
                  std::size_t wciecie = WCIECIE_OPISU, std::size_t szerokosc = SZEROKOSC_POMOCY) {
    std::string wynik(poczatek);
    std::size_t dlugosc = poczatek.size();
    bool pierwsze = true;
    while (!tekst.empty()) {
        const std::size_t koniec = std::min(tekst.find(' '), tekst.size());
        std::string slowo(tekst.substr(0, koniec));
        tekst.remove_prefix(std::min(koniec + 1, tekst.size()));
        for (std::size_t i = slowo.find(TWARDA_SPACJA); i != std::string::npos;
             i = slowo.find(TWARDA_SPACJA, i + 1))
            slowo.replace(i, TWARDA_SPACJA.size(), " ");
        if (!pierwsze && dlugosc + 1 + slowo.size() > szerokosc) {
            wynik += '\n';
            wynik.append(wciecie, ' ');
            dlugosc = wciecie;
        } else if (!pierwsze) {
            wynik += ' ';
            ++dlugosc;
        }
        wynik += slowo;
        dlugosc += slowo.size();
        pierwsze = false;
    }
    return wynik + '\n';
}

// A paragraph at the margin.
std::string akapit(std::string_view tekst) {
    return zawin({}, tekst, 0, SZEROKOSC_AKAPITU);
}

std::string liczba(std::size_t n) {
    return std::to_string(n);
}

// "both systems" for two, "the 3 systems" for more.
std::string wszystkie_systemy() {
    return SYSTEMY.size() == 2 ? "both systems" : "the " + liczba(SYSTEMY.size()) + " systems";
}

// The systems' names in their order: "stary and then nowy", "stary, nowy and then X".
std::string kolejnosc_systemow() {
    std::string tekst;
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        if (i > 0)
            tekst += i + 1 == SYSTEMY.size() ? " and then " : ", ";
        tekst += nazwa_systemu(SYSTEMY[i]);
    }
    return tekst;
}

// --podatek's lines: the names of the rules, the pension's own rules, what each other set changes.
std::string opis_opcji_podatku() {
    std::string tekst =
        "the tax and health-contribution rules: " + lista_przepisow_podatkowych(" (default)") +
        ". The pension itself (base, rates, caps, " + wszystkie_systemy() +
        ", the age rule, the checks) follows the rules of 13 February 2009 either way;";
    std::string_view miedzy = " ";
    for (const TOpisPrzepisowPodatkowych& p : PRZEPISY_PODATKOWE)
        if (!p.slowa.w_pomocy.empty()) {
            tekst += miedzy;
            tekst += p.slowa.w_pomocy;
            miedzy = "; ";
        }
    return zawin("  --podatek=R     ", tekst);
}

// --ustawa's lines: the date, the three articles, the names, the new system's honest name.
std::string opis_opcji_ustawy() {
    const std::string ustawa = liczba(LICZBA_POL_USTAWY);
    const std::string decyzje = liczba(LICZBA_POL_DECYZJI_SYSTEMU);
    std::string t = zawin(
        "  --ustawa        ",
        "also the pension by the law in force (\"Według ustawy\"), by the article that " +
            std::string(POLE_DATY_PRZYJECIA) +
            ", the date of first joining the service (RRRR-MM-DD or DD.MM.RRRR, blanks around "
            "it ignored; FIELD=TEXT or a CSV column, taken without --ustawa too and then not "
            "read), puts the officer under: up to 1\u00a0January 1999 art. 15, the old system; up "
            "to "
            "31\u00a0December 2012 art. 15a, the old system without civilian work and school, "
            "which "
            "go to a ZUS pension paid beside it; later art.\u00a018e, 60\u00a0% of the base for 25 "
            "years "
            "and 3\u00a0% a year beyond, 75\u00a0% at most, the base taken as today's pay, its "
            "increases "
            "not counted. " +
            ustawa + " more lines NAME<TAB>TEXT after all the others (with --csv, " + ustawa +
            " more columns), and with --decyzja " + decyzje +
            " more after them, ustawa_decyzja_od ... ustawa_suma_do_90: the decision over "
            "ustawa0 ... ustawa20, as --decyzja's S_ texts below with S = ustawa:");
    t += R"(                    ustawa_przepis the article (art. 15, art. 15a, art. 18e);
                                   without a date BRAK DATY PRZYJĘCIA
                    ustawa0 ... ustawa20   the net pension after k more years;
                                   BRAK below 15 years of service at leaving
                                   (25 under art. 18e)
                    ustawa_wysluga0 ... ustawa_wysluga20   its rate
                    wybor0 ... wybor20   under art. 15 or 15a from 25 years at
                                   leaving, the art. 18e net the officer may
                                   choose instead (art. 18h); else empty
                    wybor_prog0 ... wybor_prog20   by how many percent the
                                   average pay of 10 years would have to
                                   exceed the base for art. 18e to give as
                                   much, one decimal
)";
    t += zawin(
        std::string(WCIECIE_OPISU, ' '),
        "A wrong date is the run's error, found before the checks. Every text is empty "
        "when the run ended with a warning or an error. The new system's rules (65\u00a0% at "
        "25 years, the age rule lifting the rate to 80\u00a0%) are this calculation's own and "
        "differ from art. 18e, which applies to officers who joined from 2013.");
    return t;
}

} // namespace

std::string lista_przepisow_podatkowych(std::string_view po_domyslnych) {
    std::string lista;
    for (std::size_t i = 0; i < LICZBA_PRZEPISOW_PODATKOWYCH; ++i) {
        if (i > 0)
            lista += i + 1 == LICZBA_PRZEPISOW_PODATKOWYCH ? " or " : ", ";
        lista += PRZEPISY_PODATKOWE[i].nazwa;
        if (PRZEPISY_PODATKOWE[i].przepisy == DOMYSLNE_PRZEPISY_PODATKOWE)
            lista += po_domyslnych;
    }
    return lista;
}

std::string_view linia_uzycia() {
    return "Usage: zorvan-calc [OPTIONS] [FIELD=TEXT ...]\n"
           "       zorvan-calc [OPTIONS] --csv [FILE]\n";
}

std::string tekst_pomocy() {
    std::string t(linia_uzycia());
    const std::string wyniki = liczba(LICZBA_POL_WYNIKOWYCH);
    const std::string szczegoly = liczba(LICZBA_SZCZEGOLOW);
    const std::string decyzje = liczba(LICZBA_POL_DECYZJI);
    t += "\nEstimates a police officer's monthly pension, as the Zorvan window does.\n\n";
    t += akapit("One run: each FIELD=TEXT sets one input field; everything after the first '=' is "
                "the text, as is. Fields not named hold \"0\". Prints the " +
                wyniki + " result fields, one per line, as FIELD<TAB>TEXT.");
    t += '\n';
    t += akapit("Batch: --csv reads CSV from FILE (or standard input) whose header names input "
                "fields, one officer per row, and writes CSV: the " +
                wyniki +
                " result fields and `blad`, the error text of the row or empty. FILE is the one "
                "operand that is not FIELD=TEXT, before or after the options, or --csv=FILE; a "
                "file named like FIELD=TEXT is given as ./NAME.");
    t += R"(
Options:
  --decimal=C     decimal separator (default: from the locale)
  --thousands=C   thousands separator; --thousands= for none (default: the
                  locale's in one run, none with --csv, so that a spreadsheet
                  takes the amounts as numbers)
  --delimiter=C   CSV delimiter (default: ';' when the decimal separator is ',',
                  else ',')
  --csv [FILE]    batch mode; also --csv=FILE
)";
    t += opis_opcji_podatku();
    // Its lines as they were laid out for two systems; the counts come from the tables.
    t += "  --szczegoly     also the breakdown of today's result under " + wszystkie_systemy() +
         ": " + szczegoly + "\n                  more lines NAME<TAB>TEXT after the " + wyniki +
         " (with --csv, " + szczegoly + " more" + R"(
                  columns after `blad`), in the order listed below; amounts
                  as the results write them, caps and rules TAK or NIE, BRAK
                  for a result the rules withhold; every text empty when the
                  run ended with a warning or an error
)";
    t += opis_opcji_ustawy();
    t += zawin("  --decyzja       ",
               "also \"leave now or serve on?\" for " + wszystkie_systemy() + ", from the " +
                   liczba(1 + LATA_PROGNOZY) + " net pensions each shows: " + decyzje +
                   " more lines NAME<TAB>TEXT after the " + wyniki + " and after --szczegoly's " +
                   szczegoly + " (with --csv, " + decyzje + " more columns there), for " +
                   kolejnosc_systemow() + " (S):");
    t += R"(                    S_decyzja_od   the fewest further years with a pension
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
    t += "\n  " + std::string(POLE_DATY_PRZYJECIA) + " (the date of joining, read with --ustawa)";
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
