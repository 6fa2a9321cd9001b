// The x87 precision guard of a run and of the report. Windows starts a program with the x87
// unit's precision control at 53 bits (a DLL or a caller may set it so too), where a few officers
// in a thousand come out a cent off; a run sets 64 bits for its length and puts back what it
// found, and so does the report, which evaluates the breakdown and the chart's amounts again
// after its run (the window's tooltips and printout, zorvan-calc --szczegoly, the page's "Jak to
// policzono?"). Here the control is set to 53 bits first: the run and the report must still give
// the 64-bit texts, while the same steps without the guard show that 53 bits would have changed
// some of them. Built for Windows with the calculation as it ships, and for x86 Linux with copies
// of the run and of the report that have the guard compiled in (tests/calc/CMakeLists.txt).
#include "nazwa_przepisow.h"
#include "oficerowie.h"
#include "rozszerzona/bity.h"
#include "rozszerzona/rozszerzona.h"
#include "wypelnij_i_oblicz.h"
#include "zorvan/raport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zorvan::testy {
namespace {

std::uint16_t slowo_sterujace() {
    std::uint16_t slowo = 0;
    __asm__ volatile("fnstcw %0" : "=m"(slowo));
    return slowo;
}

// Bits 8 and 9 of the control word, the precision control: 11 is a 64-bit significand, 10 a
// 53-bit one.
constexpr std::uint16_t PRECYZJA = 0x0300;
constexpr std::uint16_t PRECYZJA_64 = 0x0300;
constexpr std::uint16_t PRECYZJA_53 = 0x0200;

// The precision control set for a scope; what was there before is put back at its end.
class TPrecyzja {
public:
    explicit TPrecyzja(std::uint16_t precyzja) : poprzednie_(slowo_sterujace()) {
        ustaw(static_cast<std::uint16_t>((poprzednie_ & ~PRECYZJA) | precyzja));
    }
    ~TPrecyzja() { ustaw(poprzednie_); }
    TPrecyzja(const TPrecyzja&) = delete;
    TPrecyzja& operator=(const TPrecyzja&) = delete;

private:
    static void ustaw(std::uint16_t slowo) { __asm__ volatile("fldcw %0" : : "m"(slowo)); }
    std::uint16_t poprzednie_;
};

std::vector<std::string> wyniki(const TPolaFormularza& pola) {
    std::vector<std::string> w;
    for (std::size_t i = 0; i < LICZBA_POL_WYNIKOWYCH; ++i)
        w.push_back(pole_wynikowe(pola, i));
    return w;
}

// The stages of wykonaj_obliczenia in its order, without its guard.
std::vector<std::string> bez_straznika(TPolaFormularza pola) {
    wyczysc_pola(pola);
    if (const auto dane = sprawdz_dane(pola, PRZECINEK_SPACJA)) {
        TWarianty warianty(*dane);
        wynik_dzis_w_grupie(pola, warianty, PRZECINEK_SPACJA);
        for (const TSystem system : SYSTEMY)
            prognozy(pola, warianty, system, PRZECINEK_SPACJA);
    }
    return wyniki(pola);
}

TEST(PrecyzjaX87, ARunStartedAt53BitsGivesThe64BitTextsAndRestoresTheControlWord) {
    // Officers whose pay lands where the width of the extended steps decides a stored float.
    TLosowe los(20261216);
    std::vector<TPolaFormularza> oficerowie;
    std::vector<std::vector<std::string>> wzorzec;
    {
        const TPrecyzja precyzja(PRECYZJA_64);
        for (int i = 0; i < 400; ++i) {
            oficerowie.push_back(na_granicy_zaokraglenia(los, ','));
            wzorzec.push_back(bez_straznika(oficerowie.back()));
        }
    }

    const TPrecyzja precyzja(PRECYZJA_53);
    const std::uint16_t przed = slowo_sterujace();
    ASSERT_EQ(przed & PRECYZJA, PRECYZJA_53);
    std::size_t rozne_bez_straznika = 0;
    for (std::size_t i = 0; i < oficerowie.size(); ++i) {
        TPolaFormularza pola = oficerowie[i];
        ASSERT_EQ(wykonaj_obliczenia(pola, PRZECINEK_SPACJA), TStanObliczen::wyniki) << i;
        EXPECT_EQ(wyniki(pola), wzorzec[i]) << "officer " << i;
        ASSERT_EQ(slowo_sterujace(), przed) << "officer " << i;
        rozne_bez_straznika += bez_straznika(oficerowie[i]) != wzorzec[i];
    }
    // The comparison could tell: at 53 bits the unguarded stages give other texts for some.
    EXPECT_GT(rozne_bez_straznika, 0u);
}

// Everything of a report that its steps computed: the 55 breakdown texts, the text of every line
// of its sections and the chart's amounts, bit for bit.
std::vector<std::string> teksty_raportu(const TRaport& raport) {
    std::vector<std::string> t(raport.szczegoly.begin(), raport.szczegoly.end());
    for (const TSekcjaRaportu& sekcja : raport.sekcje)
        for (const TWierszRaportu& wiersz : sekcja.wiersze)
            t.push_back(wiersz.nazwa + "=" + wiersz.tekst);
    const auto kwota = [](std::optional<float> k) {
        return k ? std::to_string(detail::przepisz_bity<std::uint32_t>(*k)) : "-";
    };
    for (const TWierszPrognozy& w : raport.prognoza) {
        std::string kwoty;
        for (const std::optional<float>& netto : w.netto)
            kwoty += kwota(netto) + " ";
        t.push_back(std::move(kwoty));
    }
    return t;
}

// Today's breakdown under both systems, without a guard: at whatever precision the unit holds.
std::vector<TRozbicieWariantu> rozbicia_bez_straznika(const TPolaFormularza& oficer,
                                                      TPrzepisyPodatkowe przepisy) {
    TPolaFormularza pola = oficer;
    const std::optional<TLiczbyFormularza> dane = sprawdz_dane(pola, PRZECINEK_SPACJA);
    if (!dane)
        return {};
    std::vector<TRozbicieWariantu> rozbicia;
    for (const TSystem system : SYSTEMY)
        rozbicia.push_back(rozbij_wariant(*dane, system, 0, dane->lata_wiek, przepisy));
    return rozbicia;
}

bool rowne(const std::vector<TRozbicieWariantu>& a, const std::vector<TRozbicieWariantu>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].wynik == b[i].wynik) || a[i].suma_procentow != b[i].suma_procentow ||
            a[i].podatek_przed_zaokragleniem != b[i].podatek_przed_zaokragleniem)
            return false;
    return true;
}

