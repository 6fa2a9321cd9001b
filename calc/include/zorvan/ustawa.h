// "Według ustawy": the pension the law in force gives an officer, by the article the date of
// first joining the service puts the officer under (zorvan/data_przyjecia.h), after k = 0 … 20
// further years, beside the calculation's two systems.
//
// M_k is the police service at leaving in months, as step 2 of the formula computes it:
// (years · 12 + months) + 12·k, in extended precision.
//   art. 15   (joined up to 1 January 1999): the old system's scenario k, all of it; a pension
//             from M_k ≥ 180.
//   art. 15a  (up to 31 December 2012): the old system's steps with civilian work and school
//             left out (they build a ZUS pension paid beside it); from M_k ≥ 180.
//   art. 18e  (from 1 January 2013): 60 % for 300 months, 3 % a year beyond (months count
//             proportionally), at most 75 %; no increase and no age rule counts; the base is
//             today's pay with the raise × 13/12, taken as the average of ten calendar years;
//             from M_k ≥ 300.
// Under art. 15 or 15a, where M_k ≥ 300, the art. 18h choice gives two more figures: the art.
// 18e net of the same k, and the threshold, (w_own / w_18e − 1) · 100 from the two stored rates,
// exact, rounded half away from zero to one decimal ("19,5", "-3,0", "0,0").
//
// Example (2026's tax rules; pay 6200 + 300, 22 years 4 months, 3 years AT, 5 years of school,
// age 47; joined 01.09.2005): art. 15a, ustawa0 3 919,42 at 65,07 %, wybor3 3 693,83,
// wybor_prog3 19,5.
#pragma once

#include "zorvan/data_przyjecia.h"
#include "zorvan/decyzja.h"
#include "zorvan/decyzja_wsadu.h"
#include "zorvan/nazwy_ustawy.h"
#include "zorvan/obliczenia.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorvan {

// The name of the date of joining where a front end reads it by name beside the input fields:
// zorvan-calc's FIELD=TEXT and CSV column, the page's input and link.
inline constexpr std::string_view POLE_DATY_PRZYJECIA = "data_przyjecia";

// The one sentence every explanation of the calculation's new system carries: its rules are
// the calculation's own, not the law's.
inline constexpr std::string_view UWAGA_NOWY_SYSTEM =
    "Zasady nowego systemu (65 % za 25 lat służby, reguła wieku podnosząca wysługę do 80 %) są "
    "założeniami tego obliczenia i różnią się od art. 18e ustawy, który obowiązuje "
    "funkcjonariuszy przyjętych do służby od 1 stycznia 2013 r.; zob. „Według ustawy”.";

// One sentence on what the article counts and what it leaves out.
std::string_view objasnienie_przepisu(TPrzepisUstawy przepis);
// The same without a date.
inline constexpr std::string_view OBJASNIENIE_BRAK_DATY =
    "Bez daty przyjęcia do służby nie wiadomo, który przepis ustawy stosuje się do "
    "funkcjonariusza.";

// One k of the law view. Every text uses the run's separators.
struct TRokUstawy {
    int lata_dalsze = 0;              // k
    int wiek_odejscia_miesiecy = 0;   // ⌊12 · age⌋ + 12·k, as the decision counts it
    int sluzba_odejscia_miesiecy = 0; // the police service at leaving in whole months
    std::string wiek;                 // wiek_odejscia_miesiecy in words ("49 lat")
    std::string sluzba;               // sluzba_odejscia_miesiecy in words ("25 lat i 4 miesiące")
    bool uprawniony = false;          // the article gives a pension for this k
    std::string netto;                // ustawa<k>: the net, or "BRAK"
    std::string wysluga;              // ustawa_wysluga<k>: the rate, 2 decimals, or "BRAK"
    std::string wybor;                // wybor<k>: the art. 18e net where the choice applies
    std::string wybor_prog;           // wybor_prog<k>: the threshold where the choice applies
};

struct TUstawa {
    std::optional<TData> data;             // none when the date was left empty
    std::optional<TPrzepisUstawy> przepis; // none without a date
    std::string nazwa_przepisu;            // "art. 15", "art. 15a", "art. 18e" or TEKST_BRAK_DATY
    std::string objasnienie;               // objasnienie_przepisu, or OBJASNIENIE_BRAK_DATY
    std::array<TRokUstawy, LATA_PROGNOZY + 1> lata; // texts all empty without a date
    // The decision "Odejść czy zostać?" over the series ustawa0 … ustawa20, one entry in
    // `systemy` (its system is the article's row); none without a date.
    std::optional<TDecyzja> decyzja;
};

