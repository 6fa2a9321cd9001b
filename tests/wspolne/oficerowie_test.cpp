// What the users of the generated officers count on: the benchmark that every realistic officer
// computes without an error, the soak that each kind of text lands where its name says (within
// the limits passes the field's check, beyond them fails it, unreadable never passes), and
// zorvan-calc that the CSV it is given holds the same texts; and the tests and benchmarks that
// need every result box filled, that their officer fills each one with an amount.
#include "kwota_w_kazdym_polu.h"
#include "oficerowie.h"
#include "wypelnij_pola.h"
#include "zorvan/wnetrze/kroki.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

namespace zorvan::testy {
namespace {

struct Format {
    char dziesietny;
    TSeparatory separatory;
};
const Format FORMATY[] = {{',', {",", " "}}, {'.', {".", ","}}};

// The checks alone: the numbers when every check passes, nothing when one fails, the reading's
// message when a text cannot be read.
struct Kontrola {
    bool przeszla = false;
    std::string blad;
};

Kontrola sprawdz(TOficer o, const TSeparatory& separatory) {
    Kontrola k;
    try {
        k.przeszla = sprawdz_dane(o, separatory).has_value();
    } catch (const Exception& e) {
        k.blad = e.Message();
    }
    return k;
}

TEST(Oficerowie, RealisticOnesPassTheChecksAndCompute) {
    for (const Format& f : FORMATY) {
        TLosowe los(1);
        for (int i = 0; i < 2000; ++i) {
            TOficer o = realistyczny(los, f.dziesietny);
            SCOPED_TRACE(wiersz_csv(o, ';'));
            ASSERT_TRUE(sprawdz(o, f.separatory).przeszla);
            ASSERT_NO_THROW(wykonaj_obliczenia(o, f.separatory));
        }
    }
}

// Each input in turn, in an officer that leaves room for it: no police service and the oldest
// age, so that any service within the limit keeps 18 years apart.
TEST(Oficerowie, TextsWithinBeyondAndUnreadableLandWhereTheirNamesSay) {
    for (const Format& f : FORMATY) {
        TLosowe los(2);
        for (std::size_t pole = 0; pole < LICZBA_POL_WEJSCIOWYCH; ++pole) {
            for (int i = 0; i < 200; ++i) {
                TOficer o;
                o.dochod_brutto = "4000";
                o.lata_wiek = "98";

                pole_wejsciowe(o, pole) = w_granicach(los, pole, f.dziesietny);
                SCOPED_TRACE(std::string(NAZWY_POL_WEJSCIOWYCH[pole]) + " = \"" +
                             pole_wejsciowe(o, pole) + "\"");
                const Kontrola w = sprawdz(o, f.separatory);
                ASSERT_TRUE(w.przeszla) << w.blad;

                pole_wejsciowe(o, pole) = ponad_limit(los, pole, f.dziesietny);
                const Kontrola p = sprawdz(o, f.separatory);
                ASSERT_FALSE(p.przeszla) << pole_wejsciowe(o, pole);
                ASSERT_EQ(p.blad, "") << pole_wejsciowe(o, pole);

                pole_wejsciowe(o, pole) = nieczytelny(los, f.dziesietny);
                ASSERT_FALSE(sprawdz(o, f.separatory).przeszla) << pole_wejsciowe(o, pole);
            }
        }
    }
}

// The CSV writer quotes what a reader would otherwise split or trim, doubling inner quotes.
TEST(Oficerowie, CsvQuotesWhatAReaderWouldSplitOrTrim) {
    const struct {
        const char* tekst;
        const char* pole_csv;
    } przypadki[] = {
        {"4000", "4000"},     {"", ""},           {"4000;5", "\"4000;5\""},
        {" 40", "\" 40\""},   {"40 ", "\"40 \""}, {"4\"0", "\"4\"\"0\""},
        {"4\n0", "\"4\n0\""}, {"4,5", "4,5"},
    };
    for (const auto& p : przypadki) {
        TOficer o;
        o.dochod_brutto = p.tekst;
        EXPECT_EQ(wiersz_csv(o, ';'),
                  std::string(p.pole_csv) + ";0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n")
            << p.tekst;
    }
    EXPECT_EQ(naglowek_csv(',').substr(0, 30), "dochod_brutto,podwyzka_brutto,");
}

TEST(KwotaWKazdymPolu, EveryResultBoxHoldsAnAmountUnderEitherTaxRules) {
    const std::regex kwota("-?[0-9]{1,3}( [0-9]{3})*,[0-9]{2}");
    for (const TOpisPrzepisowPodatkowych& przepisy : PRZEPISY_PODATKOWE)
        for (const TPolaFormularza& oficer :
             {wypelnij(KWOTA_W_KAZDYM_POLU), wypelnij(KAZDY_KROK_WZORU)}) {
            TPolaFormularza pola = oficer;
            ASSERT_EQ(wykonaj_obliczenia(pola, {",", " "}, przepisy.przepisy),
                      TStanObliczen::wyniki);
            for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
                EXPECT_TRUE(std::regex_match(pole_wynikowe(pola, i), kwota))
                    << NAZWY_POL_WYNIKOWYCH[i] << " " << pole_wynikowe(pola, i) << " "
                    << nazwa_przepisow_podatkowych(przepisy.przepisy);
        }
}

} // namespace
} // namespace zorvan::testy
