// The examples the calculation's headers give in their comments, each checked as written there:
// a reader takes a header's "input -> output" for a promise, so the promise is kept here, one
// table per header, and a change that breaks an example breaks its test.
#include "../wspolne/oficerowie_podatku.h"
#include "../wspolne/wypelnij_pola.h"
#include "decyzja/kwota_pola.h"
#include "formaty_liczb.h"
#include "literal_rozszerzony.h"
#include "przyklady.h"
#include "raport/podpisy.h"
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"
#include "zorvan/obliczenia.h"
#include "zorvan/podpisy.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/raport.h"
#include "zorvan/separatory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;

// zorvan/bledy.h
TEST(PrzykladyNaglowkow, Bledy) {
    // A full stop is added only when the text does not already end in a full stop, a question mark
    // or an exclamation mark. An empty message stays empty, so no lone full stop is shown. The row
    // ending in "ł" has a last letter of two bytes in UTF-8, which must come through whole before
    // the full stop is added.
    const struct {
        const char* komunikat;
        const char* pokazany;
    } przyklady[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Done.", "Done."},
        {"Why?!", "Why?!"},
        {"Zapłać ł", "Zapłać ł."},
        {"", ""},
    };
    for (const auto& p : przyklady)
        EXPECT_EQ(komunikat_do_wyswietlenia(p.komunikat), p.pokazany) << p.komunikat;
    // The quotes around the text belong to the message. The StrToFloat test below expects the same
    // wording for "1.5", so the two must change together.
    EXPECT_EQ(EConvertError::dla_tekstu("abc").Message(),
              "'abc' is not a valid floating point value");
}

// zorvan/liczby.h, StrToFloat, with a decimal comma and a blank between thousands.
TEST(PrzykladyNaglowkow, LiczbyStrToFloat) {
    // Accepted input: blanks around the number are skipped, a missing side of the comma counts as
    // zero (a lone comma is 0), and an exponent letter without digits leaves the number as it is,
    // so "1E" and "1E-" are both 1. 1E500 is beyond the range of a double, about 1.8E308, so the
    // result must be held in a wider format.
    const struct {
        const char* tekst;
        long double wartosc;
    } przyklady[] = {
        {"1234,56", 1234.56L}, {" 12 ", 12}, {"+5", 5},         {"-0", -0.0L}, {",", 0},
        {",5", 0.5L},          {"5,", 5},    {"2,5e-1", 0.25L}, {"1E", 1},     {"1E-", 1},
        {"1E500", 1e500L},
    };
    for (const auto& p : przyklady) {
        const long double v = StrToFloat(p.tekst, PRZECINEK_SPACJA);
        // The comparison is exact, with no tolerance, so the expected literal is first put through
        // the tests' own rozszerzona.
        EXPECT_EQ(v, testy::rozszerzona(p.wartosc)) << '"' << p.tekst << '"';
        // -0.0 and 0.0 compare equal, so the check above cannot tell "-0" from "0"; the sign is
        // compared on its own.
        EXPECT_EQ(std::signbit(v), std::signbit(p.wartosc)) << '"' << p.tekst << '"';
    }
    // Refused input: the thousands blank is not accepted inside a number although it is the
    // separator in use, a tab is not skipped as a blank is, a sign must touch its digits, and an
    // exponent needs a number before it. 1E5000 is well formed but beyond even the extended
    // format, whose largest value is about 1.19E4932.
    for (const char* tekst : {"1.5", "1 234", "12zł", "- 5", "\t5", "--5", "", " ", "E5", "1E5000"})
        EXPECT_THROW(StrToFloat(tekst, PRZECINEK_SPACJA), EConvertError) << '"' << tekst << '"';
    // A try block is used instead of EXPECT_THROW because the message is checked too. Without the
    // ADD_FAILURE a call that returned normally would skip the handler and the test would pass.
    try {
        StrToFloat("1.5", PRZECINEK_SPACJA);
        ADD_FAILURE() << "1.5 was read";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1.5' is not a valid floating point value");
    }
}

