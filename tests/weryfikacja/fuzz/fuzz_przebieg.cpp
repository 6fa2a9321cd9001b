// A whole run (START) on sixteen fuzzed input texts: the bytes after the first, split at '\n'
// into the inputs in declaration order (missing ones stay "0"). The first byte picks the
// separators. Checked: every result text is empty, "BRAK", a warning text or a number in the
// exact format; an error is one of the three messages (a conversion error quoting one of the
// inputs) and leaves every result empty unless a formula step raised it; no input changes; a
// second run on the same texts leaves the same results. The report of the same texts exists
// exactly when the run showed results, holds the run's texts, and raises the run's error.

#include "niezmienniki.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/raport.h"

#include <array>
#include <cstdint>
#include <string>

using namespace zorvan;
using namespace zorvan::weryfikacja;

namespace {

struct TZapisPrzebiegu {
    std::array<std::string, LICZBA_POL_WYNIKOWYCH> wyniki;
    std::string komunikat;
    bool blad = false;
    bool ostrzezenie = false;
};

TZapisPrzebiegu wykonaj_i_zbierz(const std::array<std::string, LICZBA_POL_WEJSCIOWYCH>& wejscia,
                                 const TSeparatory& sep) {
    TPolaFormularza pola;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        pole_wejsciowe(pola, i) = wejscia[i];
    TZapisPrzebiegu p;
    try {
        p.ostrzezenie = wykonaj_obliczenia(pola, sep) == TStanObliczen::ostrzezenie;
    } catch (const Exception& e) {
        p.blad = true;
        p.komunikat = e.Message();
    }
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        if (pole_wejsciowe(pola, i) != wejscia[i])
            naruszenie("an input changed", NAZWY_POL_WEJSCIOWYCH[i]);
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        p.wyniki[i] = pole_wynikowe(pola, i);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0)
        return 0;
    const TSeparatory sep = separatory_z_bajtu(dane[0]);
    std::array<std::string, LICZBA_POL_WEJSCIOWYCH> wejscia;
    wejscia.fill("0");
    std::size_t pole = 0;
    std::string biezace;
    for (std::size_t i = 1; i <= rozmiar && pole < LICZBA_POL_WEJSCIOWYCH; ++i) {
        if (i == rozmiar || dane[i] == '\n') {
            wejscia[pole++] = biezace;
            biezace.clear();
        } else {
            biezace += static_cast<char>(dane[i]);
        }
    }

    const TZapisPrzebiegu p = wykonaj_i_zbierz(wejscia, sep);
    if (p.blad && !dozwolony_komunikat(p.komunikat, wejscia.data(), wejscia.size()))
        naruszenie("unexpected error message", p.komunikat);
    bool wszystkie_puste = true;
    for (const auto& w : p.wyniki) {
        if (!dozwolony_wynik(w, sep))
            naruszenie("result text", w);
        wszystkie_puste = wszystkie_puste && w.empty();
    }
    // A text that cannot be read is met by the checks, before anything is written.
    if (p.blad && p.komunikat.ends_with("is not a valid floating point value") && !wszystkie_puste)
        naruszenie("results written before a conversion error", p.komunikat);

    const TZapisPrzebiegu drugi = wykonaj_i_zbierz(wejscia, sep);
    if (drugi.wyniki != p.wyniki || drugi.komunikat != p.komunikat)
        naruszenie("a second run differs", p.komunikat);

    TPolaFormularza pola;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        pole_wejsciowe(pola, i) = wejscia[i];
    try {
        const std::optional<TRaport> raport = zbuduj_raport(pola, sep, {2026, 12, 16});
        if (p.blad)
            naruszenie("a report despite the run's error", p.komunikat);
        if (raport.has_value() == p.ostrzezenie)
            naruszenie("a report exactly when the run showed results", "");
        if (raport) {
            for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
                if (pole_wynikowe(raport->pola, i) != p.wyniki[i])
                    naruszenie("the report's text differs from the run's", p.wyniki[i]);
            for (const std::string& t : raport->szczegoly)
                if (t != "TAK" && t != "NIE" && !dozwolony_wynik(t, sep))
                    naruszenie("breakdown text", t);
        }
    } catch (const Exception& e) {
        if (!p.blad || e.Message() != p.komunikat)
            naruszenie("the report raised an error the run did not", e.Message());
    }
    return 0;
}
