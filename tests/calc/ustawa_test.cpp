// The law view "Według ustawy": the figures of docs/ustawa.md through the model and through a
// batch's row, the view's absence after a warning, a wrong date as the run's error before the
// checks, and the threshold of the art. 18h choice to its exact halves.
#include "formaty_liczb.h"
#include "przyklady_ustawy.h"
#include "wypelnij_pola.h"
#include "zorvan/bledy.h"
#include "zorvan/ustawa.h"
#include "zorvan/wnetrze/prog_wyboru.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;
using TTeksty = std::map<std::string, std::string>;

constexpr TPrzepisyPodatkowe ROK_2026 = TPrzepisyPodatkowe::rok_2026;

// The 47, then the 85 and the 30 by name, as the model gives them.
TTeksty teksty_modelu(const testy::TPrzykladUstawy& p, std::optional<TUstawa>* model = nullptr) {
    TPolaFormularza pola = testy::wypelnij_z_argumentow(p.wejscia);
    const TPrzebieg przebieg = wykonaj_lapiac_blad(pola, PRZECINEK_SPACJA, ROK_2026);
    const std::optional<TUstawa> u =
        zbuduj_ustawe(pola, przebieg.koniec, p.data_przyjecia, PRZECINEK_SPACJA, ROK_2026);
    TTeksty t;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        t[std::string(NAZWY_POL_WYNIKOWYCH[i])] = pole_wynikowe(pola, i);
    const auto ustawa = teksty_ustawy(u);
    for (std::size_t i = 0; i < LICZBA_POL_USTAWY; ++i)
        t[std::string(NAZWY_POL_USTAWY[i])] = ustawa[i];
    const auto decyzja = teksty_decyzji_ustawy(u, PRZECINEK_SPACJA);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI_SYSTEMU; ++i)
        t[std::string(NAZWY_POL_DECYZJI_USTAWY[i])] = decyzja[i];
    if (model)
        *model = u;
    return t;
}

// The same through the run of a batch's row.
TTeksty teksty_wiersza(const testy::TPrzykladUstawy& p) {
    TPolaFormularza pola = testy::wypelnij_z_argumentow(p.wejscia);
    TTekstyUstawyWiersza wiersz;
    wykonaj_z_ustawa(pola, p.data_przyjecia, PRZECINEK_SPACJA, ROK_2026, true, wiersz);
    TTeksty t;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        t[std::string(NAZWY_POL_WYNIKOWYCH[i])] = pole_wynikowe(pola, i);
    for (std::size_t i = 0; i < LICZBA_POL_USTAWY; ++i)
        t[std::string(NAZWY_POL_USTAWY[i])] = std::string(wiersz.ustawa[i]);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI_SYSTEMU; ++i)
        t[std::string(NAZWY_POL_DECYZJI_USTAWY[i])] = std::string(wiersz.decyzja[i]);
    return t;
}

TEST(Ustawa, TheWorkedExamplesThroughTheModelAndABatchRow) {
    for (const testy::TPrzykladUstawy& p : testy::PRZYKLADY_USTAWY) {
        const TTeksty model = teksty_modelu(p);
        const TTeksty wiersz = teksty_wiersza(p);
        for (const auto& [nazwa, tekst] : p.oczekiwane) {
            ASSERT_TRUE(model.contains(nazwa)) << nazwa;
            EXPECT_EQ(model.at(nazwa), tekst) << p.opis << ": " << nazwa;
        }
        EXPECT_EQ(wiersz, model) << p.opis;
    }
}

