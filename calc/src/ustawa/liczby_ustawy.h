// The law view's figures before they are texts: for each k the article's scenario where it gives
// a pension, and where the art. 18h choice applies the art. 18e scenario and the threshold. The
// model (zbuduj_ustawe) and a batch's row (wykonaj_z_ustawa) write their texts from these.
#pragma once

#include "zorvan/data_przyjecia.h"
#include "zorvan/separatory.h"
#include "zorvan/ustawa.h"
#include "zorvan/wnetrze/kroki.h"
#include "zorvan/wnetrze/prog_wyboru.h"

#include <array>
#include <cstdint>
#include <string>

namespace zorvan::detail {

// Of a scenario, what the view shows: its rate and its net.
struct TWynikUstawy {
    float wysluga = 0;
    float netto = 0;
};

struct TRokLiczbUstawy {
    bool uprawniony = false; // the article gives a pension
    TWynikUstawy wynik;      // its scenario, where it does
    // Where a shown system's scenario k has the same rate on the same base and the run wrote its
    // net in that system's field: that field, and of `wynik` only the rate is computed.
    const std::string* netto_z_pola = nullptr;
    bool wybor = false;     // the art. 18h choice applies: art. 15 or 15a, 300 months reached
    TWynikUstawy wynik_18e; // the art. 18e scenario of the same k, where it does
    const std::string* netto_18e_z_pola = nullptr; // as `netto_z_pola`, for `wynik_18e`
};
using TLiczbyUstawy = std::array<TRokLiczbUstawy, LATA_PROGNOZY + 1>;

// The figures of the article `przepis` for k = 0 … LATA_PROGNOZY, through `warianty` (a run's,
// or one made for the view) and the age number of its inputs. With `pola`, the fields of the run
// `warianty` belongs to (made with the rates kept), a net a shown system's field already holds is
// taken from there.
void policz_ustawe(TWarianty& warianty, TPrzepisUstawy przepis, TLiczbyUstawy& lata,
                   const TPolaFormularza* pola = nullptr);

// The four texts of one k: the net and the rate, or "BRAK" in both; where the choice applies, the
// art. 18e net and the threshold, else both left empty.
void wpisz_rok_ustawy(const TRokLiczbUstawy& rok, const TSeparatory& sep, std::string& netto,
                      std::string& wysluga, std::string& wybor, std::string& prog);

// The sixteen inputs of a run that ended with results, read as its checks read them.
TLiczbyFormularza liczby_przebiegu(const TPolaFormularza& pola, const TSeparatory& sep);

} // namespace zorvan::detail
