// The report model: what every front end prints, saves, copies or shows as the breakdown.
#include "przyklady.h"
#include "zorvan/raport.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;

const TDataObliczen DZIS{2026, 12, 16};

using testy::PRZYKLAD_A;

TRaport raport_dla(testy::Wejscia wejscia) {
    const std::optional<TRaport> r =
        zbuduj_raport(testy::wypelnij(wejscia), PRZECINEK_SPACJA, DZIS);
    if (!r)
        throw std::runtime_error("the run ended with a warning");
    return *r;
}

std::string szczegol(const TRaport& r, std::string_view nazwa) {
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        if (NAZWY_SZCZEGOLOW[i] == nazwa)
            return r.szczegoly[i];
    throw std::runtime_error("no such name: " + std::string(nazwa));
}

TEST(Raport, HoldsTheRunsTextsTheDateAndTheRules) {
    const TRaport r = raport_dla(PRZYKLAD_A);
    const TPolaFormularza pola = testy::wypelnij_i_oblicz(PRZYKLAD_A);
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        EXPECT_EQ(pole_wynikowe(r.pola, i), pole_wynikowe(pola, i)) << NAZWY_POL_WYNIKOWYCH[i];
    EXPECT_EQ(r.data, "16 grudnia 2026 r.");
    EXPECT_NE(r.wersja.find("przepisy i stawki z 13 lutego 2009 r."), std::string::npos);
    EXPECT_NE(r.wersja.find("Wersja 2.0"), std::string::npos);
    EXPECT_NE(r.zastrzezenie.find("szacunkiem"), std::string::npos);
    EXPECT_NE(r.zastrzezenie.find("Nie jest decyzją organu emerytalnego"), std::string::npos);

    ASSERT_EQ(r.sekcje.size(), 3u);
    EXPECT_EQ(r.sekcje[0].nazwa, "dane");
    EXPECT_EQ(r.sekcje[1].nazwa, "stary");
    EXPECT_EQ(r.sekcje[2].nazwa, "nowy");
    const TSekcjaRaportu& dane = *r.sekcja("dane");
    ASSERT_EQ(dane.wiersze.size(), LICZBA_POL_WEJSCIOWYCH);
    EXPECT_EQ(dane.wiersze[0].etykieta, "Dochód brutto na dzień dzisiejszy");
    EXPECT_EQ(dane.wiersze[0].tekst, "4000");
    EXPECT_EQ(dane.wiersze[15].etykieta, "Ile lat ukończyłeś");
    EXPECT_EQ(dane.wiersze[15].tekst, "40");
}

TEST(Raport, OldSystemBreakdownOfExampleA) {
    const TRaport r = raport_dla(PRZYKLAD_A);
    struct Wiersz {
        const char* nazwa;
        const char* tekst;
        const char* zasada;
    };
    const Wiersz oczekiwane[] = {
        {"miesiace_sluzby", "180,00 mies.", "lata × 12 + miesiące"},
        {"procent_podstawowy", "40,00 %", "40 % za 15 lat służby, 2,6 % za każdy dalszy rok"},
        {"limit_75", "NIE", "limit 75 % dla wysługi bez procentów za zdrowie"},
        {"podstawa", "4 333,33", "(dochód brutto + podwyżka) × 13 : 12"},
        {"kasa_chorych", "156,00", "9 % emerytury brutto"},
        {"podatek_dochodowy", "131,00", "zaokrąglony do pełnej kwoty, połowa do parzystej"},
        {"netto", "1 446,33", "brutto − kasa chorych − podatek"},
    };
    const TSekcjaRaportu& stary = *r.sekcja("stary");
    for (const Wiersz& o : oczekiwane) {
        const auto w = std::find_if(stary.wiersze.begin(), stary.wiersze.end(),
                                    [&](const TWierszRaportu& x) { return x.nazwa == o.nazwa; });
        ASSERT_NE(w, stary.wiersze.end()) << o.nazwa;
        EXPECT_EQ(w->tekst, o.tekst) << o.nazwa;
        EXPECT_EQ(w->zasada, o.zasada) << o.nazwa;
    }
    // The new system needs 25 years today: one line says so.
    const TSekcjaRaportu& nowy = *r.sekcja("nowy");
    ASSERT_EQ(nowy.wiersze.size(), 1u);
    EXPECT_EQ(nowy.wiersze[0].tekst, "BRAK");
    EXPECT_NE(nowy.wiersze[0].zasada.find("25 pełnych lat"), std::string::npos);
}

