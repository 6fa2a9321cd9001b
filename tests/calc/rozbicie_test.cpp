// The breakdown of a scenario against the amounts the run shows: it must be the same values the
// boxes are formatted from, and its parts must combine, step by step, into them.
#include "oficerowie.h"
#include "przyjeci_oficerowie.h"
#include "przyklady.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace zorvan {
namespace {

using testy::PRZECINEK_SPACJA;

std::string tekst(float wartosc) {
    std::string t;
    wpisz_liczbe(t, wartosc, PRZECINEK_SPACJA);
    return t;
}

// The worked examples' intermediate values, where the stored single-precision value matters.
struct PrzykladRozbicia {
    const char* nazwa;
    testy::Wejscia wejscia;
    float ponad_prog;
    float procent_podstawowy;
    float procent_cywil;
    float procent_szkola;
    float suma_procentow;
    bool limit_75;
    bool limit_80;
    float wysluga;
};

TEST(RozbijWariant, WorkedExamplesShowTheStepsAndTheCaps) {
    const PrzykladRozbicia przyklady[] = {
        {"(a) exactly 15 years", testy::PRZYKLAD_A, 0, 40, 0, 0, 40, false, false, 40},
        {"(b) cap at 75 before health", testy::PRZYKLAD_B, 163, 75.3166656494140625f, 0, 0,
         80.3166656494140625f, true, false, 78},
        {"(c) civilian work beyond three years", testy::PRZYKLAD_C, 88, 59.066666f,
         10.7250003814697265625f, 2.7999999523162841796875f, 72.59166717529296875f, false, false,
         72.59166717529296875f},
        {"(d) the sum cut to 75", testy::PRZYKLAD_D, 172, 77.266670f, 14.516666f, 0,
         96.616668701171875f, true, false, 75},
        {"(f) cap at 80 with health", testy::PRZYKLAD_F, 240, 92, 0, 0, 92, true, true, 80},
    };
    for (const PrzykladRozbicia& p : przyklady) {
        SCOPED_TRACE(p.nazwa);
        const TLiczbyFormularza d = testy::liczby(p.wejscia);
        const TRozbicieWariantu r = rozbij_wariant(d, TSystem::stary, 0, d.lata_wiek);
        EXPECT_EQ(r.miesiace_ponad_prog, p.ponad_prog);
        EXPECT_FLOAT_EQ(r.procent_podstawowy, p.procent_podstawowy);
        EXPECT_FLOAT_EQ(r.procent_cywil, p.procent_cywil);
        EXPECT_EQ(r.procent_szkola, p.procent_szkola);
        EXPECT_EQ(r.suma_procentow, p.suma_procentow);
        EXPECT_EQ(r.limit_75, p.limit_75);
        EXPECT_EQ(r.limit_80, p.limit_80);
        EXPECT_EQ(r.wynik.wysluga, p.wysluga);

        const TPolaFormularza pola = testy::wypelnij_i_oblicz(p.wejscia);
        EXPECT_EQ(tekst(r.wynik.podstawa), pola.podstawa);
        EXPECT_EQ(tekst(r.wynik.wysluga), pola.wysluga);
        EXPECT_EQ(tekst(r.wynik.emerytura_brutto), pola.emerytura_brutto);
        EXPECT_EQ(tekst(r.wynik.kasa_chorych), pola.kasa_chorych);
        EXPECT_EQ(tekst(r.wynik.podatek_dochodowy), pola.podatek_dochodowy);
        EXPECT_EQ(tekst(r.wynik.netto), pola.emerytura_netto);
    }
}

TEST(RozbijWariant, NewSystemAgeRuleOverridesTheService) {
    // 25 years, podstawa 3900: 65 % from the service; past 54 - k the age rule sets 80.
    struct Przypadek {
        const char* wiek;
        int lata_dalsze;
        bool regula;
        float wysluga;
    };
    const Przypadek przypadki[] = {
        {"45", 0, false, 65}, {"45", 10, true, 80},  {"45", 9, false, 75},
        {"54", 0, false, 65}, {"54,5", 0, true, 80}, {"54", 1, true, 80},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.wiek) + " after " + std::to_string(p.lata_dalsze));
        const TLiczbyFormularza d = testy::liczby(
            {{"dochod_brutto", "3600"}, {"lata_policja", "25"}, {"lata_wiek", p.wiek}});
        const TRozbicieWariantu r = rozbij_wariant(d, TSystem::nowy, p.lata_dalsze, d.lata_wiek);
        EXPECT_EQ(r.regula_wieku, p.regula);
        EXPECT_EQ(r.wynik.wysluga, p.wysluga);
        EXPECT_EQ(r.miesiace_sluzby, 300.0f + 12.0f * static_cast<float>(p.lata_dalsze));
    }
}

// A value stored in single precision after one extended step may differ from the same
// arithmetic in double by the final rounding alone: half a float's spacing, relative to the
// largest operand.
void blisko(double wynik, std::initializer_list<double> skladniki, double oczekiwany,
            const char* co) {
    double skala = std::abs(oczekiwany);
    for (const double s : skladniki)
        skala = std::max(skala, std::abs(s));
    EXPECT_NEAR(wynik, oczekiwany, skala * 0x1p-23 + 1e-30) << co;
}