class PrecyzjaX87Raportu : public ::testing::TestWithParam<TPrzepisyPodatkowe> {};

std::vector<TPrzepisyPodatkowe> kazde_przepisy() {
    std::vector<TPrzepisyPodatkowe> wszystkie;
    for (const TOpisPrzepisowPodatkowych& p : PRZEPISY_PODATKOWE)
        wszystkie.push_back(p.przepisy);
    return wszystkie;
}

TEST_P(PrecyzjaX87Raportu, AReportStartedAt53BitsGivesThe64BitBreakdownAndRestoresTheControlWord) {
    const TPrzepisyPodatkowe przepisy = GetParam();
    TLosowe los(20261217);
    std::vector<TPolaFormularza> oficerowie;
    std::vector<std::vector<std::string>> wzorzec;
    std::vector<std::vector<TRozbicieWariantu>> rozbicia_64;
    {
        const TPrecyzja precyzja(PRECYZJA_64);
        while (oficerowie.size() < 300) {
            TPolaFormularza oficer = na_granicy_zaokraglenia(los, ',');
            const std::optional<TRaport> raport =
                zbuduj_raport(oficer, PRZECINEK_SPACJA, {}, przepisy);
            if (!raport)
                continue;
            oficerowie.push_back(oficer);
            wzorzec.push_back(teksty_raportu(*raport));
            rozbicia_64.push_back(rozbicia_bez_straznika(oficer, przepisy));
        }
    }

    const TPrecyzja precyzja(PRECYZJA_53);
    const std::uint16_t przed = slowo_sterujace();
    ASSERT_EQ(przed & PRECYZJA, PRECYZJA_53);
    std::size_t rozne_bez_straznika = 0;
    for (std::size_t i = 0; i < oficerowie.size(); ++i) {
        const std::optional<TRaport> raport =
            zbuduj_raport(oficerowie[i], PRZECINEK_SPACJA, {}, przepisy);
        ASSERT_TRUE(raport.has_value()) << i;
        EXPECT_EQ(teksty_raportu(*raport), wzorzec[i]) << "officer " << i;
        ASSERT_EQ(slowo_sterujace(), przed) << "officer " << i;
        rozne_bez_straznika +=
            !rowne(rozbicia_bez_straznika(oficerowie[i], przepisy), rozbicia_64[i]);
    }
    // The comparison could tell: at 53 bits the unguarded breakdown differs for some.
    EXPECT_GT(rozne_bez_straznika, 0u);
}

INSTANTIATE_TEST_SUITE_P(Przepisy, PrecyzjaX87Raportu, ::testing::ValuesIn(kazde_przepisy()),
                         NazwaPrzepisow{});

TEST(PrecyzjaX87, AnErrorLeavingTheRunRestoresTheControlWord) {
    const TPrecyzja precyzja(PRECYZJA_53);
    const std::uint16_t przed = slowo_sterujace();
    TPolaFormularza pola = wypelnij({{"dochod_brutto", "abc"}});
    EXPECT_THROW(wykonaj_obliczenia(pola, PRZECINEK_SPACJA), EConvertError);
    EXPECT_EQ(slowo_sterujace(), przed);
}

} // namespace
} // namespace zorvan::testy