// The tooltip texts: one line per step that explains the box, with its rule.
TEST(Raport, ExplainsEachBoxFromItsOwnLines) {
    const TRaport r = raport_dla(PRZYKLAD_A);
    EXPECT_EQ(r.objasnienie_pola("kasa_chorych"), "Kasa chorych: 156,00 (9 % emerytury brutto)");
    EXPECT_EQ(
        r.objasnienie_pola("podstawa"),
        "Podstawa (z 13-stką i ew. podwyżką): 4 333,33 ((dochód brutto + podwyżka) × 13 : 12)");
    const std::string wysluga = r.objasnienie_pola("wysluga");
    EXPECT_NE(wysluga.find("Procent podstawowy: 40,00 % (40 % za 15 lat służby, 2,6 % za każdy "
                           "dalszy rok)"),
              std::string::npos);
    EXPECT_NE(wysluga.find("Razem ze zdrowiem: 40,00 % (wysługa po limicie 75 % i procenty za "
                           "zdrowie)\nObcięto do 80 %: NIE"),
              std::string::npos);
    EXPECT_EQ(wysluga.substr(wysluga.rfind('\n') + 1),
              "Wysługa w procentach: 40,00 (po limitach; procent podstawy)");
    const std::string podatek = r.objasnienie_pola("podatek_dochodowy");
    EXPECT_NE(podatek.find("Składka odliczana od podatku: 134,33"), std::string::npos);
    EXPECT_NE(podatek.find("Podatek przed zaokrągleniem: 131,33"), std::string::npos);
    EXPECT_EQ(r.objasnienie_pola("emerytura_netto_nowa"),
              "Wynik: BRAK (nowy system wymaga dziś 25 pełnych lat służby)");
    EXPECT_EQ(r.objasnienie_pola("stary7"), "");
}

// The new system's lines explain its one box, and none of the old system's boxes.
TEST(Raport, NewSystemLinesExplainOnlyItsNetBox) {
    const TRaport r =
        raport_dla({{"dochod_brutto", "3600"}, {"lata_policja", "25"}, {"lata_wiek", "55"}});
    EXPECT_EQ(
        r.objasnienie_pola("podstawa"),
        "Podstawa (z 13-stką i ew. podwyżką): 3 900,00 ((dochód brutto + podwyżka) × 13 : 12)");
    const std::string nowy = r.objasnienie_pola("emerytura_netto_nowa");
    // The rule says it is the calculation's own and points to the law's view.
    EXPECT_NE(nowy.find("Procent podstawowy: 65,00 % (65 % za 25 lat, 3 % za rok; nie art. 18e, "
                        "zob. „Według ustawy”)"),
              std::string::npos);
    EXPECT_NE(nowy.find("Wysługa 80 % za wiek: TAK"), std::string::npos);
    EXPECT_EQ(nowy.substr(nowy.rfind('\n') + 1),
              "Emerytura na rękę: 2 566,20 (brutto − kasa chorych − podatek)");
}