// Thousands of generated officers that pass the checks, realistic ones and ones with texts at
// the edges (negative, fractional, in exponent form): for every scenario the breakdown's result
// is the run's to the bit, its texts are the boxes' texts, and its parts combine into the rate
// and the money as the formula's steps say.
TEST(RozbijWariant, AgreesWithTheRunForGeneratedOfficers) {
    testy::TLosowe los(16122026);
    int skrajni = 0;
    int z_bledem = 0;
    int z_limitem_75 = 0;
    int z_limitem_80 = 0;
    int z_regula_wieku = 0;
    bool skrajny = false;
    const auto generuj = [&] {
        skrajny = los.moneta();
        return skrajny ? testy::skrajny(los, ',') : testy::realistyczny(los, ',');
    };
    // An error in the formula leaves no breakdown to compare.
    for (const testy::TPrzyjetyOficer& oficer :
         testy::przyjeci_oficerowie(3000, generuj, testy::TPrzyjecie::wyniki)) {
        const TPolaFormularza& pola = oficer.pola;
        const TLiczbyFormularza& d = oficer.dane;
        skrajni += skrajny;
        SCOPED_TRACE("officer " + pola.dochod_brutto + ", " + pola.lata_policja + " years, age " +
                     pola.lata_wiek);

        for (const TSystem system : SYSTEMY) {
            for (int k = 0; k <= 20; ++k) {
                // A scenario the run did not show may end in an error: the breakdown ends in
                // the same one.
                TRozbicieWariantu r;
                TWynikWariantu w;
                std::string blad_rozbicia, blad_wariantu;
                try {
                    r = rozbij_wariant(d, system, k, d.lata_wiek);
                } catch (const Exception& e) {
                    blad_rozbicia = e.Message();
                }
                try {
                    w = oblicz_wariant(d, system, k, d.lata_wiek);
                } catch (const Exception& e) {
                    blad_wariantu = e.Message();
                }
                ASSERT_EQ(blad_rozbicia, blad_wariantu) << "k = " << k;
                if (!blad_rozbicia.empty()) {
                    ++z_bledem;
                    continue;
                }
                ASSERT_EQ(std::memcmp(&r.wynik, &w, sizeof w), 0) << "k = " << k;

                const std::string& pole = pole_netto(pola, system, k);
                if (pole != TEKST_BRAK) {

                    EXPECT_EQ(tekst(r.wynik.netto), pole) << "k = " << k;
                }

                // The rate, step by step.
                blisko(r.suma_sluzby,
                       {r.procent_podstawowy, r.procent_at, r.procent_lotnik, r.procent_szkodliwe},
                       double(r.procent_podstawowy) + r.procent_at + r.procent_lotnik +
                           r.procent_szkodliwe,
                       "service sum");
                blisko(r.suma_procentow, {r.suma_sluzby, r.procent_cywil, r.procent_szkola},
                       double(r.suma_sluzby) + r.procent_cywil + r.procent_szkola, "rate sum");
                EXPECT_EQ(r.limit_75, r.suma_procentow > 75.0f);
                const float po_75 = std::min(r.suma_procentow, 75.0f);
                blisko(r.wysluga_ze_zdrowiem, {po_75, r.procenty_zdrowie},
                       double(po_75) + r.procenty_zdrowie, "with health");
                EXPECT_EQ(r.limit_80, r.wysluga_ze_zdrowiem > 80.0f);
                EXPECT_EQ(r.wynik.wysluga,
                          r.regula_wieku ? 80.0f : std::min(r.wysluga_ze_zdrowiem, 80.0f));
                EXPECT_EQ(r.regula_wieku, system == TSystem::nowy && d.lata_wiek > float(54 - k));

                // The money.
                const TWynikWariantu& m = r.wynik;
                blisko(m.emerytura_brutto, {m.podstawa}, double(m.podstawa) * m.wysluga / 100.0,
                       "gross");
                blisko(m.kasa_chorych, {m.emerytura_brutto}, 0.09 * m.emerytura_brutto,
                       "contribution");
                blisko(m.skladka_odliczana, {m.emerytura_brutto}, 0.0775 * m.emerytura_brutto,
                       "deductible part");
                blisko(r.podatek_przed_zaokragleniem, {0.18 * m.emerytura_brutto, 46.34},
                       0.18 * m.emerytura_brutto - 46.34 - m.skladka_odliczana, "tax");
                EXPECT_EQ(m.podatek_dochodowy, std::nearbyint(r.podatek_przed_zaokragleniem));
                blisko(m.netto, {m.emerytura_brutto},
                       double(m.emerytura_brutto) - m.kasa_chorych - m.podatek_dochodowy, "net");

                z_limitem_75 += r.limit_75;
                z_limitem_80 += r.limit_80;
                z_regula_wieku += r.regula_wieku;
            }
        }
    }
    // The generated officers reach every cap and rule, so each relation above was exercised,
    // and the edges are not all filtered out by the checks.
    EXPECT_GT(skrajni, 500);
    EXPECT_GT(z_bledem, 100);
    EXPECT_GT(z_limitem_75, 1000);
    EXPECT_GT(z_limitem_80, 100);
    EXPECT_GT(z_regula_wieku, 1000);
}

} // namespace
} // namespace zorvan
