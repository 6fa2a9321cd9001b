// An independent reference of the decision "Odejść czy zostać?", written from its rules without
// the product's code: it reads the 47 result texts and the age input of a run, recomputes the 60
// named texts and compares them with zorvan_calc's, for thousands of generated officers under both
// tax rules and in several number formats.
//
// Where the product parses a field from its end and keeps 64-bit sums, the reference matches a
// regular expression and computes in 128 bits; where the product floors 12 · age in long double,
// the reference takes the float's bits apart (the age read by the independent reading of
// wzorcowy_odczyt) and shifts integers.
#include "oficerowie.h"
#include "wzorcowy_odczyt.h"
#include "zorvan/decyzja.h"
#include "zorvan/decyzja_wsadu.h"
#include "zorvan/obliczenia.h"
#include "zorvan/systemy.h"

#include <bit>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace zorvan::weryfikacja {
namespace {

using I128 = __int128;

// --- reading the field texts back ---------------------------------------------------------------

std::string wzorzec_doslowny(const std::string& t) {
    std::string w;
    for (char c : t) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            w += '\\';
        w += c;
    }
    return w;
}

struct TCzytnikKwot {
    std::regex wzorzec;
    std::string tysiace;

    explicit TCzytnikKwot(const TSeparatory& sep) : tysiace(sep.separator_tysiecy) {
        const std::string dz = wzorzec_doslowny(sep.separator_dziesietny);
        const std::string calosc =
            tysiace.empty() ? "[0-9]+" : "[0-9]{1,3}(?:" + wzorzec_doslowny(tysiace) + "[0-9]{3})*";
        wzorzec = std::regex("^(-?)(" + calosc + ")" + dz + "([0-9]{2})$");
    }

    // Grosze, or nothing for BRAK; `poza` is set for any other text.
    std::optional<std::int64_t> czytaj(const std::string& tekst, bool& poza) const {
        if (tekst == "BRAK")
            return std::nullopt;
        std::smatch m;
        if (!std::regex_match(tekst, m, wzorzec)) {
            poza = true;
            return std::nullopt;
        }
        std::string cyfry;
        for (char c : m[2].str())
            if (c >= '0' && c <= '9')
                cyfry += c;
        const std::int64_t g = std::stoll(cyfry + m[3].str());
        return m[1].str() == "-" ? -g : g;
    }
};

// --- the age in whole months from the float's bits
// ------------------------------------------------

// ⌊12 · age⌋, or nothing when it does not fit comfortably in 120 bits.
std::optional<I128> miesiace_wieku(float wiek) {
    const std::uint32_t bity = std::bit_cast<std::uint32_t>(wiek);
    const bool ujemny = (bity >> 31) != 0;
    const int wykladnik = static_cast<int>((bity >> 23) & 0xFF);
    std::uint64_t mantysa = bity & 0x7FFFFF;
    int potega; // |age| = mantysa · 2^potega
    if (wykladnik == 0) {
        potega = -149;
    } else {
        mantysa |= 0x800000;
        potega = wykladnik - 150;
    }
    const I128 dwanascie_m = static_cast<I128>(12 * mantysa);
    if (potega >= 0) {
        if (potega > 90)
            return std::nullopt;
        const I128 w = dwanascie_m << potega;
        return ujemny ? -w : w;
    }
    const int przesuniecie = -potega;
    const I128 calkowite = przesuniecie >= 100 ? 0 : dwanascie_m >> przesuniecie;
    const bool reszta = przesuniecie >= 100
                            ? dwanascie_m != 0
                            : (dwanascie_m & ((static_cast<I128>(1) << przesuniecie) - 1)) != 0;
    if (!ujemny)
        return calkowite;
    return -(calkowite + (reszta ? 1 : 0)); // the floor of a negative value rounds away from zero
}

// --- writing ------------------------------------------------------------------------------------

std::string napis(I128 v) {
    if (v == 0)
        return "0";
    const bool ujemna = v < 0;
    std::string t;
    for (; v != 0; v /= 10)
        t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(ujemna ? -(v % 10) : v % 10)));
    return ujemna ? "-" + t : t;
}

std::string kwota(I128 grosze, const TSeparatory& sep) {
    const bool ujemna = grosze < 0;
    std::string cyfry = napis(ujemna ? -grosze : grosze);
    while (cyfry.size() < 3)
        cyfry.insert(cyfry.begin(), '0');
    std::string zlote = cyfry.substr(0, cyfry.size() - 2);
    std::string grupowane;
    int w_grupie = 0;
    for (auto i = zlote.rbegin(); i != zlote.rend(); ++i) {
        if (w_grupie == 3) {
            grupowane.insert(0, sep.separator_tysiecy);
            w_grupie = 0;
        }
        grupowane.insert(grupowane.begin(), *i);
        ++w_grupie;
    }
    return (ujemna ? "-" : "") + grupowane + sep.separator_dziesietny +
           cyfry.substr(cyfry.size() - 2);
}

