// zorvan-calc: the pension calculation without a window, for one officer or a CSV batch.

#include "src/system.h"
#include "zorvan/cli/argumenty.h"
#include "zorvan/cli/jeden_oficer.h"
#include "zorvan/cli/pomoc.h"
#include "zorvan/csv/wsad_csv.h"
#include "zorvan/separatory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace zorvan::cli;
using namespace zorvan::csv;

// The exit statuses. Whatever keeps the program from doing its work at all shares 2, as --help
// and the README say; the names tell the cases apart.
constexpr int STATUS_DOBRZE = 0;
constexpr int STATUS_BLAD_PRZEBIEGU = 1;       // a run, or a CSV row, ended with an error
constexpr int STATUS_ZLE_UZYCIE = 2;           // the command line is wrong
constexpr int STATUS_BLAD_WEJSCIA_WYJSCIA = 2; // the input cannot be opened, read or taken as
                                               // a batch, or the output cannot be written
constexpr int STATUS_BLAD_WEWNETRZNY = 2;      // anything else, running out of memory, say

// Both write lines of text, ended the system's way; the CSV is written by TPisarzCsv.
void na_stderr(std::string_view tekst) {
    const std::string wiersze = wiersze_systemu(tekst);
    std::fwrite(wiersze.data(), 1, wiersze.size(), stderr);
}

bool na_stdout(std::string_view tekst) {
    const std::string wiersze = wiersze_systemu(tekst);
    return std::fwrite(wiersze.data(), 1, wiersze.size(), stdout) == wiersze.size() &&
           std::fflush(stdout) == 0;
}

int blad(std::string_view komunikat, int status) {
    na_stderr("zorvan-calc: " + std::string(komunikat) + "\n");
    return status;
}

zorvan::TSeparatory separatory(const TPolecenie& p) {
    zorvan::TSeparatory s = zorvan::odczytaj_separatory();
    if (p.separator_dziesietny)
        s.separator_dziesietny = *p.separator_dziesietny;
    if (p.separator_tysiecy)
        s.separator_tysiecy = *p.separator_tysiecy;
    else if (p.tryb == TTryb::wsad_csv)
        // A batch is read by a spreadsheet, and a spreadsheet takes "1 733,33" (the Polish
        // locale groups with U+202F) as text that no sum counts. Only --thousands groups there.
        s.separator_tysiecy.clear();
    return s;
}

int pojedynczy(const TPolecenie& p) {
    const TWynikJednegoOficera wynik =
        oblicz_jednego_oficera(p.teksty, separatory(p), p.szczegoly,
                               p.przepisy.value_or(zorvan::DOMYSLNE_PRZEPISY_PODATKOWE), p.decyzja,
                               p.ustawa, p.data_przyjecia.value_or(std::string()));
    // The results first, complete, then the error: a reader of both streams sees them in order.
    if (!na_stdout(wynik.wiersze))
        return blad("the output cannot be written", STATUS_BLAD_WEJSCIA_WYJSCIA);
    if (wynik.blad)
        return blad(*wynik.blad, STATUS_BLAD_PRZEBIEGU);
    return STATUS_DOBRZE;
}

int wsad(const TPolecenie& p) {
    const zorvan::TSeparatory sep = separatory(p);
    const std::string separator_csv = p.separator_csv.value_or(domyslny_separator_csv(sep));

    // FILE is only ever opened for reading.
    std::FILE* wejscie = stdin;
    if (p.plik_csv) {
        wejscie = otworz_do_odczytu(*p.plik_csv);
        if (wejscie == nullptr)
            return blad("cannot open " + *p.plik_csv + ": " + std::strerror(errno),
                        STATUS_BLAD_WEJSCIA_WYJSCIA);
    }
    const TWynikWsadu wynik = oblicz_wsad_csv(
        wejscie, stdout, sep, separator_csv, p.szczegoly,
        p.przepisy.value_or(zorvan::DOMYSLNE_PRZEPISY_PODATKOWE), p.decyzja, p.ustawa);
    if (wejscie != stdin)
        std::fclose(wejscie);

    switch (wynik.stan) {
    case TStanWsadu::bez_bledow:
        return STATUS_DOBRZE;
    case TStanWsadu::bledy_w_wierszach:
        return STATUS_BLAD_PRZEBIEGU;
    case TStanWsadu::przerwany:
        break;
    }
    return blad((p.plik_csv ? *p.plik_csv + ": " : std::string()) + wynik.komunikat,
                STATUS_BLAD_WEJSCIA_WYJSCIA);
}

int wykonaj(const std::vector<std::string>& teksty) {
    const std::vector<std::string_view> argumenty(teksty.begin(), teksty.end());
    const auto odczyt = czytaj_argumenty(argumenty);
    if (const auto* b = std::get_if<TBladUzycia>(&odczyt)) {
        na_stderr("zorvan-calc: " + b->opis + "\n");
        na_stderr(linia_uzycia());
        na_stderr("Try 'zorvan-calc --help' for more information.\n");
        return STATUS_ZLE_UZYCIE;
    }
    const auto& polecenie = std::get<TPolecenie>(odczyt);
    switch (polecenie.tryb) {
    case TTryb::pomoc:
        return na_stdout(tekst_pomocy()) ? STATUS_DOBRZE : STATUS_BLAD_WEJSCIA_WYJSCIA;
    case TTryb::wersja:
        return na_stdout(tekst_wersji()) ? STATUS_DOBRZE : STATUS_BLAD_WEJSCIA_WYJSCIA;
    case TTryb::wsad_csv:
        return wsad(polecenie);
    case TTryb::jeden_oficer:
        break;
    }
    return pojedynczy(polecenie);
}

int wykonaj_pilnujac(const std::vector<std::string>& argumenty) {
    // A run's own errors are reported where they happen; this only keeps anything else (running
    // out of memory, say) from ending the program without a word.
    try {
        return wykonaj(argumenty);
    } catch (const std::exception& e) {
        return blad(std::string("internal error: ") + e.what(), STATUS_BLAD_WEWNETRZNY);
    }
}

} // namespace

#ifdef _WIN32
// Windows hands main its arguments in the ANSI code page, where a no-break space or a Polish
// letter may not exist; wmain gets them as the user typed them, in UTF-16.
int wmain(int argc, wchar_t** argv) {
    przygotuj_strumienie();
    const auto argumenty = argumenty_utf8(argc, argv);
    if (!argumenty)
        return blad("an argument is not valid Unicode text", STATUS_ZLE_UZYCIE);
    return wykonaj_pilnujac(*argumenty);
}
#else
int main(int argc, char** argv) {
    przygotuj_strumienie();
    return wykonaj_pilnujac(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
