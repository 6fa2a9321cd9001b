// The functions the page's script calls in the wasm module, and the ones the build calls when it
// writes the page (zorvan_podpisy_lat, zorvan_nazwy_systemow, zorvan_przepisy_podatkowe,
// zorvan_podpisy_okna).
//
// Texts travel as packets (pakiet_tekstow.h) in memory that the module allocates with malloc;
// the script copies a returned packet out and gives it back with free. The order of the texts
// is the order of NAZWY_POL_WEJSCIOWYCH and NAZWY_POL_WYNIKOWYCH, which the script learns from
// `zorvan_nazwy_pol`, so the page keeps no list of its own that could drift from the calculation.
#include "decyzja_strony.h"
#include "pakiet_tekstow.h"
#include "raport_strony.h"
#include "ustawa_strony.h"
#include "zorvan/decyzja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/paleta_decyzji.h"

#include "zorvan/podpisy.h"
#include "zorvan/systemy.h"
#include "zorvan/ustawa.h"

#include <emscripten/emscripten.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using zorvan::LICZBA_POL_WEJSCIOWYCH;
using zorvan::LICZBA_POL_WYNIKOWYCH;

// A malloc'd copy of the packet, for the script to free; nullptr when memory runs out.
std::uint8_t* do_skryptu(const std::string& pakiet) {
    auto* kopia = static_cast<std::uint8_t*>(std::malloc(pakiet.size()));
    if (kopia != nullptr)
        std::memcpy(kopia, pakiet.data(), pakiet.size());
    return kopia;
}

// The field set of a packet's first sixteen texts and the separators of the next two.
zorvan::TPolaFormularza pola_z_pakietu(const std::vector<std::string_view>& teksty) {
    zorvan::TPolaFormularza pola;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        zorvan::pole_wejsciowe(pola, i) = teksty[i];
    return pola;
}

zorvan::TSeparatory separatory_z_pakietu(const std::vector<std::string_view>& teksty) {
    return zorvan::separatory_z_ustawien(std::string(teksty[LICZBA_POL_WEJSCIOWYCH]),
                                         std::string(teksty[LICZBA_POL_WEJSCIOWYCH + 1]));
}

// The tax rules named by the packet's text after the separators ("2009" or "2026").
std::optional<zorvan::TPrzepisyPodatkowe>
przepisy_z_pakietu(const std::vector<std::string_view>& teksty) {
    return zorvan::przepisy_podatkowe_z_nazwy(teksty[LICZBA_POL_WEJSCIOWYCH + 2]);
}

// A whole decimal number from `od` to `do_`, or nothing.
std::optional<int> liczba_calkowita(std::string_view tekst, int od, int do_) {
    int wartosc = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    if (blad != std::errc() || koniec != tekst.data() + tekst.size() || wartosc < od ||
        wartosc > do_)
        return std::nullopt;
    return wartosc;
}

} // namespace

extern "C" {

// The number of inputs (decimal digits), the input names in declaration order, then the result
// names in clearing order.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_nazwy_pol() {
    char liczba[8];
    const auto koniec = std::to_chars(liczba, std::end(liczba), LICZBA_POL_WEJSCIOWYCH).ptr;
    std::vector<std::string_view> nazwy(1, std::string_view(liczba, koniec - liczba));
    nazwy.insert(nazwy.end(), zorvan::NAZWY_POL_WEJSCIOWYCH.begin(),
                 zorvan::NAZWY_POL_WEJSCIOWYCH.end());
    nazwy.insert(nazwy.end(), zorvan::NAZWY_POL_WYNIKOWYCH.begin(),
                 zorvan::NAZWY_POL_WYNIKOWYCH.end());
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(nazwy));
}

// The captions of the rows of further service, k = 1 to 20: "1 rok", "2 lata", ... "20 lat".
// Only the build calls it, once, when it writes the rows into the page; compiled for size.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_podpisy_lat() {
    constexpr int lata = std::tuple_size_v<decltype(zorvan::TPolaFormularza::stary)>;
    std::array<std::string, lata> podpisy;
    std::vector<std::string_view> teksty;
    for (int k = 1; k <= lata; ++k)
        teksty.push_back(podpisy[k - 1] = zorvan::lata_slownie(k));
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(teksty));
}

