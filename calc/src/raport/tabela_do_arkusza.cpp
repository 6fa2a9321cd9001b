// The inputs and results as a table a spreadsheet takes: caption TAB value per line. Amounts
// carry no thousands separator: a spreadsheet in a Polish locale reads "1 733,33" with the
// narrow no-break space as text, and a column of such cells cannot be summed.
#include "raport/podpisy.h"
#include "rozszerzona/precyzja_x87.h"
#include "zorvan/obliczenia.h"
#include "zorvan/raport.h"

namespace zorvan {

namespace {

// A cell keeps to its line and its column.
void dopisz_komorke(std::string& tabela, std::string_view tekst) {
    for (const char z : tekst)
        tabela += (z == '\t' || z == '\n' || z == '\r') ? ' ' : z;
}

void dopisz_wiersz(std::string& tabela, std::string_view podpis, std::string_view tekst) {
    dopisz_komorke(tabela, podpis);
    tabela += '\t';
    dopisz_komorke(tabela, tekst);
    tabela += '\n';
}

} // namespace

std::string tabela_do_arkusza(const TPolaFormularza& wejscie, const TSeparatory& sep,
                              TPrzepisyPodatkowe przepisy) {
    // The run holds the x87 unit at 64 bits itself; the guard here keeps every number the table
    // writes to the same width, whatever the table does besides the run.
    const detail::TPrecyzja64 precyzja;
    TSeparatory bez_grupowania = sep;
    bez_grupowania.separator_tysiecy.clear();
    TPolaFormularza pola = wejscie;
    wykonaj_obliczenia(pola, bez_grupowania, przepisy);

    std::string tabela;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        dopisz_wiersz(tabela, detail::PODPISY_POL_WEJSCIOWYCH[i], pole_wejsciowe(pola, i));
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        dopisz_wiersz(tabela, detail::podpis_pola_wynikowego(i), pole_wynikowe(pola, i));
    if (const std::string_view w_arkuszu = opis_przepisow(przepisy).slowa.w_arkuszu;
        !w_arkuszu.empty())
        dopisz_wiersz(tabela, "Podatek i składka zdrowotna", w_arkuszu);
    return tabela;
}

} // namespace zorvan
