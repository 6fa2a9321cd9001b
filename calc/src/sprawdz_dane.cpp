// The eighteen input checks. Each reads its field as a float and compares it exactly with a
// whole-number limit; the first check that fails writes its warning, one line per result field,
// and the run ends there, before any later field is read. Only the income has a lower limit;
// negative numbers and fractions elsewhere pass and flow into the formula as they are.
#include "rozszerzona/rozszerzona.h"
#include "zorvan/wnetrze/kroki.h"

#include <array>
#include <span>

namespace zorvan {

namespace {

using P = TPolaFormularza;
using L = TLiczbyFormularza;

// A check against an upper limit: the field, where its number goes, the limit, and the
// warning's second and (optional) third line under "U W A G A   ! ! !".
struct TKontrola {
    std::string P::*pole;
    float L::*liczba;
    float limit;
    std::string_view linia2;
    std::string_view linia3;
};

constexpr float LAT = 60.0f;
constexpr float MIESIECY = 11.0f;

// Checks 3 to 15, in order.
constexpr std::array<TKontrola, 13> PRZED_ROZNICA_WIEKU = {{
    {&P::podwyzka_brutto, &L::podwyzka_brutto, 10000.0f, "WPISZ LOGICZNĄ PODWYŻKĘ", {}},
    {&P::procenty_zdrowie, &L::procenty_zdrowie, 100.0f, "WPISZ LOGICZNE PROCENTY", "ZA ZDROWIE"},
    {&P::lata_policja, &L::lata_policja, LAT, "WPISZ LOGICZNE LATA SŁUŻBY", {}},
    {&P::miesiace_policja, &L::miesiace_policja, MIESIECY, "WPISZ LOGICZNE MIESIĄCE SŁUŻBY", {}},
    {&P::lata_at, &L::lata_at, LAT, "WPISZ LOGICZNE LATA W AT", {}},
    {&P::miesiace_at, &L::miesiace_at, MIESIECY, "WPISZ LOGICZNE MIESIĄCE W AT", {}},
    {&P::lata_lotnik, &L::lata_lotnik, LAT, "WPISZ LOGICZNE LATA", "W LOTNICTWIE"},
    {&P::miesiace_lotnik, &L::miesiace_lotnik, MIESIECY, "WPISZ LOGICZNE MIESIĄCE", "W LOTNICTWIE"},
    {&P::lata_szkodliwe, &L::lata_szkodliwe, LAT, "WPISZ LOGICZNE LATA", "W WARUNKACH SZKODLIWYCH"},
    {&P::miesiace_szkodliwe, &L::miesiace_szkodliwe, MIESIECY, "WPISZ LOGICZNE MIESIĄCE",
     "W WARUNKACH SZKODLIWYCH"},
    {&P::lata_cywil, &L::lata_cywil, LAT, "WPISZ LOGICZNE LATA", "Z CYWILA"},
    {&P::miesiace_cywil, &L::miesiace_cywil, MIESIECY, "WPISZ LOGICZNE MIESIĄCE", "Z CYWILA"},
    {&P::lata_wiek, &L::lata_wiek, 98.0f, "WPISZ LOGICZNY WIEK", {}},
}};

// Checks 17 and 18.
constexpr std::array<TKontrola, 2> PO_ROZNICY_WIEKU = {{
    {&P::lata_szkola, &L::lata_szkola, LAT, "WPISZ LOGICZNE LATA SZKOŁY", {}},
    {&P::miesiace_szkola, &L::miesiace_szkola, MIESIECY, "WPISZ LOGICZNE MIESIĄCE SZKOŁY", {}},
}};

void ostrzez(P& pola, std::string_view linia2, std::string_view linia3 = {}) {
    wpisz_tekst(pola.podstawa, TEKST_UWAGA);
    wpisz_tekst(pola.wysluga, linia2);
    if (!linia3.empty())
        wpisz_tekst(pola.emerytura_brutto, linia3);
}

// Runs the checks in order; false when one fails (its warning is then written).
bool sprawdz(P& pola, L& liczby, std::span<const TKontrola> kontrole, const TSeparatory& sep) {
    for (const TKontrola& k : kontrole) {
        liczby.*k.liczba = odczytaj_liczbe(pola.*k.pole, sep);
        if (liczby.*k.liczba > k.limit) {
            ostrzez(pola, k.linia2, k.linia3);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<TLiczbyFormularza> sprawdz_dane(TPolaFormularza& pola, const TSeparatory& sep) {
    TLiczbyFormularza d;

    // 1-2. The income, between 1000 and 20000. Its text cannot change between the two limits,
    // so one reading serves both.
    d.dochod_brutto = odczytaj_liczbe(pola.dochod_brutto, sep);
    if (d.dochod_brutto < 1000.0f || d.dochod_brutto > 20000.0f) {
        ostrzez(pola, "WPISZ LOGICZNY DOCHÓD BRUTTO");
        return std::nullopt;
    }

    if (!sprawdz(pola, d, PRZED_ROZNICA_WIEKU, sep))
        return std::nullopt;

    // 16. The age must exceed the police service by at least 18 years. The difference is formed
    // in extended precision and compared unrounded. The age read here is the age number of the
    // new system's age rule.
    using detail::TRozszerzona;
    if (TRozszerzona(d.lata_wiek) - TRozszerzona(d.lata_policja) < TRozszerzona(18)) {
        for (auto pole : {&P::podstawa, &P::wysluga, &P::emerytura_brutto, &P::kasa_chorych,
                          &P::podatek_dochodowy})
            wpisz_tekst(pola.*pole, "WPISZ SWÓJ WIEK");
        return std::nullopt;
    }

    if (!sprawdz(pola, d, PO_ROZNICY_WIEKU, sep))
        return std::nullopt;
    return d;
}

} // namespace zorvan
