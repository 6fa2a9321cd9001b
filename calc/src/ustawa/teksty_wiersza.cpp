// A batch row's law texts: numbers kept by their bits from row to row, viewed where they stand.
#include "../float_to_str.h"
#include "rozszerzona/bity.h"
#include "zorvan/ustawa.h"

#include <algorithm>
#include <cstring>

namespace zorvan {

void TTekstyUstawyWiersza::nowy_wiersz(const TSeparatory& sep) {
    // A text kept with other separators is another text: none is kept across them.
    if (!(sep == sep_)) {
        sep_ = sep;
        for (TZapamietana& z : pamiec_)
            z.wiersz = 0;
    }
    // The row's number among those of the texts kept; it never comes back to 0, which marks none.
    if (++wiersz_ == 0) {
        for (TZapamietana& z : pamiec_)
            z.wiersz = 0;
        wiersz_ = 1;
    }
}

void TTekstyUstawyWiersza::wpisz(std::size_t i, std::string_view tekst) {
    const std::size_t n = std::min(tekst.size(), MIEJSCE_TEKSTU);
    std::memcpy(wlasne_[i], tekst.data(), n);
    ustawa[i] = std::string_view(wlasne_[i], n);
}

void TTekstyUstawyWiersza::wpisz_liczbe(std::size_t i, float wartosc) {
    static_assert(MIEJSCE_TEKSTU == DLUGOSC_BUFORA_LICZBY);
    const auto bity = detail::przepisz_bity<std::uint32_t>(wartosc);
    // Fibonacci hashing: the top bits of the product spread neighbouring floats apart.
    constexpr int PRZESUNIECIE = 32 - 9;
    static_assert(MIEJSCA_PAMIECI == std::size_t{1} << 9);
    TZapamietana& z = pamiec_[(bity * 2654435769u) >> PRZESUNIECIE];
    if (z.wiersz != 0 && z.bity == bity) {
        z.wiersz = wiersz_;
        ustawa[i] = std::string_view(z.znaki, z.dlugosc);
        return;
    }
    const std::size_t n = formatuj_liczbe_pola(wartosc, sep_, wlasne_[i]);
    ustawa[i] = std::string_view(wlasne_[i], n);
    // Kept unless another number of this row is viewed in its place, or it is too long.
    if (z.wiersz != wiersz_ && n <= DLUGOSC_W_PAMIECI) {
        z.bity = bity;
        z.wiersz = wiersz_;
        z.dlugosc = static_cast<std::uint8_t>(n);
        std::memcpy(z.znaki, wlasne_[i], n);
    }
}

} // namespace zorvan