TEST(Ustawa, TheModelSaysWhichArticleAndWhatItLeavesOut) {
    const struct {
        const char* data;
        std::optional<TPrzepisUstawy> przepis;
        const char* w_objasnieniu;
    } PRZEPISY[] = {
        {"1995-09-01", TPrzepisUstawy::art_15, "praca cywilna i nauka"},
        {"01.09.2005", TPrzepisUstawy::art_15a, "ZUS"},
        {"2013-09-01", TPrzepisUstawy::art_18e, "jeszcze nie liczymy"},
        {"", std::nullopt, "Bez daty"},
    };
    for (const auto& w : PRZEPISY) {
        testy::TPrzykladUstawy p = testy::PRZYKLADY_USTAWY.front();
        p.data_przyjecia = w.data;
        std::optional<TUstawa> u;
        teksty_modelu(p, &u);
        ASSERT_TRUE(u.has_value()) << w.data;
        EXPECT_EQ(u->przepis, w.przepis) << w.data;
        EXPECT_NE(u->objasnienie.find(w.w_objasnieniu), std::string::npos) << u->objasnienie;
        EXPECT_EQ(u->decyzja.has_value(), w.przepis.has_value()) << w.data;
    }
    // The rows of the table the decision's dialog shows: k, age, service at leaving.
    std::optional<TUstawa> u;
    teksty_modelu(testy::PRZYKLADY_USTAWY.front(), &u);
    EXPECT_EQ(u->lata[3].lata_dalsze, 3);
    EXPECT_EQ(u->lata[3].wiek, "50 lat");
    EXPECT_EQ(u->lata[3].sluzba, "25 lat i 4 miesiące");
    EXPECT_TRUE(u->lata[3].uprawniony);
    ASSERT_EQ(u->decyzja->systemy.size(), 1u);
    EXPECT_EQ(u->decyzja->systemy[0].system, TSystem::art_15a);
}

TEST(Ustawa, NoViewAfterAWarning) {
    testy::TPrzykladUstawy p = testy::PRZYKLADY_USTAWY.front();
    p.wejscia.push_back("lata_wiek=30"); // 22 years of service at 30: a warning
    p.wejscia.erase(p.wejscia.begin() + 6);
    std::optional<TUstawa> u = TUstawa{};
    const TTeksty model = teksty_modelu(p, &u);
    EXPECT_FALSE(u.has_value());
    EXPECT_EQ(model.at("podstawa"), "WPISZ SWÓJ WIEK");
    EXPECT_EQ(teksty_wiersza(p), model);
    for (const std::string_view nazwa : NAZWY_POL_USTAWY)
        EXPECT_EQ(model.at(std::string(nazwa)), "") << nazwa;
}

TEST(Ustawa, AWrongDateIsTheRunsErrorBeforeTheChecks) {
    const std::string tekst = "1.9.2005";
    const std::string komunikat = "'1.9.2005' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).";
    // A run that showed results before: the wrong date leaves its fields as a fresh run's.
    TPolaFormularza pola = testy::wypelnij_z_argumentow(testy::OFICER_USTAWY_2005);
    wykonaj_obliczenia(pola, PRZECINEK_SPACJA, ROK_2026);
    ASSERT_FALSE(pola.emerytura_netto.empty());
    TPolaFormularza przed_bledem = pola;

    const TPrzebiegZData z_data = wykonaj_z_data_przyjecia(pola, tekst, PRZECINEK_SPACJA, ROK_2026);
    EXPECT_EQ(z_data.przebieg.koniec, TKoniecPrzebiegu::blad);
    EXPECT_EQ(z_data.przebieg.komunikat, komunikat);
    EXPECT_FALSE(z_data.data.has_value());
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        EXPECT_EQ(pole_wynikowe(pola, i), "") << NAZWY_POL_WYNIKOWYCH[i];

    TTekstyUstawyWiersza wiersz;
    wiersz.ustawa[5] = "z poprzedniego wiersza";
    const TPrzebieg p =
        wykonaj_z_ustawa(przed_bledem, tekst, PRZECINEK_SPACJA, ROK_2026, true, wiersz);
    EXPECT_EQ(p.koniec, TKoniecPrzebiegu::blad);
    EXPECT_EQ(p.komunikat, komunikat);
    EXPECT_EQ(przed_bledem.emerytura_netto, "");
    for (const std::string_view t : wiersz.ustawa)
        EXPECT_EQ(t, "");

    // The model asked about a wrong date raises it as it stands; the box adds no full stop.
    try {
        zbuduj_ustawe(pola, TKoniecPrzebiegu::wyniki, tekst, PRZECINEK_SPACJA, ROK_2026);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(komunikat_do_wyswietlenia(e.Message()), komunikat);
    }
}

TEST(Ustawa, AnErrorOfTheRunLeavesTheViewEmpty) {
    TPolaFormularza pola = testy::wypelnij_z_argumentow({"dochod_brutto=6200", "lata_wiek=x"});
    TTekstyUstawyWiersza wiersz;
    const TPrzebieg p =
        wykonaj_z_ustawa(pola, "2013-01-01", PRZECINEK_SPACJA, ROK_2026, true, wiersz);
    EXPECT_EQ(p.koniec, TKoniecPrzebiegu::blad);
    EXPECT_EQ(p.komunikat, "'x' is not a valid floating point value.");
    for (const std::string_view t : wiersz.ustawa)
        EXPECT_EQ(t, "");
    for (const std::string_view t : wiersz.decyzja)
        EXPECT_EQ(t, "");
}

