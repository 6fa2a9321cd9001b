#include "zorvan/systemy.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace zorvan {
namespace {

// The field of a system and k, its name and the field set's own look-up by that name must meet
// at one member: 42 fields, each reached once.
TEST(Systemy, TheNetFieldOfEachSystemAndKIsTheOneItsNameFinds) {
    TPolaFormularza pola;
    std::set<const std::string*> pola_netto;
    for (const TSystem system : SYSTEMY)
        for (int k = 0; k <= LATA_PROGNOZY; ++k) {
            const std::string_view nazwa = nazwa_pola_netto(system, k);
            std::string& pole = pole_netto(pola, system, k);
            EXPECT_EQ(pola.pole(nazwa), &pole) << nazwa;
            EXPECT_EQ(&pole_netto(std::as_const(pola), system, k), &pole) << nazwa;
            pola_netto.insert(&pole);
            if (k > 0) {
                EXPECT_EQ(nazwa, std::string(nazwa_systemu(system)) + std::to_string(k));
            }
        }
    EXPECT_EQ(pola_netto.size(), SYSTEMY.size() * (LATA_PROGNOZY + 1));
}

TEST(Systemy, TodaysNetFieldsAndTheNames) {
    const struct {
        TSystem system;
        const char* nazwa;
        const char* podpis;
        const char* naglowek;
        const char* pole_dzis;
    } przypadki[] = {
        {TSystem::stary, "stary", "stary system", "Stary system", "emerytura_netto"},
        {TSystem::nowy, "nowy", "nowy system", "Nowy system", "emerytura_netto_nowa"},
    };
    ASSERT_EQ(std::size(przypadki), SYSTEMY.size());
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i) {
        const auto& p = przypadki[i];
        EXPECT_EQ(SYSTEMY[i], p.system);
        EXPECT_EQ(indeks_systemu(p.system), i);
        EXPECT_EQ(nazwa_systemu(p.system), p.nazwa);
        EXPECT_EQ(podpis_systemu(p.system), p.podpis);
        EXPECT_EQ(podpis_systemu_z_wielkiej(p.system), p.naglowek);
        EXPECT_EQ(nazwa_pola_netto(p.system, 0), p.pole_dzis);
    }
}

TEST(Systemy, NoFieldBeyondTheYearsNorForAnUnknownSystem) {
    TPolaFormularza pola;
    const TSystem zaden = static_cast<TSystem>(SYSTEMY.size());
    for (const int k : {-1, LATA_PROGNOZY + 1}) {
        EXPECT_THROW(pole_netto(pola, TSystem::stary, k), std::out_of_range) << k;
        EXPECT_THROW(nazwa_pola_netto(TSystem::nowy, k), std::out_of_range) << k;
    }
    EXPECT_THROW(pole_netto(pola, zaden, 1), std::out_of_range);
    EXPECT_THROW(pole_netto(pola, zaden, 0), std::out_of_range);
    EXPECT_THROW(pola_dalszej_sluzby(pola, zaden), std::out_of_range);
    EXPECT_THROW(nazwa_pola_netto(zaden, 0), std::out_of_range);
    EXPECT_THROW(nazwa_pola_netto(zaden, 1), std::out_of_range);
    // A row past the shown systems (the law's) has its names but no fields; past every row there
    // is no system at all.
    EXPECT_EQ(nazwa_systemu(zaden), "art_15");
    EXPECT_EQ(podpis_systemu(TSystem::art_15a), "art. 15a");
    const TSystem poza_tabela = static_cast<TSystem>(LICZBA_SYSTEMOW);
    EXPECT_THROW(nazwa_systemu(poza_tabela), std::out_of_range);
    EXPECT_THROW(podpis_systemu(poza_tabela), std::out_of_range);
    EXPECT_THROW(pole_netto(pola, poza_tabela, 0), std::out_of_range);
}

} // namespace
} // namespace zorvan