// zorvan/liczby.h, FloatToStrF(v, ffNumber, 7, 2).
TEST(PrzykladyNaglowkow, LiczbyFloatToStrF) {
    // The value is first cut to 7 significant digits, then shown with 2 decimals: 123456.789f
    // becomes 123456.8 and so "123 456,80". A number with more than 7 digits before the comma goes
    // over to the exponent form, as 12345678 does. The f suffixes matter: 1.005f is stored
    // slightly below 1.005 and gives "1,00", while 0.125 is stored exactly and its half goes up to
    // "0,13". A result of zero loses its minus sign.
    const struct {
        long double wartosc;
        const char* tekst;
    } przyklady[] = {
        {0, "0,00"},
        {-0.0L, "0,00"},
        {0.125L, "0,13"},
        {1.005f, "1,00"},
        {-0.005f, "0,00"},
        {-1.95L, "-1,95"},
        {1000, "1 000,00"},
        {32500, "32 500,00"},
        {123456.789f, "123 456,80"},
        {1234567.891f, "1 234 568,00"},
        {12345678, "1,234568E7"},
        {20000000, "2E7"},
    };
    for (const auto& p : przyklady)
        EXPECT_EQ(FloatToStrF(p.wartosc, TFloatFormat::ffNumber, 7, 2, PRZECINEK_SPACJA), p.tekst)
            << p.tekst;
}

// zorvan/liczby.h, RoundTo(x, 0) and zaokraglij_do_pelnych_zlotych(x).
TEST(PrzykladyNaglowkow, LiczbyZaokraglenia) {
    // The two roundings differ only at exact halves. RoundTo goes to the even neighbour, so 122.5
    // gives 122 and -2.5 gives -2; zaokraglij_do_pelnych_zlotych goes away from zero, giving 123
    // and -3. At 123.5 both rules meet at 124. Swapping one function for the other therefore
    // changes amounts only at halves.
    const struct {
        double x;
        double round_to;
        double do_pelnych_zlotych;
    } przyklady[] = {
        {122.5, 122, 123}, {123.5, 124, 124}, {123.49, 123, 123},
        {-2.5, -2, -3},    {-1.95, -2, -2},   {-0.4, 0, 0},
    };
    for (const auto& p : przyklady) {
        EXPECT_EQ(RoundTo(p.x, 0), p.round_to) << p.x;
        EXPECT_EQ(zaokraglij_do_pelnych_zlotych(p.x), p.do_pelnych_zlotych) << p.x;
    }
    // -0.4 gives +0, not -0, either way.
    EXPECT_FALSE(std::signbit(RoundTo(-0.4, 0)));
    EXPECT_FALSE(std::signbit(zaokraglij_do_pelnych_zlotych(-0.4)));
    // 1e19 is above the largest signed 64-bit whole number, about 9.22e18. Both functions must
    // throw here and not return a wrong amount.
    EXPECT_THROW(RoundTo(1e19, 0), EInvalidOp);
    EXPECT_THROW(zaokraglij_do_pelnych_zlotych(1e19), EInvalidOp);
}

// zorvan/separatory.h
TEST(PrzykladyNaglowkow, Separatory) {
    using U = std::optional<std::string>;
    // Each separator falls back on its own, the decimal one to a point and the thousands one to a
    // comma, without a look at the other. A decimal comma with no usable thousands separator
    // therefore ends with a comma for both. Missing and empty are the same for the decimal
    // separator but not for the thousands one, where empty means no grouping.
    const struct {
        U dziesietny;
        U tysiace;
        TSeparatory separatory;
    } przyklady[] = {
        {U(","), U(" "), {",", " "}},
        {std::nullopt, U(" "), {".", " "}},      // decimal separator missing,
        {U(""), U(" "), {".", " "}},             // empty
        {U(",,"), U(" "), {".", " "}},           // or longer than one character
        {U(","), std::nullopt, {",", ","}},      // thousands separator missing
        {U(","), U("\u00A0\u00A0"), {",", ","}}, // or longer than one character
        {U(","), U(""), {",", ""}},              // empty: none
    };
    for (const auto& p : przyklady)
        EXPECT_EQ(separatory_z_ustawien(p.dziesietny, p.tysiace), p.separatory)
            << p.dziesietny.value_or("(missing)") << " | " << p.tysiace.value_or("(missing)");
#ifdef _WIN32
    // A locale the system does not know ends with both fallbacks, a point and a comma.
    EXPECT_EQ(separatory_lokalizacji("xx-NIEMA"), (TSeparatory{".", ","}));
#else
    // The C locale is known and has an empty thousands separator, so it gives no grouping; the
    // unknown name on the next line gets the fallback comma instead.
    EXPECT_EQ(separatory_lokalizacji("C"), (TSeparatory{".", ""}));
    EXPECT_EQ(separatory_lokalizacji("xx_NIEMA.UTF-8"), (TSeparatory{".", ","}));
#endif
}

