// "Oblicz plik CSV": the page's batch, the very one of zorvan-calc --csv (csv/), run on the
// file's bytes in the module's memory a slice of rows at a time, so that the page stays
// responsive and shows its progress in between.
//
//   zorvan_csv_otworz(dane, rozmiar, ustawienia, rozmiar_ustawien)
//       `dane` is the file's bytes, malloc'd by the script; the batch takes them over. The
//       settings are a packet (pakiet_tekstow.h) of the decimal character, "1" or "" for the
//       55 breakdown columns, the tax rules ("2009" or "2026"), "1" or "" for the decision's
//       60 columns ("Odejść czy zostać?", after the breakdown's) and "1" or "" for the law view's
//       85 columns ("Według ustawy", with the decision its 30 more, after those), which read the
//       file's column data_przyjecia, as zorvan-calc --ustawa does. As the command line's batch: no
//       thousands grouping, and the CSV delimiter follows the decimal separator. Returns the batch,
//       or 0 for malformed settings.
//   zorvan_csv_dalej(wsad, najwiecej)
//       First counts the file's rows for the progress bar, `najwiecej` rows a slice (STAN_LICZY),
//       so that not even that pass over a large file holds the page; then computes up to
//       `najwiecej` more rows a slice (the header first). Returns the batch's report of the
//       slice, six 32-bit little-endian words: how the batch stands (STAN_… below), the rows done,
//       the rows in all (so far, while counting), the rows with an error, the number of bytes and
//       their address: the output made by this slice, or for a stopped batch the message. The
//       report and the bytes are the batch's own and stay as they are until its next call, so
//       that the script copies the output out of the module's memory once, and nothing is copied
//       inside it. 0 when memory ran out.
//   zorvan_csv_zamknij(wsad)
//       Frees the batch, at its end or when the user gives it up.
#include "zorvan/csv/wsad_csv.h"

#include "pakiet_tekstow.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t STAN_DALEJ = 0;     // more rows to come
constexpr std::uint32_t STAN_KONIEC = 1;    // the output is complete
constexpr std::uint32_t STAN_PRZERWANY = 2; // the header (or an empty file) stopped the batch
constexpr std::uint32_t STAN_LICZY = 3;     // counting the rows, more to count

struct TZwalnianie {
    void operator()(std::uint8_t* p) const { std::free(p); }
};

// The rows of the file as the batch will read them, counted a slice at a time: the total for the
// progress bar.
class TLicznikWierszy {
public:
    TLicznikWierszy(std::string_view tekst, const std::string& separator)
        : czytnik_(tekst, separator) {}

    // Counts up to `najwiecej` more rows, or to the end of the file.
    void licz(std::size_t najwiecej) {
        for (std::size_t i = 0; i < najwiecej && !skonczony_; ++i) {
            if (czytnik_.nastepny(wiersz_))
                ++wiersze_;
            else
                skonczony_ = true;
        }
    }

    bool skonczony() const { return skonczony_; }
    // The rows after the header counted so far.
    std::size_t po_naglowku() const { return wiersze_ == 0 ? 0 : wiersze_ - 1; }

private:
    zorvan::csv::TCzytnikCsv czytnik_;
    zorvan::csv::TWierszCsv wiersz_;
    std::size_t wiersze_ = 0;
    bool skonczony_ = false;
};

struct TWsadStrony {
    TWsadStrony(std::uint8_t* dane, std::size_t rozmiar, const zorvan::TSeparatory& separatory,
                bool szczegoly, zorvan::TPrzepisyPodatkowe przepisy, bool decyzja, bool ustawa)
        : dane(dane), tekst(reinterpret_cast<const char*>(dane), rozmiar),
          separator(zorvan::csv::domyslny_separator_csv(separatory)), licznik(tekst, separator),
          czytnik(tekst, separator), pisarz(wyjscie, separator),
          wsad(czytnik, pisarz, separatory, szczegoly, przepisy, decyzja, ustawa) {}

    std::unique_ptr<std::uint8_t, TZwalnianie> dane;
    std::string_view tekst;
    std::string separator;
    TLicznikWierszy licznik;
    std::string wyjscie; // what the writer has given in this slice
    zorvan::csv::TCzytnikCsv czytnik;
    zorvan::csv::TPisarzCsv pisarz;
    zorvan::csv::TWsadCsv wsad;
    bool zaczety = false;
    std::array<std::uint32_t, 6> raport{}; // the report of the last slice
};

// The slice's report over `bajty`, which stay where they are until the next slice. WebAssembly is
// little-endian: the words are the script's as they lie in memory.
const std::uint32_t* raport(std::uint32_t stan, TWsadStrony& w, std::string_view bajty) {
    const zorvan::csv::TWynikWsadu& wynik = w.wsad.wynik();
    w.raport = {stan,
                static_cast<std::uint32_t>(wynik.wiersze),
                static_cast<std::uint32_t>(w.licznik.po_naglowku()),
                static_cast<std::uint32_t>(wynik.wiersze_z_bledem),
                static_cast<std::uint32_t>(bajty.size()),
                static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(bajty.data()))};
    return w.raport.data();
}

const std::uint32_t* nastepny_kawalek(TWsadStrony& w, std::uint32_t najwiecej) {
    w.wyjscie.clear();
    if (!w.licznik.skonczony()) {
        w.licznik.licz(najwiecej);
        // The slice that ends the count says so: the next one computes.
        return raport(w.licznik.skonczony() ? STAN_DALEJ : STAN_LICZY, w, {});
    }
    if (!w.zaczety) {
        w.zaczety = true;
        if (!w.wsad.zacznij()) {
            w.wyjscie = w.wsad.zakoncz().komunikat;
            return raport(STAN_PRZERWANY, w, w.wyjscie);
        }
    }
    std::uint32_t stan = STAN_DALEJ;
    if (w.wsad.oblicz(najwiecej)) {
        w.pisarz.oproznij();
    } else {
        // From memory into memory nothing can fail: the end is the output complete.
        w.wsad.zakoncz();
        stan = STAN_KONIEC;
    }
    return raport(stan, w, w.wyjscie);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE TWsadStrony* zorvan_csv_otworz(std::uint8_t* dane, std::size_t rozmiar,
                                                    const std::uint8_t* ustawienia,
                                                    std::size_t rozmiar_ustawien) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(ustawienia, rozmiar_ustawien);
    const auto przepisy = teksty && teksty->size() == 5
                              ? zorvan::przepisy_podatkowe_z_nazwy((*teksty)[2])
                              : std::nullopt;
    if (!przepisy) {
        std::free(dane);
        return nullptr;
    }
    // The decimal character as the browser's language writes it, under the one-character rule.
    const zorvan::TSeparatory separatory =
        zorvan::separatory_z_ustawien(std::string((*teksty)[0]), std::string());
    return new TWsadStrony(dane, rozmiar, separatory, (*teksty)[1] == "1", *przepisy,
                           (*teksty)[3] == "1", (*teksty)[4] == "1");
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* zorvan_csv_dalej(TWsadStrony* w,
                                                           std::uint32_t najwiecej) {
    try {
        return nastepny_kawalek(*w, najwiecej);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE void zorvan_csv_zamknij(TWsadStrony* w) {
    delete w;
}

} // extern "C"
