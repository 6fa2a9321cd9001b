// "Oblicz plik CSV": the page's batch, the very one of zorvan-calc --csv (csv/), run on the
// file's bytes in the module's memory a slice of rows at a time, so that the page stays
// responsive and shows its progress in between.
//
//   zorvan_csv_otworz(dane, rozmiar, ustawienia, rozmiar_ustawien)
//       `dane` is the file's bytes, malloc'd by the script; the batch takes them over. The
//       settings are a packet (pakiet_tekstow.h) of the decimal separator, "1" or "" for the
//       55 breakdown columns and the tax rules ("2009" or "2026"). As the command line's batch: no
//       thousands grouping, and the CSV delimiter follows the decimal separator. Returns the batch,
//       or 0 for malformed settings.
//   zorvan_csv_dalej(wsad, najwiecej)
//       Computes up to `najwiecej` more rows (the header first) and returns a malloc'd block for
//       the script to free: 32-bit little-endian words, how the batch stands (STAN_… below), the
//       rows done, the rows in all, the rows with an error, the number of bytes, then the bytes:
//       the output made by this slice, or for a stopped batch the message.
//   zorvan_csv_zamknij(wsad)
//       Frees the batch, at its end or when the user gives it up.
#include "zorvan/csv/wsad_csv.h"

#include "pakiet_tekstow.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t STAN_DALEJ = 0;     // more rows to come
constexpr std::uint32_t STAN_KONIEC = 1;    // the output is complete
constexpr std::uint32_t STAN_PRZERWANY = 2; // the header (or an empty file) stopped the batch

struct TZwalnianie {
    void operator()(std::uint8_t* p) const { std::free(p); }
};

// The rows after the header, as the batch will read them: the total for the progress bar.
std::size_t wiersze_po_naglowku(std::string_view tekst, const std::string& separator) {
    zorvan::csv::TCzytnikCsv czytnik(tekst, separator);
    zorvan::csv::TWierszCsv wiersz;
    std::size_t wiersze = 0;
    while (czytnik.nastepny(wiersz))
        ++wiersze;
    return wiersze == 0 ? 0 : wiersze - 1;
}

struct TWsadStrony {
    TWsadStrony(std::uint8_t* dane, std::size_t rozmiar, const zorvan::TSeparatory& separatory,
                bool szczegoly, zorvan::TPrzepisyPodatkowe przepisy)
        : dane(dane), tekst(reinterpret_cast<const char*>(dane), rozmiar),
          separator(zorvan::csv::domyslny_separator_csv(separatory)),
          razem(wiersze_po_naglowku(tekst, separator)), czytnik(tekst, separator),
          pisarz(wyjscie, separator), wsad(czytnik, pisarz, separatory, szczegoly, przepisy) {}

    std::unique_ptr<std::uint8_t, TZwalnianie> dane;
    std::string_view tekst;
    std::string separator;
    std::size_t razem;
    std::string wyjscie; // what the writer has given since the last slice
    zorvan::csv::TCzytnikCsv czytnik;
    zorvan::csv::TPisarzCsv pisarz;
    zorvan::csv::TWsadCsv wsad;
    bool zaczety = false;
};

void dopisz_slowo(std::uint8_t*& p, std::size_t wartosc) {
    for (int bajt = 0; bajt < 4; ++bajt)
        *p++ = static_cast<std::uint8_t>((wartosc >> (8 * bajt)) & 0xFF);
}

std::uint8_t* blok(std::uint32_t stan, const TWsadStrony& w, std::string_view bajty) {
    auto* poczatek = static_cast<std::uint8_t*>(std::malloc(20 + bajty.size()));
    if (poczatek == nullptr)
        return nullptr;
    std::uint8_t* p = poczatek;
    const zorvan::csv::TWynikWsadu& wynik = w.wsad.wynik();
    for (const std::size_t slowo :
         {std::size_t{stan}, wynik.wiersze, w.razem, wynik.wiersze_z_bledem, bajty.size()})
        dopisz_slowo(p, slowo);
    if (!bajty.empty())
        std::memcpy(p, bajty.data(), bajty.size());
    return poczatek;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE TWsadStrony* zorvan_csv_otworz(std::uint8_t* dane, std::size_t rozmiar,
                                                    const std::uint8_t* ustawienia,
                                                    std::size_t rozmiar_ustawien) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(ustawienia, rozmiar_ustawien);
    const auto przepisy = teksty && teksty->size() == 3
                              ? zorvan::przepisy_podatkowe_z_nazwy((*teksty)[2])
                              : std::nullopt;
    if (!przepisy) {
        std::free(dane);
        return nullptr;
    }
    const zorvan::TSeparatory separatory{std::string((*teksty)[0]), ""};
    return new TWsadStrony(dane, rozmiar, separatory, (*teksty)[1] == "1", *przepisy);
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_csv_dalej(TWsadStrony* w, std::uint32_t najwiecej) {
    if (!w->zaczety) {
        w->zaczety = true;
        if (!w->wsad.zacznij())
            return blok(STAN_PRZERWANY, *w, w->wsad.zakoncz().komunikat);
    }
    const bool dalej = w->wsad.oblicz(najwiecej);
    std::uint32_t stan = STAN_DALEJ;
    if (!dalej) {
        // From memory into memory nothing can fail: the end is the output complete.
        w->wsad.zakoncz();
        stan = STAN_KONIEC;
    } else {
        w->pisarz.oproznij();
    }
    std::uint8_t* wynik = blok(stan, *w, w->wyjscie);
    w->wyjscie.clear();
    return wynik;
}

EMSCRIPTEN_KEEPALIVE void zorvan_csv_zamknij(TWsadStrony* w) {
    delete w;
}

} // extern "C"