// zorvan/pola_formularza.h
TEST(PrzykladyNaglowkow, PolaFormularza) {
    // The lookup returns the address of the member itself, so a caller can write through it. Names
    // count from 1 and the arrays from 0, so "stary7" is stary[6]. An unknown name gives a null
    // pointer, which a caller must test for.
    TPolaFormularza pola;
    EXPECT_EQ(pola.pole("dochod_brutto"), &pola.dochod_brutto);
    EXPECT_EQ(pola.pole("stary7"), &pola.stary[6]);
    EXPECT_EQ(pola.pole("nowy7"), &pola.nowy[6]);
    EXPECT_EQ(pola.pole("pensja"), nullptr);
    // A fresh field set: "0" in every input, as a fresh window shows, and blank results.
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        EXPECT_EQ(pole_wejsciowe(pola, i), "0") << NAZWY_POL_WEJSCIOWYCH[i];
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        EXPECT_EQ(pole_wynikowe(pola, i), "") << NAZWY_POL_WYNIKOWYCH[i];
    // The order of the results: seven single boxes at 0 to 6, then stary1 to stary20 at 7 to 26,
    // then nowy1 to nowy20 at 27 to 46. The box stary k is thus at 6 + k, which puts stary7 at 13.
    // Code that works by position, such as the copied table, depends on this order.
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH.front(), "podstawa");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[6], "emerytura_netto_nowa");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[7], "stary1");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[26], "stary20");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH[27], "nowy1");
    EXPECT_EQ(NAZWY_POL_WYNIKOWYCH.back(), "nowy20");
    EXPECT_EQ(pozycja_pola_wynikowego("stary7"), 13u);
    EXPECT_EQ(pozycja_pola_wejsciowego("dochod_brutto"), 0u);
    // "podstawa" is a real box but a result, so the lookup among the inputs must not find it.
    EXPECT_EQ(pozycja_pola_wejsciowego("podstawa"), std::nullopt);
}

// zorvan/podpisy.h
TEST(PrzykladyNaglowkow, Podpisy) {
    // Polish has three forms: "rok" for 1 alone, "lata" for 2 to 4 and again for 22, and "lat" for
    // the others here. The last digit alone does not decide: 12 to 14 take "lat" although 2 to 4
    // take "lata", and 21 takes "lat", not "rok".
    const struct {
        int k;
        const char* slownie;
    } przyklady[] = {
        {1, "1 rok"},   {2, "2 lata"},  {3, "3 lata"},  {4, "4 lata"},  {22, "22 lata"},
        {5, "5 lat"},   {6, "6 lat"},   {7, "7 lat"},   {8, "8 lat"},   {9, "9 lat"},
        {10, "10 lat"}, {11, "11 lat"}, {12, "12 lat"}, {13, "13 lat"}, {14, "14 lat"},
        {15, "15 lat"}, {16, "16 lat"}, {17, "17 lat"}, {18, "18 lat"}, {19, "19 lat"},
        {20, "20 lat"}, {21, "21 lat"}, {25, "25 lat"},
    };
    for (const auto& p : przyklady)
        EXPECT_EQ(lata_slownie(p.k), p.slownie) << p.k;
    // An unknown control name throws here, unlike the field lookup, which returns a null pointer.
    EXPECT_THROW(podpis("nie_ma_takiej_kontrolki"), std::out_of_range);
}