// The threshold from two stored rates. Against 62,5 % every 1/32 of a percent point is exactly
// 0,05 % of the base: the halves that the rounding takes away from zero.
TEST(Ustawa, TheThresholdIsExactAndRoundsHalvesAwayFromZero) {
    const struct {
        float wlasna, art_18e;
        std::int64_t dziesiate;
        const char* przecinek;
        const char* kropka;
    } PROGI[] = {
        {72.87f, 61.0f, 195, "19,5", "19.5"},       // docs/ustawa.md, art. 15a
        {75.0f, 61.0f, 230, "23,0", "23.0"},        // 22,95… %
        {61.0f, 61.0f, 0, "0,0", "0.0"},            // equal
        {62.53125f, 62.5f, 1, "0,1", "0.1"},        // exactly 0,05
        {62.46875f, 62.5f, -1, "-0,1", "-0.1"},     // exactly -0,05
        {62.59375f, 62.5f, 2, "0,2", "0.2"},        // exactly 0,15: not to even (0,2 either way)
        {62.65625f, 62.5f, 3, "0,3", "0.3"},        // exactly 0,25: to even would give 0,2
        {62.34375f, 62.5f, -3, "-0,3", "-0.3"},     // exactly -0,25
        {62.5f + 0x1p-18f, 62.5f, 0, "0,0", "0.0"}, // one step of the float above
        {62.49f, 62.5f, 0, "0,0", "0.0"},           // -0,016 %: no minus for a zero
        {30.0f, 75.0f, -600, "-60,0", "-60.0"},
        {0.0f, 60.0f, -1000, "-100,0", "-100.0"},
        {-5.0f, 60.0f, -1083, "-108,3", "-108.3"}, // a negative period of service
        {1e-30f, 60.0f, -1000, "-100,0", "-100.0"},
    };
    for (const auto& w : PROGI) {
        const std::int64_t d = prog_wyboru(w.wlasna, w.art_18e);
        EXPECT_EQ(d, w.dziesiate) << w.wlasna << " / " << w.art_18e;
        std::string przecinek, kropka;
        wpisz_prog(przecinek, d, PRZECINEK_SPACJA);
        wpisz_prog(kropka, d, testy::KROPKA_PRZECINEK);
        EXPECT_EQ(przecinek, w.przecinek);
        EXPECT_EQ(kropka, w.kropka);
    }
}

// An own rate of -128 or less (only absurd negative periods of service, which pass the checks,
// give one) has a threshold whose tenths outgrow 64 bits: the same rule on integers of any size,
// the same text as above it. The figures are exact quotients worked with rational numbers.
TEST(Ustawa, TheThresholdOfAnAbsurdOwnRateIsExactToo) {
    const struct {
        float wlasna, art_18e;
        const char* przecinek;
    } PROGI[] = {
        {-127.99f, 61.0f, "-309,8"}, // the last rates of 64 bits
        {-128.0f, 60.0f, "-313,3"},
        {-128.5f, 62.25f, "-306,4"},
        {-1e10f, 60.0f, "-16666666766,7"},
        {-0x1p100f, 64.0f, "-1980704062856608439838598758500,0"},
        {-std::numeric_limits<float>::max(), 75.0f, "-453709795518038479748938911312689234020,0"},
        {-std::numeric_limits<float>::max(), 60.0f, "-567137244397548099686173639140861542500,0"},
    };
    for (const auto& w : PROGI) {
        std::string przecinek, kropka;
        wpisz_prog_wyboru(przecinek, w.wlasna, w.art_18e, PRZECINEK_SPACJA);
        wpisz_prog_wyboru(kropka, w.wlasna, w.art_18e, testy::KROPKA_PRZECINEK);
        EXPECT_EQ(przecinek, w.przecinek) << w.wlasna << " / " << w.art_18e;
        std::string z_kropka = w.przecinek;
        z_kropka[z_kropka.rfind(',')] = '.';
        EXPECT_EQ(kropka, z_kropka);
    }
}

} // namespace
} // namespace zorvan
