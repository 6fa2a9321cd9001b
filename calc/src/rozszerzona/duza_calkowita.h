// An unsigned integer of any size, with just the operations that the exact decimal conversion
// needs: built from digits, scaled by powers of five and of two, divided, and its leading bits.
#pragma once

#include "rozszerzona/slowo128.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvan::detail {

class TDuzaCalkowita {
public:
    // Decimal digits ("0" to "9" only).
    static TDuzaCalkowita z_cyfr(std::string_view cyfry);
    static TDuzaCalkowita potega_piatki(std::int64_t k);

    void pomnoz_przez_potege_piatki(std::int64_t k);
    void przesun_w_lewo(std::int64_t bity);
    std::int64_t dlugosc_bitowa() const; // 0 for zero
    bool zero() const { return slowa_.empty(); }

    // The leading 128 bits (the top one set, for a non-zero number) and whether any bit below
    // them is set.
    TSlowo128 gorne_bity(bool& dalsze_niezerowe) const;

    // floor(*this / dzielnik), dzielnik not zero; `reszta_niezerowa` tells whether it was exact.
    TDuzaCalkowita podziel(const TDuzaCalkowita& dzielnik, bool& reszta_niezerowa) const;

private:
    void pomnoz_dodaj(std::uint32_t mnoznik, std::uint32_t dodatek);
    std::uint32_t slowo_od_bitu(std::int64_t bit) const;
    void przytnij();
    std::vector<std::uint32_t> slowa_; // least significant first, no leading zero words
};

} // namespace zorvan::detail
