// Which tax and health-contribution rules a run applies to the gross pension, and what each set
// of rules is: one row of PRZEPISY_PODATKOWE with its name, its constants, its behaviour and its
// words. The calculation, the report and every front end read the rules from that table alone,
// so a further set of rules is one more row here (and its value in TPrzepisyPodatkowe).
//
// The pension itself (the base, the rates, the caps, both systems, the age rule, the checks and
// their warnings) always follows the rules of 13 February 2009. Only the two money steps after
// the gross pension differ:
//
//   rok_2009  the default. Health contribution 9 % of gross, of which 7.75 % is deducted from
//             the tax; tax 18 % of gross less 46,34 less that deductible part, rounded to whole
//             units with halves to even; a negative tax stays negative.
//   rok_2026  the rules the pension payer applies in 2026. Health contribution 9 % of gross,
//             none of it deductible (since 1 January 2022). The taxable base is gross rounded to
//             whole złoty, 50 groszy and more going up. Tax 12 % of the base less 300 (1/12 of
//             the yearly 3 600 tax-reducing amount); above 10 000 a month, 900 plus 32 % of the
//             excess: the year's tax (10 800 plus 32 % above 120 000) averaged over twelve months.
//             Rounded to whole złoty the same way, and never below zero.
//
// For a gross pension of 1 733,33: 2009 gives a tax of 131,00, 2026 a tax of 0,00 (12 % of 1 733
// is 207,96, less 300); for 26 000,00: 2009 gives 2 619,00, 2026 gives 6 020,00
// (tests/calc/przyklady_naglowkow_test.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zorvan {

// A set of rules: its row in PRZEPISY_PODATKOWE.
enum class TPrzepisyPodatkowe : unsigned char { rok_2009, rok_2026 };

inline constexpr TPrzepisyPodatkowe DOMYSLNE_PRZEPISY_PODATKOWE = TPrzepisyPodatkowe::rok_2009;

// How an amount becomes whole units.
enum class TZaokraglenie {
    polowa_do_parzystej, // RoundTo(x, 0): halves to the even neighbour
    polowa_w_gore,       // zaokraglij_do_pelnych_zlotych: 50 groszy and more go up
};

// One bracket of a tax scale: from a monthly base above `prog` the tax is the scale's tax on
// the base up to `prog` plus `stawka` of the excess. The first bracket starts at 0.
struct TPrzedzialSkali {
    float prog;
    double stawka;           // entering the arithmetic as this double, like every decimal rate
    double podatek_do_progu; // before the tax-reducing amount
};

// The words of a set of rules where a user reads them.
struct TSlowaPrzepisow {
    // The report's version line and closing note.
    std::string_view wersja;
    std::string_view zastrzezenie;
    // The value of the spreadsheet table's last line, "Podatek i składka zdrowotna"; empty
    // where the table says nothing of the tax rules.
    std::string_view w_arkuszu;
    // The rules of the report's money lines, in words.
    std::string_view zasada_kasy_chorych;
    std::string_view zasada_skladki_odliczanej;
    std::string_view zasada_podstawy_opodatkowania; // only where the base is rounded
    std::string_view zasada_podatku_przed_zaokragleniem;
    std::string_view zasada_podatku;
    // zorvan-calc --help: what these rules change, after the sentence that names the pension's
    // own rules; empty for the rules that are the pension's own. A no-break space (U+00A0)
    // holds two words on one line and prints as a blank.
    std::string_view w_pomocy;
};

struct TOpisPrzepisowPodatkowych {
    TPrzepisyPodatkowe przepisy; // the row's own value, checked against its place
    // As a user gives it on the command line, in a link or in the page's choice.
    std::string_view nazwa;

    double skladka_zdrowotna; // of gross
    // The part of gross deducted from the tax; none under rules that deduct nothing.
    std::optional<double> skladka_odliczana;
    std::span<const TPrzedzialSkali> skala;
    double kwota_zmniejszajaca; // monthly, subtracted from the scale's tax

    // The taxable base: gross as it is, or rounded to whole złoty.
    std::optional<TZaokraglenie> zaokraglenie_podstawy;
    TZaokraglenie zaokraglenie_podatku;
    bool podatek_moze_byc_ujemny;

    TSlowaPrzepisow slowa;
};

inline constexpr TPrzedzialSkali SKALA_2009[] = {
    {.prog = 0.0f, .stawka = 0.18, .podatek_do_progu = 0}};
// The month's share of the yearly scale: 12 % up to 120 000, 32 % above, 14 400 on the first
// bracket before the 3 600 reduction.
inline constexpr TPrzedzialSkali SKALA_2026[] = {
    {.prog = 0.0f, .stawka = 0.12, .podatek_do_progu = 0},
    {.prog = 10000.0f, .stawka = 0.32, .podatek_do_progu = 1200},
};

