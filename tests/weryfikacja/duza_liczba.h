// A small arbitrary-size unsigned integer: just what the exact decimal conversion needs.
#pragma once

#include <cstdint>
#include <vector>

namespace zorvan::weryfikacja {

class TDuzaLiczba {
public:
    TDuzaLiczba() = default;
    explicit TDuzaLiczba(std::uint64_t x);

    void pomnoz_dodaj(std::uint32_t mnoznik, std::uint32_t dodatek); // *this = *this * m + d
    void przesun_w_lewo(int bity);
    void przesun_w_prawo_o_1();
    void odejmij(const TDuzaLiczba& b); // requires *this >= b
    int dlugosc_bitowa() const;         // 0 for zero
    bool zero() const { return slowa_.empty(); }
    bool bit(int i) const;

    friend int porownaj(const TDuzaLiczba& a, const TDuzaLiczba& b); // -1, 0, 1

    void pomnoz_przez_potege_dziesieciu(int k);

private:
    void przytnij();
    std::vector<std::uint32_t> slowa_; // least significant first, no leading zero words
};

// floor(a / b) where the quotient is known to be below 2^70, and a becomes the remainder.
// Returned as high and low words of the quotient.
struct TIloraz {
    std::uint64_t niskie = 0;
    std::uint32_t wysokie = 0;
};
TIloraz podziel(TDuzaLiczba& a, const TDuzaLiczba& b);

} // namespace zorvan::weryfikacja