// The law view of a run that ended with results: `pola` as the run left them (its inputs give
// the officer), `data_przyjecia` as the user typed it. Empty when `koniec` is not
// TKoniecPrzebiegu::wyniki: after a warning or an error there is no view. Throws EConvertError
// for a date that is not one (odczytaj_date_przyjecia), the formula's errors as a run would.
std::optional<TUstawa> zbuduj_ustawe(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                     std::string_view data_przyjecia, const TSeparatory& sep,
                                     TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// The 85 texts of the view in NAZWY_POL_USTAWY order; all empty without a view.
std::array<std::string, LICZBA_POL_USTAWY> teksty_ustawy(const std::optional<TUstawa>& ustawa);

// The 30 texts of the decision over the law's series in NAZWY_POL_DECYZJI_USTAWY order; all
// empty without a view or without a date.
std::array<std::string, LICZBA_POL_DECYZJI_SYSTEMU>
teksty_decyzji_ustawy(const std::optional<TUstawa>& ustawa, const TSeparatory& sep);

// One run with the date of joining read first, its errors caught as wykonaj_lapiac_blad catches
// them: a bad date clears the result fields and ends the run with the date's error before the
// checks. `data` is the date read, none when it was empty or bad.
struct TPrzebiegZData {
    TPrzebieg przebieg;
    std::optional<TData> data;
};
TPrzebiegZData wykonaj_z_data_przyjecia(TPolaFormularza& pola, std::string_view data_przyjecia,
                                        const TSeparatory& sep,
                                        TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE);

// The texts of one run's law view for a batch that writes them for every row, written one after
// another in the order a batch writes them into a block of its own, kept from row to row, so that
// it allocates nothing; each text with a CSV separator before it when one is given, so that the
// batch's writer copies the row's texts at once. The views point into the block. Not copied. A
// number's text is kept by the number's bits for the rows after and the k after (a batch's rates
// repeat from row to row, and within a row the amounts past the caps), and so is a threshold's by
// its two rates.
class TTekstyUstawyWiersza {
public:
    TTekstyUstawyWiersza() = default;
    TTekstyUstawyWiersza(const TTekstyUstawyWiersza&) = delete;
    TTekstyUstawyWiersza& operator=(const TTekstyUstawyWiersza&) = delete;

    static constexpr std::size_t LICZBA_TEKSTOW = LICZBA_POL_USTAWY + LICZBA_POL_DECYZJI_SYSTEMU;
    // The longest CSV separator the block joins the texts with: one UTF-8 character.
    static constexpr std::size_t NAJDLUZSZY_SEPARATOR = 4;

private:
    std::array<std::string_view, LICZBA_TEKSTOW> teksty_{};

public:
    // The 85 in NAZWY_POL_USTAWY order, then the decision's 30 in NAZWY_POL_DECYZJI_USTAWY order
    // (empty unless asked for), one after the other, as a batch writes them.
    const std::span<std::string_view, LICZBA_TEKSTOW> wszystkie{teksty_};
    const std::span<std::string_view, LICZBA_POL_USTAWY> ustawa{teksty_.data(), LICZBA_POL_USTAWY};
    const std::span<std::string_view, LICZBA_POL_DECYZJI_SYSTEMU> decyzja{
        teksty_.data() + LICZBA_POL_USTAWY, LICZBA_POL_DECYZJI_SYSTEMU};

    // From the next row on, each text in the block with `separator` before it, for a batch that
    // writes the texts unquoted with that CSV separator. False, and none, for a separator longer
    // than NAJDLUZSZY_SEPARATOR.
    bool lacz_separatorem(std::string_view separator);
    // The row's texts, each with that separator before it: the 85, and the decision's 30 where the
    // row was asked for them.
    std::string_view blok() const { return {blok_, static_cast<std::size_t>(koniec_ - blok_)}; }

    // For the writing, in the order of `wszystkie`, each text at the end of the block, which its
    // writer carries in a local `p` of its own from nowy_wiersz to koniec_wiersza (the bytes it
    // writes could alias a member, which would then be stored and read again at every text): a new
    // row (with the separators `sep`, the same for every row of a batch, and the decision's texts
    // with `z_decyzja`), whose writer writes every text of it in turn, and where its block ends;
    // every text empty (the row's end too); text `i`: empty, the characters of `tekst`, the text
    // of number `wartosc`, the threshold of the art. 18h choice from the two rates.
    char* nowy_wiersz(const TSeparatory& sep, bool z_decyzja);
    void koniec_wiersza(char* p) { koniec_ = p; }
    void wyczysc(std::string_view pierwszy = {}); // but the first, where it is given
    inline void wpisz_pusty(char*& p, std::size_t i);
    inline void wpisz(char*& p, std::size_t i, std::string_view tekst);
    inline void wpisz_liczbe(char*& p, std::size_t i, float wartosc);
    inline void wpisz_prog(char*& p, std::size_t i, float wysluga_wlasna, float wysluga_18e);
    TTekstyDecyzjiWiersza& bufor_decyzji() { return bufor_decyzji_; }

private:
    static constexpr std::size_t MIEJSCE_TEKSTU = 128; // the longest number's text
    // 128 KB: with 512 slots a batch of 20 000 rows formatted 119 860 numbers, with 4096 104 936.
    static constexpr std::size_t MIEJSCA_PAMIECI = 4096;
    static constexpr std::size_t MIEJSCA_PROGOW = 256;
    // A text kept: its length (0 for none) and bytes; whole, so that one copy of a fixed size
    // takes any of them.
    struct TZapamietana {
        std::uint32_t bity = 0;
        std::uint8_t dlugosc = 0;
        char znaki[27];
    };
    struct TZapamietanyProg {
        std::uint64_t bity = 0; // the own rate's, then art. 18e's
        std::uint8_t dlugosc = 0;
        char znaki[23];
    };
    static std::uint64_t bity_progu(float wysluga_wlasna, float wysluga_18e);
    char* poczatek_tekstu(char* p) const; // writes the separator at `p`
    template <std::size_t N>
    void wpisz_zapamietany(char*& p, std::size_t i, const char (&znaki)[N], std::size_t n);
    char* wpisz_nowa_liczbe(char* p, std::size_t i, float wartosc, TZapamietana& z);
    char* wpisz_nowy_prog(char* p, std::size_t i, float wysluga_wlasna, float wysluga_18e,
                          TZapamietanyProg& z);

    TSeparatory sep_;
    bool z_decyzja_ = false;
    char separator_[NAJDLUZSZY_SEPARATOR] = {};
    std::size_t dlugosc_separatora_ = 0;
    std::array<TZapamietana, MIEJSCA_PAMIECI> pamiec_{};
    std::array<TZapamietanyProg, MIEJSCA_PROGOW> progi_{};
    std::string prog_; // room for a new threshold's text
    // Every text with its separator fits its share; a copy of a fixed size may reach past the last.
    char blok_[LICZBA_TEKSTOW * (NAJDLUZSZY_SEPARATOR + MIEJSCE_TEKSTU) + MIEJSCE_TEKSTU] = {};
    char* koniec_ = blok_;
    TTekstyDecyzjiWiersza bufor_decyzji_;
};

// Every byte the 85 and the 30 texts may hold with the separators `sep`: digits, the minus sign,
// the letters, blanks and full stops of the fixed words, the separators' bytes. No text begins or
// ends with a blank. A batch writes them unquoted when none of these calls for quotes in its CSV.
std::string znaki_tekstow_ustawy(const TSeparatory& sep);

// One run with the date of joining read first, as wykonaj_z_data_przyjecia, and its law view's
// texts written into `teksty` (the decision's 30 with `z_decyzja`): the same texts as
// teksty_ustawy and teksty_decyzji_ustawy give, computed with the run's own shared steps. After
// a warning or an error every text is empty; an error of the view's formula is the run's error.
TPrzebieg wykonaj_z_ustawa(TPolaFormularza& pola, std::string_view data_przyjecia,
                           const TSeparatory& sep, TPrzepisyPodatkowe przepisy, bool z_decyzja,
                           TTekstyUstawyWiersza& teksty);

} // namespace zorvan