inline constexpr TOpisPrzepisowPodatkowych PRZEPISY_PODATKOWE[] = {
    {
        .przepisy = TPrzepisyPodatkowe::rok_2009,
        .nazwa = "2009",
        .skladka_zdrowotna = 0.09,
        .skladka_odliczana = 0.0775,
        .skala = SKALA_2009,
        .kwota_zmniejszajaca = 46.34,
        .zaokraglenie_podstawy = std::nullopt,
        .zaokraglenie_podatku = TZaokraglenie::polowa_do_parzystej,
        .podatek_moze_byc_ujemny = true,
        .slowa =
            {
                .wersja = "Wersja 2.0, przepisy i stawki z 13 lutego 2009 r.",
                .zastrzezenie =
                    "Wyliczenie jest szacunkiem na podstawie wpisanych danych oraz przepisów i "
                    "stawek z 13 lutego 2009 r. Nie jest decyzją organu emerytalnego; wysokość "
                    "emerytury ustala organ emerytalny w swojej decyzji.",
                .w_arkuszu = "",
                .zasada_kasy_chorych = "9 % emerytury brutto",
                .zasada_skladki_odliczanej = "7,75 % emerytury brutto",
                .zasada_podstawy_opodatkowania = "",
                .zasada_podatku_przed_zaokragleniem =
                    "18 % emerytury brutto − 46,34 − składka odliczana",
                .zasada_podatku = "zaokrąglony do pełnej kwoty, połowa do parzystej",
                .w_pomocy = "",
            },
    },
    {
        .przepisy = TPrzepisyPodatkowe::rok_2026,
        .nazwa = "2026",
        .skladka_zdrowotna = 0.09,
        .skladka_odliczana = std::nullopt,
        .skala = SKALA_2026,
        .kwota_zmniejszajaca = 300,
        .zaokraglenie_podstawy = TZaokraglenie::polowa_w_gore,
        .zaokraglenie_podatku = TZaokraglenie::polowa_w_gore,
        .podatek_moze_byc_ujemny = false,
        .slowa =
            {
                .wersja = "Wersja 2.0, przepisy emerytalne z 13 lutego 2009 r.; podatek i "
                          "składka zdrowotna według przepisów z 2026 r.",
                .zastrzezenie =
                    "Wyliczenie jest szacunkiem na podstawie wpisanych danych. Emerytura "
                    "(podstawa, wysługa, limity, oba systemy) jest liczona według przepisów z 13 "
                    "lutego 2009 r., podatek i składka zdrowotna według przepisów z 2026 r. "
                    "Podatek to miesięczna zaliczka; powyżej 120 000 zł rocznie jest to średnia "
                    "z roku. Nie jest to decyzja organu emerytalnego; wysokość emerytury ustala "
                    "organ emerytalny w swojej decyzji.",
                .w_arkuszu = "przepisy z 2026 r.",
                .zasada_kasy_chorych = "9 % emerytury brutto",
                .zasada_skladki_odliczanej =
                    "od 1 stycznia 2022 r. składki zdrowotnej nie odlicza się od podatku",
                .zasada_podstawy_opodatkowania =
                    "emerytura brutto zaokrąglona do pełnych złotych, od 50 groszy w górę",
                .zasada_podatku_przed_zaokragleniem =
                    "12 % podstawy − 300 (1/12 kwoty zmniejszającej podatek); powyżej 10 000 "
                    "miesięcznie 900 + 32 % nadwyżki, czyli średnio w roku (próg 120 000 "
                    "rocznie)",
                .zasada_podatku = "zaliczka zaokrąglona do pełnych złotych, od 50 groszy w "
                                  "górę; nie mniej niż 0",
                .w_pomocy =
                    "2026 changes only the contribution and the tax: 9 % health contribution, "
                    "none of it deductible; tax 12 % of the gross rounded to whole zloty, less "
                    "300, or above 10\u00a0000 a month 900 plus 32 % of the excess (the year's "
                    "tax averaged over the months); whole zloty, never below zero",
            },
    },
};

inline constexpr std::size_t LICZBA_PRZEPISOW_PODATKOWYCH = std::size(PRZEPISY_PODATKOWE);

// Every row sits at its own value, and the brackets of every scale rise from 0.
consteval bool tabela_przepisow_spojna() {
    for (std::size_t i = 0; i < LICZBA_PRZEPISOW_PODATKOWYCH; ++i) {
        const TOpisPrzepisowPodatkowych& p = PRZEPISY_PODATKOWE[i];
        if (static_cast<std::size_t>(p.przepisy) != i || p.nazwa.empty() || p.skala.empty() ||
            p.skala[0].prog != 0.0f)
            return false;
        for (std::size_t j = 1; j < p.skala.size(); ++j)
            if (!(p.skala[j].prog > p.skala[j - 1].prog))
                return false;
    }
    return true;
}
static_assert(tabela_przepisow_spojna());

// The one tax formula (oblicz_wariant.cpp) computes, in each bracket, the tax up to its
// threshold less the reducing amount as one subtraction in the extended format, and gives each
// set's own formula bit for bit only where that subtraction is exact: one of the two is 0 (a
// negation, or the amount itself), or both are whole numbers small enough for any significand of
// 53 bits. A set whose amounts are otherwise does not compile, and its formula is another one.
constexpr bool roznica_dokladna(double odjemna, double odjemnik) {
    const auto cala = [](double x) {
        return x >= -9007199254740992.0 && x <= 9007199254740992.0 &&
               static_cast<double>(static_cast<long long>(x)) == x;
    };
    return odjemna == 0.0 || odjemnik == 0.0 || (cala(odjemna) && cala(odjemnik));
}
consteval bool kwoty_przedzialow_dokladne() {
    for (const TOpisPrzepisowPodatkowych& p : PRZEPISY_PODATKOWE)
        for (const TPrzedzialSkali& przedzial : p.skala)
            if (!roznica_dokladna(przedzial.podatek_do_progu, p.kwota_zmniejszajaca))
                return false;
    return true;
}
static_assert(kwoty_przedzialow_dokladne(),
              "each bracket's tax up to its threshold less the reducing amount is exact");

constexpr const TOpisPrzepisowPodatkowych& opis_przepisow(TPrzepisyPodatkowe przepisy) {
    return PRZEPISY_PODATKOWE[static_cast<std::size_t>(przepisy)];
}

// The rules' name as a user gives it on the command line or in a link: "2009" or "2026".
std::string_view nazwa_przepisow_podatkowych(TPrzepisyPodatkowe przepisy);

// The rules of that name; nothing for any other text.
std::optional<TPrzepisyPodatkowe> przepisy_podatkowe_z_nazwy(std::string_view nazwa);

} // namespace zorvan
