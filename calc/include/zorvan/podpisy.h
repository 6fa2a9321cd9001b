// Captions that every front end shows the same way: the window's captions and the accessible
// names of its boxes, which the page shows under the same names, and the projection rows' years.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvan {

// A text the window shows: a label's caption, or the name a screen reader gives a box. `nazwa`
// is the control's object name in the window and the id of the element in the page.
struct TPodpis {
    std::string_view nazwa;
    std::string_view tekst;
};

// Every caption the window and the page share, from the top left of the window: the inputs'
// column, today's results, the projection grid's headings. The spacing inside some captions
// ("Praca  \" W CYWILU \"", "w  okresie dalszej służby") is the window's as it was drawn. Kept
// to each front end: START's caption and the line under the authors ("wydanie dla …").
// clang-format off
inline constexpr std::array PODPISY_OKNA = {
    TPodpis{"opis_dochod_brutto",    "Dochód brutto na dzień dzisiejszy"},
    TPodpis{"dochod_brutto",         "Dochód brutto na dzień dzisiejszy"},
    TPodpis{"opis_podwyzka_brutto",  "Na jaką liczysz podwyżkę brutto"},
    TPodpis{"podwyzka_brutto",       "Na jaką liczysz podwyżkę brutto"},
    TPodpis{"opis_procenty_zdrowie", "Procenty za zdrowie"},
    TPodpis{"procenty_zdrowie",      "Procenty za zdrowie"},
    TPodpis{"opis_wiek0",            "Ile lat ukończyłeś"},
    TPodpis{"lata_wiek",             "Ile lat ukończyłeś"},
    // A length of service: its caption, its two boxes, and the units after them.
    TPodpis{"opis_lata_policja",     "OGÓŁEM W SŁUŻBIE"},
    TPodpis{"lata_policja",          "OGÓŁEM W SŁUŻBIE, lat"},
    TPodpis{"opis1_lata_policja",    "lat"},
    TPodpis{"miesiace_policja",      "OGÓŁEM W SŁUŻBIE, miesięcy"},
    TPodpis{"opis2_lata_policja",    "miesięcy"},
    TPodpis{"opis_w_tym",            "w tym"},
    TPodpis{"opis_lata_at",          "służba jako nurek lub AT *"},
    TPodpis{"lata_at",               "w tym służba jako nurek lub AT, lat"},
    TPodpis{"opis1_lata_at",         "lat"},
    TPodpis{"miesiace_at",           "w tym służba jako nurek lub AT, miesięcy"},
    TPodpis{"opis2_lata_at",         "miesięcy"},
    TPodpis{"opis_lotnik",           "personel latający / pływający *"},
    TPodpis{"lata_lotnik",           "w tym personel latający / pływający, lat"},
    TPodpis{"opis1_lotnik",          "lat"},
    TPodpis{"miesiace_lotnik",       "w tym personel latający / pływający, miesięcy"},
    TPodpis{"opis2_lotnik",          "miesięcy"},
    TPodpis{"opis_szkodliwe",        "w warunkach szkodliwych *"},
    TPodpis{"lata_szkodliwe",        "w tym w warunkach szkodliwych, lat"},
    TPodpis{"opis1_szkodliwe",       "lat"},
    TPodpis{"miesiace_szkodliwe",    "w tym w warunkach szkodliwych, miesięcy"},
    TPodpis{"opis2_szkodliwe",       "miesięcy"},
    TPodpis{"opis_cywil",            "Praca  \" W CYWILU \""},
    TPodpis{"lata_cywil",            "Praca w cywilu, lat"},
    TPodpis{"opis1_cywil",           "lat"},
    TPodpis{"miesiace_cywil",        "Praca w cywilu, miesięcy"},
    TPodpis{"opis2_cywil",           "miesięcy"},
    TPodpis{"opis_szkola",           "Szkoła / studia oraz nieskładkowe lata pracy"},
    TPodpis{"lata_szkola",           "Szkoła / studia oraz nieskładkowe lata pracy, lat"},
    TPodpis{"opis1_szkola",          "lat"},
    TPodpis{"miesiace_szkola",       "Szkoła / studia oraz nieskładkowe lata pracy, miesięcy"},
    TPodpis{"opis2_szkola",          "miesięcy"},
    // The note the asterisks of the three special kinds of service refer to.
    TPodpis{"opis_gwiazdka",         "*"},
    TPodpis{"opis_gwiazdka_1",       "jeżeli lata zwiększenia dotyczą tych samych okresów"},
    TPodpis{"opis_gwiazdka_2",       "służby możesz je wpisać tylko raz w jednej pozycji"},
    // Today's results.
    TPodpis{"zastrzezenie1",         "Wersja 2.0   z dnia 13 lutego 2009 r."},
    TPodpis{"zastrzezenie2",         "Kalkulator Zorvan"},
    TPodpis{"opis_emerytura",        "OBLICZENIA NA DZIEŃ DZISIEJSZY"},
    TPodpis{"opis_podstawa",         "Podstawa (z 13-stką i ew. podwyżką)"},
    TPodpis{"podstawa",              "Podstawa (z 13-stką i ew. podwyżką)"},
    TPodpis{"opis_wysluga",          "Wysługa w procentach"},
    TPodpis{"wysluga",               "Wysługa w procentach"},
    TPodpis{"opis_emerytura_brutto", "Emerytura brutto"},
    TPodpis{"emerytura_brutto",      "Emerytura brutto"},
    TPodpis{"opis_kasa_chorych",     "Kasa chorych"},
    TPodpis{"kasa_chorych",          "Kasa chorych"},
    TPodpis{"opis_podatek_dochodowy", "Podatek dochodowy"},
    TPodpis{"podatek_dochodowy",     "Podatek dochodowy"},
    TPodpis{"Label25",               "EMERYTURA NA RĘKĘ"},
    TPodpis{"Label26",               "STARY SYSTEM"},
    TPodpis{"Label27",               "NOWY SYSTEM"},
    TPodpis{"emerytura_netto",       "EMERYTURA NA RĘKĘ, STARY SYSTEM"},
    TPodpis{"emerytura_netto_nowa",  "EMERYTURA NA RĘKĘ, NOWY SYSTEM"},
    TPodpis{"zastrzezenie3",         "Opracowanie: zespół Zorvan"},
    // The projection grid's headings; each box of the grid is named by its column's heading
    // and its row's caption (lata_slownie), e.g. "STARY SYSTEM, 2 lata".
    TPodpis{"Label1",                "Zmiana emerytury  \"na rękę\""},
    TPodpis{"Label24",               "w  okresie dalszej służby"},
    TPodpis{"Label2",                "STARY SYSTEM"},
    TPodpis{"Label3",                "NOWY SYSTEM"},
};
// clang-format on

// The text of PODPISY_OKNA under `nazwa`; std::out_of_range for a name that has none (in a
// constant expression, an error of the build).
constexpr std::string_view podpis(std::string_view nazwa) {
    for (const TPodpis& p : PODPISY_OKNA)
        if (p.nazwa == nazwa)
            return p.tekst;
    throw std::out_of_range("no caption named " + std::string(nazwa));
}

// k further years in words, as the rows of the projection grid are captioned, with the Polish
// plural: 1 → "1 rok"; 2, 3, 4, 22 → "2 lata" …; 5 … 21, 25 → "5 lat" …; 12 → "12 lat"
// (tests/calc/przyklady_naglowkow_test.cpp).
std::string lata_slownie(int k);

} // namespace zorvan