TEST(Raport, NamedBreakdownFollowsTheCapsAndTheAgeRule) {
    struct Przypadek {
        const char* nazwa;
        testy::Wejscia wejscia;
        std::vector<std::pair<const char*, const char*>> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"example (a)",
         PRZYKLAD_A,
         {{"stary_miesiace_sluzby", "180,00"},
          {"stary_procent_podstawowy", "40,00"},
          {"stary_emerytura_brutto", "1 733,33"},
          {"stary_limit_75", "NIE"},
          {"stary_netto", "1 446,33"},
          {"nowy_wysluga", "BRAK"},
          {"nowy_regula_wieku", "BRAK"}}},
        {"example (b): the cap at 75 before the health percentage",
         testy::PRZYKLAD_B,
         {{"stary_miesiace_ponad_prog", "163,00"},
          {"stary_procent_at", "5,00"},
          {"stary_suma_procentow", "80,32"},
          {"stary_limit_75", "TAK"},
          {"stary_wysluga_ze_zdrowiem", "78,00"},
          {"stary_kasa_chorych", "418,27"},
          {"nowy_procent_podstawowy", "75,75"},
          {"nowy_limit_75", "TAK"},
          {"nowy_regula_wieku", "NIE"},
          {"nowy_wysluga", "78,00"}}},
        // 17 years 6 months of AT service are 210 months; 1/12 of them is 17.5 in the extended
        // format (the twelfth's excess, 70 * 2^-67, is below half a unit at 17.5), twice that 35
        // exactly, and with the base rate of 15 years the sum is exactly 75: not cut. The health
        // percentage 5 brings it to exactly 80, not cut either; the amounts are example (f)'s.
        {"exactly 75, then exactly 80: neither cap applies",
         {{"dochod_brutto", "4000"},
          {"procenty_zdrowie", "5"},
          {"lata_policja", "15"},
          {"lata_at", "17"},
          {"miesiace_at", "6"},
          {"lata_wiek", "40"}},
         {{"stary_procent_at", "35,00"},
          {"stary_suma_procentow", "75,00"},
          {"stary_limit_75", "NIE"},
          {"stary_wysluga_ze_zdrowiem", "80,00"},
          {"stary_limit_80", "NIE"},
          {"stary_wysluga", "80,00"},
          {"stary_netto", "2 845,67"}}},
        {"new system past the age threshold",
         {{"dochod_brutto", "3600"}, {"lata_policja", "25"}, {"lata_wiek", "55"}},
         {{"nowy_procent_podstawowy", "65,00"},
          {"nowy_regula_wieku", "TAK"},
          {"nowy_wysluga", "80,00"},
          {"nowy_netto", "2 566,20"},
          {"stary_regula_wieku", nullptr}}},
        {"old system withheld below 15 years",
         {{"dochod_brutto", "4000"}, {"lata_policja", "14"}, {"lata_wiek", "40"}},
         {{"stary_miesiace_sluzby", "BRAK"}, {"stary_netto", "BRAK"}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TRaport r = raport_dla(p.wejscia);
        for (const auto& [nazwa, tekst] : p.oczekiwane) {
            if (tekst)
                EXPECT_EQ(szczegol(r, nazwa), tekst) << nazwa;
            else
                EXPECT_THROW(szczegol(r, nazwa), std::runtime_error) << nazwa;
        }
    }
}

TEST(Raport, WithheldOldSystemShowsTheWarningTexts) {
    const TRaport r =
        raport_dla({{"dochod_brutto", "4000"}, {"lata_policja", "14"}, {"lata_wiek", "40"}});
    const std::string podstawa = r.objasnienie_pola("podstawa");
    EXPECT_NE(podstawa.find("U W A G A   ! ! !"), std::string::npos);
    EXPECT_NE(r.objasnienie_pola("wysluga").find("NIE MASZ 15-STU LAT SŁUŻBY"), std::string::npos);
    EXPECT_NE(r.objasnienie_pola("emerytura_netto").find("15 pełnych lat"), std::string::npos);
}

TEST(Raport, ForecastRowsCarryTheTextsAndTheirAmounts) {
    const TRaport r =
        raport_dla({{"dochod_brutto", "3600"}, {"lata_policja", "20"}, {"lata_wiek", "45"}});
    ASSERT_EQ(r.prognoza.size(), 21u);
    const std::pair<int, const char*> etykiety[] = {{0, "dziś"},   {1, "1 rok"}, {2, "2 lata"},
                                                    {4, "4 lata"}, {5, "5 lat"}, {12, "12 lat"},
                                                    {20, "20 lat"}};
    for (const auto& [k, etykieta] : etykiety)
        EXPECT_EQ(r.prognoza[k].etykieta, etykieta);
    int braki_nowego = 0;
    for (const TWierszPrognozy& w : r.prognoza) {
        SCOPED_TRACE(w.etykieta);
        const int k = w.lata_dalsze;
        for (const TSystem system : SYSTEMY) {
            const std::string& t = w.teksty[indeks_systemu(system)];
            const std::optional<float>& liczba = w.netto[indeks_systemu(system)];
            EXPECT_EQ(t, pole_netto(r.pola, system, k)) << nazwa_systemu(system);
            EXPECT_EQ(liczba.has_value(), t != "BRAK");
            if (liczba) {
                std::string sformatowany;
                wpisz_liczbe(sformatowany, *liczba, PRZECINEK_SPACJA);
                EXPECT_EQ(sformatowany, t);
            }
        }
        braki_nowego += !w.netto[indeks_systemu(TSystem::nowy)];
    }
    // 20 years: the new system shows nothing before 5 further years.
    EXPECT_EQ(braki_nowego, 5);
}

TEST(Raport, NoReportAfterAWarningAndTheRunsErrorOtherwise) {
    EXPECT_FALSE(
        zbuduj_raport(testy::wypelnij({{"dochod_brutto", "999"}}), PRZECINEK_SPACJA, DZIS));
    EXPECT_THROW(
        zbuduj_raport(testy::wypelnij({{"dochod_brutto", "4000,0,0"}}), PRZECINEK_SPACJA, DZIS),
        EConvertError);
}

TEST(NazwySzczegolow, UniqueAndPrefixedBySystem) {
    const std::set<std::string_view> rozne(NAZWY_SZCZEGOLOW.begin(), NAZWY_SZCZEGOLOW.end());
    EXPECT_EQ(rozne.size(), LICZBA_SZCZEGOLOW);
    EXPECT_EQ(NAZWY_SZCZEGOLOW.front(), "stary_miesiace_sluzby");
    EXPECT_EQ(NAZWY_SZCZEGOLOW.back(), "nowy_netto");
    EXPECT_EQ(rozne.count("nowy_regula_wieku"), 1u);
    EXPECT_EQ(rozne.count("stary_regula_wieku"), 0u);
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        EXPECT_EQ(NAZWY_SZCZEGOLOW[i].rfind(i < 27 ? "stary_" : "nowy_", 0), 0u)
            << NAZWY_SZCZEGOLOW[i];
}

TEST(NazwaPlikuRaportu, DateWithTwoDigitMonthAndDay) {
    EXPECT_EQ(nazwa_pliku_raportu({2026, 12, 16}), "zorvan-2026-12-16.pdf");
    EXPECT_EQ(nazwa_pliku_raportu({2027, 1, 5}), "zorvan-2027-01-05.pdf");
}

// The copied table pastes back into two columns with the boxes' figures, ungrouped.
TEST(TabelaDoArkusza, TwoColumnsWithTheBoxesFiguresUngrouped) {
    const testy::Wejscia wejscia = {
        {"dochod_brutto", "17760"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};
    const std::string tabela = tabela_do_arkusza(testy::wypelnij(wejscia), PRZECINEK_SPACJA);
    const TPolaFormularza pola = testy::wypelnij_i_oblicz(wejscia);

    std::vector<std::pair<std::string, std::string>> wiersze;
    std::istringstream strumien(tabela);
    for (std::string linia; std::getline(strumien, linia);) {
        const std::size_t tab = linia.find('\t');
        ASSERT_NE(tab, std::string::npos) << linia;
        ASSERT_EQ(linia.find('\t', tab + 1), std::string::npos) << linia;
        wiersze.emplace_back(linia.substr(0, tab), linia.substr(tab + 1));
    }
    ASSERT_EQ(wiersze.size(), LICZBA_POL_WEJSCIOWYCH + LICZBA_POL_WYNIKOWYCH);
    EXPECT_EQ(wiersze[0].first, "Dochód brutto na dzień dzisiejszy");
    EXPECT_EQ(wiersze[0].second, "17760");
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i) {
        std::string bez_grupowania = pole_wynikowe(pola, i);
        std::erase(bez_grupowania, ' ');
        EXPECT_EQ(wiersze[LICZBA_POL_WEJSCIOWYCH + i].second, bez_grupowania)
            << NAZWY_POL_WYNIKOWYCH[i];
    }
    EXPECT_EQ(wiersze[LICZBA_POL_WEJSCIOWYCH].first, "Podstawa (z 13-stką i ew. podwyżką)");
    EXPECT_EQ(wiersze[LICZBA_POL_WEJSCIOWYCH].second, "19240,00");
    EXPECT_EQ(wiersze.back().first, "Nowy system – 20 lat dalszej służby");
}

// Under 2026's tax rules the money lines show the taxable base, the deductible part at zero with
// the reason, the 2026 tax rule, and the heading and closing note name both sets of rules.
TEST(Raport, TaxLinesUnder2026Rules) {
    const testy::Wejscia wejscia = {{"dochod_brutto", "6543,21"},
                                    {"lata_policja", "28"},
                                    {"miesiace_policja", "7"},
                                    {"lata_wiek", "50"}};
    const std::optional<TRaport> r = zbuduj_raport(testy::wypelnij(wejscia), PRZECINEK_SPACJA, DZIS,
                                                   TPrzepisyPodatkowe::rok_2026);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->przepisy_podatkowe, TPrzepisyPodatkowe::rok_2026);
    EXPECT_EQ(r->pola.podatek_dochodowy, "338,00");
    struct Wiersz {
        const char* nazwa;
        const char* tekst;
        const char* fragment_zasady;
    };
    const Wiersz oczekiwane[] = {
        {"emerytura_brutto", "5 316,36", "podstawa × wysługa %"},
        {"kasa_chorych", "478,47", "9 % emerytury brutto"},
        {"skladka_odliczana", "0,00", "od 1 stycznia 2022 r. składki zdrowotnej nie odlicza się"},
        {"podstawa_opodatkowania", "5 316,00", "zaokrąglona do pełnych złotych"},
        {"podatek_przed_zaokragleniem", "337,92", "12 % podstawy − 300"},
        {"podatek_dochodowy", "338,00", "nie mniej niż 0"},
        {"netto", "4 499,89", "brutto − kasa chorych − podatek"},
    };
    const TSekcjaRaportu& stary = *r->sekcja("stary");
    for (const Wiersz& o : oczekiwane) {
        const auto w = std::find_if(stary.wiersze.begin(), stary.wiersze.end(),
                                    [&](const TWierszRaportu& x) { return x.nazwa == o.nazwa; });
        ASSERT_NE(w, stary.wiersze.end()) << o.nazwa;
        EXPECT_EQ(w->tekst, o.tekst) << o.nazwa;
        EXPECT_NE(w->zasada.find(o.fragment_zasady), std::string::npos)
            << o.nazwa << ": " << w->zasada;
    }
    for (const std::string* tekst : {&r->wersja, &r->zastrzezenie}) {
        EXPECT_NE(tekst->find("13 lutego 2009 r."), std::string::npos) << *tekst;
        EXPECT_NE(tekst->find("2026 r."), std::string::npos) << *tekst;
    }
    EXPECT_NE(r->zastrzezenie.find("średnia z roku"), std::string::npos);
    EXPECT_EQ(szczegol(*r, "stary_podatek_dochodowy"), "338,00");
    EXPECT_EQ(szczegol(*r, "stary_skladka_odliczana"), "0,00");

    // 2009's report of the same officer keeps its lines: no taxable base, the 2009 rule.
    const TRaport r2009 = raport_dla(wejscia);
    const TSekcjaRaportu& stary2009 = *r2009.sekcja("stary");
    EXPECT_EQ(
        std::count_if(stary2009.wiersze.begin(), stary2009.wiersze.end(),
                      [](const TWierszRaportu& x) { return x.nazwa == "podstawa_opodatkowania"; }),
        0);
    EXPECT_EQ(stary2009.wiersze.size() + 1, stary.wiersze.size());
    EXPECT_EQ(r2009.wersja, "Wersja 2.0, przepisy i stawki z 13 lutego 2009 r.");
}

// The copy names 2026's rules on a line of its own; 2009's copy is the boxes alone.
TEST(TabelaDoArkusza, NamesTheTaxRulesOf2026) {
    const TPolaFormularza wejscie = testy::wypelnij(PRZYKLAD_A);
    const std::string t2009 = tabela_do_arkusza(wejscie, PRZECINEK_SPACJA);
    const std::string t2026 =
        tabela_do_arkusza(wejscie, PRZECINEK_SPACJA, TPrzepisyPodatkowe::rok_2026);
    EXPECT_EQ(std::count(t2009.begin(), t2009.end(), '\n'),
              static_cast<long>(LICZBA_POL_WEJSCIOWYCH + LICZBA_POL_WYNIKOWYCH));
    EXPECT_TRUE(t2026.ends_with("Podatek i składka zdrowotna\tprzepisy z 2026 r.\n"));
    EXPECT_NE(t2026.find("Podatek dochodowy\t0,00\n"), std::string::npos) << t2026;
}

} // namespace
} // namespace zorvan