// The report of worked example (a) on 16 December 2026.
TRaport raport_przykladu_a(TPrzepisyPodatkowe przepisy = TPrzepisyPodatkowe::rok_2009) {
    const std::optional<TRaport> r = zbuduj_raport(testy::wypelnij(testy::PRZYKLAD_A),
                                                   PRZECINEK_SPACJA, {2026, 12, 16}, przepisy);
    // When the run ended with a warning there is no report, and an empty one is returned. The
    // tests then fail on their own checks instead of reading an empty optional.
    return r ? *r : TRaport{};
}

// The pointer leads into the report passed in, so that report must be a named object that outlives
// the use of the line. A missing section and a missing line both give nullptr.
const TWierszRaportu* wiersz(const TRaport& r, std::string_view sekcja, std::string_view nazwa) {
    if (const TSekcjaRaportu* s = r.sekcja(sekcja))
        for (const TWierszRaportu& w : s->wiersze)
            if (w.nazwa == nazwa)
                return &w;
    return nullptr;
}

// The names and the texts are parallel arrays joined by position. An unknown name gives a text
// that matches no expected value, so the failure message shows what went wrong.
std::string szczegol(const TRaport& r, std::string_view nazwa) {
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        if (NAZWY_SZCZEGOLOW[i] == nazwa)
            return r.szczegoly[i];
    return "(no such name)";
}

// zorvan/raport.h: its worked example (a pay of 4000 and 15 years of service) and the texts it
// names.
TEST(PrzykladyNaglowkow, Raport) {
    // The figures: 4000 × 13 : 12 is 4333.33, 40 % of it is 1733.33, and the tax of 131.33 is
    // rounded to 131.
    const TRaport r = raport_przykladu_a();
    const struct {
        const char* sekcja;
        const char* nazwa;
        const char* etykieta;
        const char* tekst;
        const char* zasada;
    } wiersze[] = {
        {"stary", "procent_podstawowy", "Procent podstawowy", "40,00 %",
         "40 % za 15 lat służby, 2,6 % za każdy dalszy rok"},
        {"stary", "podatek_dochodowy", "Podatek dochodowy", "131,00",
         "zaokrąglony do pełnej kwoty, połowa do parzystej"},
    };
    for (const auto& w : wiersze) {
        const TWierszRaportu* jest = wiersz(r, w.sekcja, w.nazwa);
        // ASSERT, not EXPECT: the lines below read through the pointer.
        ASSERT_NE(jest, nullptr) << w.sekcja << ' ' << w.nazwa;
        EXPECT_EQ(jest->etykieta, w.etykieta);
        EXPECT_EQ(jest->tekst, w.tekst);
        EXPECT_EQ(jest->zasada, w.zasada);
    }
    // The named details carry the system as a prefix and the bare figure, "180,00", where the line
    // of the section adds the unit, "180,00 mies.". A withheld system answers "BRAK".
    const struct {
        const char* nazwa;
        const char* tekst;
    } szczegoly[] = {
        {"stary_miesiace_sluzby", "180,00"},
        {"stary_emerytura_brutto", "1 733,33"},
        {"nowy_wysluga", "BRAK"},
    };
    for (const auto& s : szczegoly)
        EXPECT_EQ(szczegol(r, s.nazwa), s.tekst) << s.nazwa;
    EXPECT_EQ(NAZWY_SZCZEGOLOW.front().substr(0, 6), "stary_");
    EXPECT_EQ(NAZWY_SZCZEGOLOW.back().substr(0, 5), "nowy_");

    EXPECT_EQ(r.tytul, "Zorvan – wyliczenie emerytury policyjnej");
    EXPECT_EQ(r.data, "16 grudnia 2026 r.");
    EXPECT_EQ(r.wersja, "Wersja 2.0, przepisy i stawki z 13 lutego 2009 r.");
    // Today and 1 to 20 further years make 21 rows. The size is asserted first because the last
    // row is read by index.
    ASSERT_EQ(r.prognoza.size(), 21u);
    EXPECT_EQ(r.prognoza[0].etykieta, "dziś");
    EXPECT_EQ(r.prognoza[1].etykieta, "1 rok");
    EXPECT_EQ(r.prognoza[2].etykieta, "2 lata");
    EXPECT_EQ(r.prognoza[20].etykieta, "20 lat");
    EXPECT_EQ(r.objasnienie_pola("emerytura_brutto"),
              "Emerytura brutto: 1 733,33 (podstawa × wysługa %)");

    // Under 2026's tax rules the pension is still worked out by 2009's, so the version text has to
    // name both years.
    const TRaport r2026 = raport_przykladu_a(TPrzepisyPodatkowe::rok_2026);
    EXPECT_NE(r2026.wersja.find("2009"), std::string::npos) << r2026.wersja;
    EXPECT_NE(r2026.wersja.find("2026"), std::string::npos) << r2026.wersja;

    // Month and day are padded to two digits, so names sort by date.
    EXPECT_EQ(nazwa_pliku_raportu({2026, 1, 5}), "zorvan-2026-01-05.pdf");
}