// The shown systems in the order of SYSTEMY, three texts each: the name ("stary", the prefix of
// its fields), its heading ("Stary system") and the field of its net pension today
// ("emerytura_netto"). The build writes the report's table for each, the headings of the report's
// projection and a column of the grid for each system the window's design has no column for.
// Only the build calls it; compiled for size.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_nazwy_systemow() {
    std::vector<std::string> teksty;
    for (const zorvan::TSystem system : zorvan::SYSTEMY) {
        teksty.emplace_back(zorvan::nazwa_systemu(system));
        teksty.push_back(zorvan::podpis_systemu_z_wielkiej(system));
        teksty.emplace_back(zorvan::nazwa_pola_netto(system, 0));
    }
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(
        std::vector<std::string_view>(teksty.begin(), teksty.end())));
}

// The names of the tax rules in the table's order, after the default's name: "2009", "2009",
// "2026". Only the build calls it, once, when it writes the page's choice of the rules.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_przepisy_podatkowe() {
    std::vector<std::string_view> nazwy(
        1, zorvan::nazwa_przepisow_podatkowych(zorvan::DOMYSLNE_PRZEPISY_PODATKOWE));
    for (const zorvan::TOpisPrzepisowPodatkowych& p : zorvan::PRZEPISY_PODATKOWE)
        nazwy.push_back(p.nazwa);
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(nazwy));
}

// How many named texts the decision adds to a CSV file (decimal digits): the build writes the
// count into the file's option. Only the build calls it; compiled for size.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_liczba_pol_decyzji() {
    const std::string liczba = std::to_string(zorvan::LICZBA_POL_DECYZJI);
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu({liczba}));
}

// The decision's palette (zorvan/paleta_decyzji.h) as the page's style writes it: the highlight
// of a best row and the zero line as "#rrggbb", then each line's colour and its dash in widths of
// the line ("4 2", empty for a solid line). Only the build calls it; compiled for size.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_paleta_decyzji() {
    const auto kolor = [](std::uint32_t rgb) {
        std::string t = "#";
        for (int przesuniecie = 20; przesuniecie >= 0; przesuniecie -= 4)
            t += "0123456789abcdef"[(rgb >> przesuniecie) & 0xf];
        return t;
    };
    std::vector<std::string> teksty = {kolor(zorvan::KOLOR_NAJLEPSZEGO_DECYZJI),
                                       kolor(zorvan::KOLOR_ZERA_DECYZJI)};
    for (const zorvan::TStylLiniiDecyzji& styl : zorvan::STYLE_LINII_DECYZJI) {
        teksty.push_back(kolor(styl.kolor));
        teksty.push_back(styl.kreska[0] > 0
                             ? std::to_string(styl.kreska[0]) + " " + std::to_string(styl.kreska[1])
                             : std::string());
    }
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu({teksty.begin(), teksty.end()}));
}

// The captions the window shares with the page, each as its name (the element's id) followed by
// its text. Only the build calls it, once, when it writes them into the page; compiled for size.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_podpisy_okna() {
    std::vector<std::string_view> teksty;
    for (const zorvan::TPodpis& p : zorvan::PODPISY_OKNA) {
        teksty.push_back(p.nazwa);
        teksty.push_back(p.tekst);
    }
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(teksty));
}

// START: `wejscie` is a packet of the 16 input texts, the decimal and the group character as the
// browser's language writes them (empty for none), which become the separators by the
// one-character rule of separatory_z_ustawien, and the tax rules ("2009" or "2026"). Returns a
// packet of the 47 result texts, then how the run ended: "wyniki" (results, which have a report),
// "ostrzezenie" (a warning in the boxes) or "blad" followed by the error box's text; nullptr for a
// malformed packet. The page learns from it whether there is a report to offer without building
// one.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_start(const std::uint8_t* wejscie, std::size_t rozmiar) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(wejscie, rozmiar);
    if (!teksty || teksty->size() != LICZBA_POL_WEJSCIOWYCH + 3)
        return nullptr;
    const auto przepisy = przepisy_z_pakietu(*teksty);
    if (!przepisy)
        return nullptr;
    zorvan::TPolaFormularza pola = pola_z_pakietu(*teksty);
    const zorvan::TPrzebieg przebieg =
        zorvan::wykonaj_lapiac_blad(pola, separatory_z_pakietu(*teksty), *przepisy);
    std::vector<std::string_view> wyjscie;
    wyjscie.reserve(LICZBA_POL_WYNIKOWYCH + 2);
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        wyjscie.push_back(zorvan::pole_wynikowe(pola, i));
    switch (przebieg.koniec) {
    case zorvan::TKoniecPrzebiegu::wyniki:
        wyjscie.push_back("wyniki");
        break;
    case zorvan::TKoniecPrzebiegu::ostrzezenie:
        wyjscie.push_back("ostrzezenie");
        break;
    case zorvan::TKoniecPrzebiegu::blad:
    case zorvan::TKoniecPrzebiegu::blad_wewnetrzny:
        // The page shows either kind of error in its error box as the text reads.
        wyjscie.push_back("blad");
        wyjscie.push_back(przebieg.komunikat);
        break;
    }
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(wyjscie));
}

