#include "zorvan/csv/wsad_csv.h"

#include "zorvan/csv/bledy_przebiegu.h"
#include "zorvan/csv/czytnik_csv.h"
#include "zorvan/csv/pisarz_csv.h"
#include "zorvan/csv/szczegoly_przebiegu.h"
#include "zorvan/decyzja.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace zorvan::csv {

namespace {

std::string w_linii(std::size_t linia, std::string_view opis) {
    return "line " + std::to_string(linia) + ": " + std::string(opis);
}

TWynikWsadu przerwany(std::string komunikat) {
    return {TStanWsadu::przerwany, std::move(komunikat), 0, 0};
}

// The column of the date of joining among the input fields' positions.
constexpr std::size_t KOLUMNA_DATY = SIZE_MAX;

std::string_view nazwa_kolumny(std::size_t kolumna) {
    return kolumna == KOLUMNA_DATY ? POLE_DATY_PRZYJECIA : NAZWY_POL_WEJSCIOWYCH[kolumna];
}

// The input field of each header column (KOLUMNA_DATY for the date), or what is wrong with the
// header.
std::optional<std::string> czytaj_naglowek(const TWierszCsv& naglowek,
                                           std::vector<std::size_t>& kolumny) {
    if (!naglowek.problem.empty())
        return w_linii(naglowek.linia, naglowek.problem);
    for (std::size_t j = 0; j < naglowek.liczba_pol; ++j) {
        const std::string& nazwa = naglowek.pola[j];
        if (!poprawny_utf8(nazwa))
            return w_linii(naglowek.linia, "invalid UTF-8 in the header");
        const auto pozycja =
            nazwa == POLE_DATY_PRZYJECIA ? KOLUMNA_DATY : pozycja_pola_wejsciowego(nazwa);
        if (!pozycja)
            return w_linii(naglowek.linia, "'" + nazwa + "' in the header is not an input field");
        if (std::find(kolumny.begin(), kolumny.end(), *pozycja) != kolumny.end())
            return w_linii(naglowek.linia, "'" + nazwa + "' stands twice in the header");
        kolumny.push_back(*pozycja);
    }
    return std::nullopt;
}

// What keeps a row from being run at all, or nothing. The date's text counts only where it is
// read.
std::optional<std::string> sprawdz_wiersz(const TWierszCsv& wiersz,
                                          const std::vector<std::size_t>& kolumny, bool z_data) {
    if (!wiersz.problem.empty())
        return w_linii(wiersz.linia, wiersz.problem);
    if (wiersz.liczba_pol != kolumny.size())
        return w_linii(wiersz.linia, std::to_string(wiersz.liczba_pol) +
                                         " fields, the header has " +
                                         std::to_string(kolumny.size()));
    for (std::size_t j = 0; j < kolumny.size(); ++j)
        if ((z_data || kolumny[j] != KOLUMNA_DATY) && !poprawny_utf8(wiersz.pola[j]))
            return w_linii(wiersz.linia, blad_utf8(nazwa_kolumny(kolumny[j])));
    return std::nullopt;
}

} // namespace

std::string domyslny_separator_csv(const TSeparatory& separatory) {
    return separatory.separator_dziesietny == "," ? ";" : ",";
}

TWsadCsv::TWsadCsv(TCzytnikCsv& czytnik, TPisarzCsv& pisarz, const TSeparatory& separatory,
                   bool szczegoly, TPrzepisyPodatkowe przepisy, bool decyzja, bool ustawa)
    : czytnik_(czytnik), pisarz_(pisarz), separatory_(separatory), szczegoly_(szczegoly),
      przepisy_(przepisy), decyzja_(decyzja),
      decyzja_teksty_(decyzja ? std::make_unique<TTekstyDecyzjiWiersza>() : nullptr),
      decyzja_bez_cudzyslowow_(!pisarz_.moze_wymagac_cudzyslowu(znaki_tekstow_decyzji(separatory))),
      ustawa_(ustawa), ustawa_teksty_(ustawa ? std::make_unique<TTekstyUstawyWiersza>() : nullptr),
      ustawa_bez_cudzyslowow_(!pisarz_.moze_wymagac_cudzyslowu(znaki_tekstow_ustawy(separatory))),
      ustawa_zlaczona_(ustawa && ustawa_bez_cudzyslowow_ &&
                       ustawa_teksty_->lacz_separatorem(pisarz_.separator())) {
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        wyniki_[i] = &pole_wynikowe(pola_, i);
}

bool TWsadCsv::zacznij() {
    if (!czytnik_.nastepny(wiersz_) || czytnik_.blad_odczytu()) {
        wynik_ = przerwany(czytnik_.blad_odczytu() ? "the input cannot be read"
                                                   : "the input is empty: no header row");
        return false;
    }
    if (auto problem = czytaj_naglowek(wiersz_, kolumny_)) {
        wynik_ = przerwany(std::move(*problem));
        return false;
    }
    for (const std::string_view nazwa : NAZWY_POL_WYNIKOWYCH)
        pisarz_.pole(nazwa);
    pisarz_.pole("blad");
    if (szczegoly_)
        for (const std::string_view nazwa : NAZWY_SZCZEGOLOW)
            pisarz_.pole(nazwa);
    if (decyzja_)
        for (const std::string_view nazwa : nazwy_pol_decyzji())
            pisarz_.pole(nazwa);
    if (ustawa_) {
        for (const std::string_view nazwa : NAZWY_POL_USTAWY)
            pisarz_.pole(nazwa);
        if (decyzja_)
            for (const std::string_view nazwa : NAZWY_POL_DECYZJI_USTAWY)
                pisarz_.pole(nazwa);
    }
    pisarz_.koniec_wiersza();
    for (const std::size_t k : kolumny_)
        wejscia_.push_back(k == KOLUMNA_DATY ? &data_przyjecia_ : &pole_wejsciowe(pola_, k));
    return true;
}