// zorvan/raport.h, tabela_do_arkusza: the sixty-three lines alone under 2009's tax rules, one
// line more under 2026's.
TEST(PrzykladyNaglowkow, RaportTabelaDoArkusza) {
    const TPolaFormularza wejscie = testy::wypelnij(testy::PRZYKLAD_A);
    const std::string t2009 = tabela_do_arkusza(wejscie, PRZECINEK_SPACJA);
    const std::string t2026 =
        tabela_do_arkusza(wejscie, PRZECINEK_SPACJA, TPrzepisyPodatkowe::rok_2026);
    const std::string ostatnia = "Podatek i składka zdrowotna\tprzepisy z 2026 r.\n";
    // 16 inputs and 47 results, one line each. Counting the line ends also requires one after the
    // last line.
    EXPECT_EQ(std::count(t2009.begin(), t2009.end(), '\n'), 63);
    EXPECT_EQ(std::count(t2026.begin(), t2026.end(), '\n'), 64);
    // The sizes are unsigned: with a shorter table the subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(t2026.size(), ostatnia.size());
    EXPECT_EQ(t2026.substr(t2026.size() - ostatnia.size()), ostatnia);
    // The amounts without a thousands separator.
    EXPECT_NE(t2009.find("\t4333,33\n"), std::string::npos) << t2009;
}

// calc/src/raport/podpisy.h
TEST(PrzykladyNaglowkow, PodpisyRaportu) {
    // The position is read from the optional without a test, so the names used here must be those
    // of existing result boxes.
    EXPECT_EQ(detail::podpis_pola_wynikowego(*pozycja_pola_wynikowego("kasa_chorych")),
              "Kasa chorych");
    EXPECT_EQ(detail::podpis_pola_wynikowego(*pozycja_pola_wynikowego("stary2")),
              "Stary system – 2 lata dalszej służby");
}

// calc/src/raport/szczegoly.h: a number as it is, as months or as a rate; caps "TAK" or "NIE".
TEST(PrzykladyNaglowkow, SzczegolyRaportu) {
    // The lines are looked up in the section "stary", so their names have no system prefix.
    const TRaport r = raport_przykladu_a();
    const struct {
        const char* nazwa;
        const char* tekst;
    } przyklady[] = {
        {"miesiace_sluzby", "180,00 mies."},
        {"procent_podstawowy", "40,00 %"},
        {"podstawa", "4 333,33"},
        {"limit_75", "NIE"},
    };
    for (const auto& p : przyklady) {
        const TWierszRaportu* w = wiersz(r, "stary", p.nazwa);
        ASSERT_NE(w, nullptr) << p.nazwa;
        EXPECT_EQ(w->tekst, p.tekst) << p.nazwa;
    }
}