// --- the rules
// ------------------------------------------------------------------------------------

// Every system the run shows, by the names of its fields.
std::vector<std::string> systemy_wzorca() {
    std::vector<std::string> nazwy;
    for (const TSystem system : SYSTEMY)
        nazwy.emplace_back(nazwa_systemu(system));
    return nazwy;
}
const int HORYZONTY[] = {75, 80, 85, 90};

std::vector<std::string> nazwy_wzorca() {
    std::vector<std::string> n;
    for (const std::string& s : systemy_wzorca()) {
        n.push_back(s + "_decyzja_od");
        n.push_back(s + "_najwyzsza_od");
        for (int k = 1; k <= 20; ++k)
            n.push_back(s + "_zwrot_" + std::to_string(k));
        for (int h : HORYZONTY) {
            n.push_back(s + "_najlepiej_do_" + std::to_string(h));
            n.push_back(s + "_suma_do_" + std::to_string(h));
        }
    }
    return n;
}

const std::string& pole_po_nazwie(const TPolaFormularza& pola, const std::string& nazwa) {
    return *pola.pole(nazwa);
}

// The 30 texts of one system from the 21 texts it shows.
std::vector<std::string> teksty_systemu(TSystem s, const TPolaFormularza& pola,
                                        const std::optional<I128>& wiek,
                                        const TCzytnikKwot& czytnik, const TSeparatory& sep) {
    const std::string system(nazwa_systemu(s));
    const std::string nazwa_dzis(nazwa_pola_netto(s, 0));
    std::optional<std::int64_t> p[21];
    bool poza = false, jakakolwiek = false;
    for (int k = 0; k <= 20; ++k) {
        p[k] = czytnik.czytaj(
            pole_po_nazwie(pola, k == 0 ? nazwa_dzis : system + std::to_string(k)), poza);
        jakakolwiek |= p[k].has_value();
    }
    if (poza)
        return std::vector<std::string>(30, "POZA ZAKRESEM");
    if (!jakakolwiek)
        return std::vector<std::string>(30, "BRAK");
    if (!wiek)
        throw std::logic_error("a pension with an age beyond every officer's");
    const I128 A = *wiek;

    int k0 = 0;
    while (!p[k0])
        ++k0;
    int najwyzsza = k0;
    for (int k = k0; k <= 20; ++k)
        if (p[k] && *p[k] > *p[najwyzsza])
            najwyzsza = k;

    std::vector<std::string> t = {std::to_string(k0), std::to_string(najwyzsza)};
    for (int k = 1; k <= 20; ++k) {
        if (!p[k]) {
            t.push_back("BRAK");
        } else if (k == k0) {
            t.push_back("");
        } else {
            const I128 G = static_cast<I128>(*p[k]) - *p[k0];
            const I128 F = static_cast<I128>(12) * (k - k0) * *p[k0];
            if (G <= 0)
                t.push_back("NIGDY");
            else if (F <= 0)
                t.push_back(napis(12 * k));
            else
                t.push_back(napis(12 * k + (F / G + (F % G != 0 ? 1 : 0))));
        }
    }
    for (int h : HORYZONTY) {
        if (12 * h - A - 12 * k0 <= 0) {
            t.push_back("BRAK");
            t.push_back("BRAK");
            continue;
        }
        int najlepsze = -1;
        I128 suma = 0;
        for (int k = 0; k <= 20; ++k) {
            if (!p[k])
                continue;
            I128 miesiace = 12 * h - A - 12 * k;
            if (miesiace < 0)
                miesiace = 0;
            const I128 L = *p[k] * miesiace;
            if (najlepsze < 0 || L > suma) {
                najlepsze = k;
                suma = L;
            }
        }
        t.push_back(std::to_string(najlepsze));
        t.push_back(kwota(suma, sep));
    }
    return t;
}

// The 30 texts of each system of a run that ended as `koniec`, from its fields alone.
std::vector<std::string> teksty_wzorca(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                       const TSeparatory& sep, const TCzytnikKwot& czytnik) {
    if (koniec != TKoniecPrzebiegu::wyniki)
        return std::vector<std::string>(30 * SYSTEMY.size(), "");
    const TOdczyt odczyt = wzorcowy_odczyt(pola.lata_wiek, sep);
    if (odczyt.rodzaj != TRodzajOdczytu::liczba)
        throw std::logic_error("a run with results whose age is not a number");
    const std::optional<I128> wiek = miesiace_wieku(std::bit_cast<float>(odczyt.bity));
    std::vector<std::string> t;
    for (const TSystem s : SYSTEMY) {
        const auto ts = teksty_systemu(s, pola, wiek, czytnik, sep);
        t.insert(t.end(), ts.begin(), ts.end());
    }
    return t;
}

