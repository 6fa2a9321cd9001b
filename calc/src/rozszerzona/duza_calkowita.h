// An unsigned integer of any size, with just the operations that the exact decimal conversion
// and the art. 18h threshold of an absurd own rate need: built from digits or by multiplying and
// adding words, scaled by powers of five and of two, divided, and its leading bits.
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

    // *this · mnoznik + dodatek.
    void pomnoz_dodaj(std::uint32_t mnoznik, std::uint32_t dodatek);
    // *this = floor(*this / dzielnik), dzielnik not zero; returns the remainder.
    std::uint32_t podziel_przez(std::uint32_t dzielnik);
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
    std::uint32_t slowo_od_bitu(std::int64_t bit) const;
    void przytnij();
    std::vector<std::uint32_t> slowa_; // least significant first, no leading zero words
};

} // namespace zorvan::detail