bool TWsadCsv::oblicz(std::size_t najwiecej) {
    for (std::size_t n = 0; n < najwiecej; ++n) {
        if (!czytnik_.nastepny(wiersz_) || czytnik_.blad_odczytu())
            return false;
        oblicz_wiersz();
    }
    return true;
}

void TWsadCsv::oblicz_wiersz() {
    std::optional<std::string> blad = sprawdz_wiersz(wiersz_, kolumny_, ustawa_);
    // A row that is not run has no results to decide on, as after an error.
    TKoniecPrzebiegu koniec = TKoniecPrzebiegu::blad;
    const bool uruchomiony = !blad;
    if (uruchomiony) {
        // Swapped, not copied: the reader clears what it gets back and reuses the memory.
        for (std::size_t j = 0; j < wejscia_.size(); ++j)
            wejscia_[j]->swap(wiersz_.pola[j]);
        TPrzebieg przebieg = ustawa_ ? wykonaj_z_ustawa(pola_, data_przyjecia_, separatory_,
                                                        przepisy_, decyzja_, *ustawa_teksty_)
                                     : wykonaj_lapiac_blad(pola_, separatory_, przepisy_);
        koniec = przebieg.koniec;
        blad = blad_przebiegu(std::move(przebieg));
        for (const std::string* tekst : wyniki_)
            pisarz_.pole(*tekst);
    } else {
        for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
            pisarz_.pole({});
    }
    pisarz_.pole(blad ? *blad : std::string_view{});
    if (szczegoly_) {
        const TSzczegoly teksty =
            blad ? TSzczegoly{} : szczegoly_przebiegu(pola_, separatory_, przepisy_);
        for (const std::string& tekst : teksty)
            pisarz_.pole(tekst);
    }
    if (decyzja_) {
        wypisz_teksty_decyzji(pola_, koniec, separatory_, *decyzja_teksty_);
        if (decyzja_bez_cudzyslowow_)
            pisarz_.pola_bez_cudzyslowu(decyzja_teksty_->teksty());
        else
            for (const std::string_view tekst : decyzja_teksty_->teksty())
                pisarz_.pole(tekst);
    }
    if (ustawa_)
        wypisz_ustawe(uruchomiony);
    pisarz_.koniec_wiersza();
    ++wynik_.wiersze;
    if (blad) {
        ++wynik_.wiersze_z_bledem;
        wynik_.stan = TStanWsadu::bledy_w_wierszach;
    }
}

void TWsadCsv::wypisz_ustawe(bool uruchomiony) {
    // A row that was not run has no view; a run leaves its texts empty after a warning or an
    // error.
    static constexpr std::array<std::string_view, TTekstyUstawyWiersza::LICZBA_TEKSTOW> PUSTE{};
    if (uruchomiony && ustawa_zlaczona_) {
        pisarz_.pola_zlaczone(ustawa_teksty_->blok());
        return;
    }
    const std::size_t ile = LICZBA_POL_USTAWY + (decyzja_ ? LICZBA_POL_DECYZJI_SYSTEMU : 0);
    const std::span<const std::string_view> wiersz =
        uruchomiony ? std::span<const std::string_view>(ustawa_teksty_->wszystkie.data(), ile)
                    : std::span<const std::string_view>(PUSTE.data(), ile);
    if (ustawa_bez_cudzyslowow_)
        pisarz_.pola_bez_cudzyslowu(wiersz);
    else
        for (const std::string_view tekst : wiersz)
            pisarz_.pole(tekst);
}

TWynikWsadu TWsadCsv::zakoncz() {
    if (wynik_.stan == TStanWsadu::przerwany)
        return wynik_; // stopped at the header: nothing was written
    const bool zapisano = pisarz_.oproznij();
    if (czytnik_.blad_odczytu())
        return przerwany("the input cannot be read");
    if (!zapisano)
        return przerwany("the output cannot be written");
    return wynik_;
}

TWynikWsadu oblicz_wsad_csv(std::FILE* wejscie, std::FILE* wyjscie, const TSeparatory& separatory,
                            const std::string& separator_csv, bool szczegoly,
                            TPrzepisyPodatkowe przepisy, bool decyzja, bool ustawa) {
    TCzytnikCsv czytnik(wejscie, separator_csv);
    TPisarzCsv pisarz(wyjscie, separator_csv);
    TWsadCsv wsad(czytnik, pisarz, separatory, szczegoly, przepisy, decyzja, ustawa);
    if (wsad.zacznij())
        while (wsad.oblicz(SIZE_MAX)) {
        }
    return wsad.zakoncz();
}

} // namespace zorvan::csv