// --- the comparison
// -------------------------------------------------------------------------------

TEST(DecyzjaWzorcowa, TheNamesAreTheRules) {
    const auto nazwy = nazwy_wzorca();
    ASSERT_EQ(nazwy.size(), nazwy_pol_decyzji().size());
    for (std::size_t i = 0; i < nazwy.size(); ++i)
        EXPECT_EQ(nazwy_pol_decyzji()[i], nazwy[i]);
}

TEST(DecyzjaWzorcowa, TheAgeInMonthsFromTheFloatsBits) {
    const std::pair<float, long long> przypadki[] = {
        {47.0f, 564}, {47.9f, 574},      {-0.5f, -6},           {-0.01f, -1},
        {0.0f, 0},    {1e-45f, 0},       {-1e-45f, -1},         {98.0f, 1176},
        {73.5f, 882}, {47.083333f, 564}, {1e9f, 12000000000LL},
    };
    for (const auto& [wiek, miesiace] : przypadki)
        EXPECT_EQ(miesiace_wieku(wiek), static_cast<I128>(miesiace)) << wiek;
    EXPECT_FALSE(miesiace_wieku(3e38f));
}

struct TFormat {
    char dziesietny;
    TSeparatory sep;
};

TEST(DecyzjaWzorcowa, AgreesWithTheModelOnGeneratedOfficers) {
    const TFormat formaty[] = {
        {',', {",", " "}}, {'.', {".", ","}}, {',', {",", "\u202f"}}, {',', {",", ""}}};
    const auto nazwy = nazwy_wzorca();
    std::map<std::string, int> widziane; // how many of each kind of text, so the mix is known
    // The batch's texts, kept from officer to officer as a batch keeps them.
    TTekstyDecyzjiWiersza wsadu;
    for (TPrzepisyPodatkowe przepisy : {TPrzepisyPodatkowe::rok_2009, TPrzepisyPodatkowe::rok_2026})
        for (const TFormat& f : formaty) {
            const TCzytnikKwot czytnik(f.sep);
            const std::string znaki = znaki_tekstow_decyzji(f.sep);
            testy::TLosowe los(28 + static_cast<std::uint64_t>(przepisy) * 7 +
                               static_cast<std::uint64_t>(f.sep.separator_tysiecy.size()));
            for (int i = 0; i < 1000; ++i) {
                TPolaFormularza pola = i % 3 == 2 ? testy::skrajny(los, f.dziesietny)
                                                  : testy::realistyczny(los, f.dziesietny);
                const TPrzebieg przebieg = wykonaj_lapiac_blad(pola, f.sep, przepisy);
                const auto wzorzec = teksty_wzorca(pola, przebieg.koniec, f.sep, czytnik);
                // The model's texts, and the batch's, written straight from the run.
                const auto teksty =
                    teksty_decyzji(zbuduj_decyzje(pola, przebieg.koniec, f.sep), f.sep);
                wypisz_teksty_decyzji(pola, przebieg.koniec, f.sep, wsadu);
                ++widziane[przebieg.koniec == TKoniecPrzebiegu::wyniki ? "wyniki" : "bez wynikow"];
                for (std::size_t j = 0; j < teksty.size(); ++j) {
                    ASSERT_EQ(teksty[j], wzorzec[j])
                        << nazwy[j] << ", officer " << i << ", age '" << pola.lata_wiek << "'";
                    ASSERT_EQ(wsadu[j], wzorzec[j]) << nazwy[j] << ", officer " << i;
                    // What lets a batch write them unquoted.
                    const std::string t_j = wzorzec[j];
                    ASSERT_EQ(t_j.find_first_not_of(znaki), std::string::npos) << t_j;
                    ASSERT_FALSE(t_j.starts_with(' ') || t_j.ends_with(' ')) << t_j;
                    const std::string& t = wzorzec[j];
                    if (t == "BRAK" || t == "NIGDY" || t == "POZA ZAKRESEM" || t.empty())
                        ++widziane[t.empty() ? "(pusty)" : t];
                    else if (t.find(f.sep.separator_dziesietny) != std::string::npos)
                        ++widziane[t.starts_with('-') ? "suma ujemna" : "suma"];
                }
            }
        }
    // The mix reaches every kind of text the rules write.
    for (const char* rodzaj : {"wyniki", "bez wynikow", "BRAK", "NIGDY", "POZA ZAKRESEM", "(pusty)",
                               "suma", "suma ujemna"})
        EXPECT_GT(widziane[rodzaj], 0) << rodzaj;
}

} // namespace
} // namespace zorvan::weryfikacja