// "Jak to policzono?": `wejscie` is START's packet followed by the day the user sees on the
// device's clock, as the year, the month (1 to 12) and the day in decimal digits: the
// calculation reads no clock. Returns the packet of raport_strony.h's texts, with none when the
// run shows no results; nullptr for a malformed packet.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_raport(const std::uint8_t* wejscie, std::size_t rozmiar) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(wejscie, rozmiar);
    if (!teksty || teksty->size() != LICZBA_POL_WEJSCIOWYCH + 6)
        return nullptr;
    const auto przepisy = przepisy_z_pakietu(*teksty);
    const auto rok = liczba_calkowita((*teksty)[LICZBA_POL_WEJSCIOWYCH + 3], 1, 9999);
    const auto miesiac = liczba_calkowita((*teksty)[LICZBA_POL_WEJSCIOWYCH + 4], 1, 12);
    const auto dzien = liczba_calkowita((*teksty)[LICZBA_POL_WEJSCIOWYCH + 5], 1, 31);
    if (!przepisy || !rok || !miesiac || !dzien)
        return nullptr;
    const std::vector<std::string> raport =
        zorvan::web::teksty_raportu(pola_z_pakietu(*teksty), separatory_z_pakietu(*teksty),
                                    {*rok, *miesiac, *dzien}, *przepisy);
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(
        std::vector<std::string_view>(raport.begin(), raport.end())));
}

// "Odejść czy zostać?": `wejscie` is START's packet. Returns the packet of decyzja_strony.h's
// texts, with none when the run shows no results; nullptr for a malformed packet. It reads the
// packet as zorvan_start does, on its own: one reader shared by both cost the module 2 KB.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_decyzja(const std::uint8_t* wejscie,
                                                  std::size_t rozmiar) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(wejscie, rozmiar);
    if (!teksty || teksty->size() != LICZBA_POL_WEJSCIOWYCH + 3)
        return nullptr;
    const auto przepisy = przepisy_z_pakietu(*teksty);
    if (!przepisy)
        return nullptr;
    const std::vector<std::string> decyzja = zorvan::web::teksty_decyzji_strony(
        pola_z_pakietu(*teksty), separatory_z_pakietu(*teksty), *przepisy);
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(
        std::vector<std::string_view>(decyzja.begin(), decyzja.end())));
}

// "Według ustawy": `wejscie` is START's packet followed by the date of joining as the user typed
// it. Returns the packet of ustawa_strony.h's texts: none when the run shows no results, "blad"
// and its text for a date that is not one; nullptr for a malformed packet.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_ustawa(const std::uint8_t* wejscie, std::size_t rozmiar) {
    const auto teksty = zorvan::web::odczytaj_pakiet_skryptu(wejscie, rozmiar);
    if (!teksty || teksty->size() != LICZBA_POL_WEJSCIOWYCH + 4)
        return nullptr;
    const auto przepisy = przepisy_z_pakietu(*teksty);
    if (!przepisy)
        return nullptr;
    const std::vector<std::string> ustawa = zorvan::web::teksty_ustawy_strony(
        pola_z_pakietu(*teksty), (*teksty)[LICZBA_POL_WEJSCIOWYCH + 3],
        separatory_z_pakietu(*teksty), *przepisy);
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu(
        std::vector<std::string_view>(ustawa.begin(), ustawa.end())));
}

// The sentence that every explanation of the new system carries: its rules are the
// calculation's own, not art. 18e's. Only the build calls it, when it writes "Jak to
// policzono?"; compiled for size.
[[clang::minsize]] EMSCRIPTEN_KEEPALIVE std::uint8_t* zorvan_uwaga_nowego_systemu() {
    return do_skryptu(zorvan::web::zapisz_pakiet_dla_skryptu({zorvan::UWAGA_NOWY_SYSTEM}));
}

} // extern "C"