// calc/src/decyzja/kwota_pola.h
TEST(PrzykladyNaglowkow, KwotaPola) {
    using detail::TRodzajKwoty;
    // The amount is read back from the box's text into whole grosze, so "4 114,69" is 411469 and
    // no fraction is left to round. The grouping blank is accepted here, although StrToFloat
    // refuses it. The exponent form no longer holds every digit of the amount, so it is reported
    // as out of range and not turned into grosze.
    const struct {
        const char* tekst;
        TRodzajKwoty rodzaj;
        std::int64_t grosze;
    } przyklady[] = {
        {"4 114,69", TRodzajKwoty::kwota, 411469},
        {"-0,05", TRodzajKwoty::kwota, -5},
        {"BRAK", TRodzajKwoty::brak, 0},
        {"1,234568E7", TRodzajKwoty::poza_zakresem, 0},
    };
    for (const auto& p : przyklady) {
        const detail::TKwotaPola k = detail::odczytaj_kwote_pola(p.tekst, PRZECINEK_SPACJA);
        EXPECT_EQ(k.rodzaj, p.rodzaj) << p.tekst;
        // The grosze mean something only for an amount; the zeros in the other two rows are not
        // compared.
        if (p.rodzaj == TRodzajKwoty::kwota) {
            EXPECT_EQ(k.grosze, p.grosze) << p.tekst;
        }
    }
}

// zorvan/przepisy_podatkowe.h: the two gross pensions of its example, each the tax officer's of
// that gross (tests/wspolne/oficerowie_podatku.inc), and the names of the rules.
TEST(PrzykladyNaglowkow, PrzepisyPodatkowe) {
    // The officer is held by reference, so the shared table must outlive this one. For 26 000
    // under 2026's rules, 12 % less 300 would be 2 820; the expected 6 020 shows that part of the
    // gross is taxed at a higher rate.
    const struct {
        const testy::TOficerPodatku& oficer;
        const char* brutto;
        const char* podatek_2009;
        const char* podatek_2026;
    } przyklady[] = {
        {testy::OFICEROWIE_PODATKU[0], "1 733,33", "131,00", "0,00"},
        {testy::OFICEROWIE_PODATKU[2], "26 000,00", "2 619,00", "6 020,00"},
    };
    for (const auto& p : przyklady) {
        for (const auto& [przepisy, podatek] :
             {std::pair{TPrzepisyPodatkowe::rok_2009, p.podatek_2009},
              std::pair{TPrzepisyPodatkowe::rok_2026, p.podatek_2026}}) {
            // The calculation writes its results into the field set it is given, so each set of
            // rules starts from freshly filled fields.
            TPolaFormularza pola = testy::wypelnij_z_argumentow(p.oficer.argumenty());
            wykonaj_obliczenia(pola, PRZECINEK_SPACJA, przepisy);
            EXPECT_EQ(pola.emerytura_brutto, p.brutto) << p.oficer.nazwa;
            EXPECT_EQ(pola.podatek_dochodowy, podatek)
                << p.oficer.nazwa << ", " << nazwa_przepisow_podatkowych(przepisy);
        }
    }
    // 12 % of 1 733 is 207,96, less 300.
    const TRaport r = raport_przykladu_a(TPrzepisyPodatkowe::rok_2026);
    // The step before rounding keeps its negative value, while the tax box of the same pension
    // shows 0,00: the floor at zero is applied afterwards.
    EXPECT_EQ(szczegol(r, "stary_podatek_przed_zaokragleniem"), "-92,04");

    EXPECT_EQ(nazwa_przepisow_podatkowych(TPrzepisyPodatkowe::rok_2009), "2009");
    EXPECT_EQ(nazwa_przepisow_podatkowych(TPrzepisyPodatkowe::rok_2026), "2026");
    // The lookup by name undoes the naming above, and a year without rules of its own gives no
    // value instead of the nearest year.
    EXPECT_EQ(przepisy_podatkowe_z_nazwy("2026"), TPrzepisyPodatkowe::rok_2026);
    EXPECT_EQ(przepisy_podatkowe_z_nazwy("2025"), std::nullopt);
}

} // namespace
} // namespace zorvan
