#include "rozszerzona/dziesietna.h"

#include "rozszerzona/duza_calkowita.h"

#include <string>

namespace zorvan::detail {

namespace {

// Every number at which the rounding can change (an extended value or a midpoint between two
// neighbours, down to half the smallest subnormal, 2^-16446) has at most about 11 520
// significant decimal digits. Cutting a longer text after this many digits and putting a 1
// after them keeps the value on the same side of every such point, so it rounds the same.
constexpr std::size_t NAJWIECEJ_CYFR = 12000;

// 10^4933 lies above the largest extended value (about 1.19 * 10^4932), and 10^-4951 below
// half the smallest subnormal (about 1.82 * 10^-4951).
constexpr std::int64_t WYKLADNIK_NADMIARU = 4933;
constexpr std::int64_t WYKLADNIK_ZERA = -4951;

// Quotient bits enough to round once, also onto the subnormal grid, with a sticky bit below.
constexpr std::int64_t BITY_ILORAZU = 130;

} // namespace

TPolaRozszerzonej dziesietna_na_rozszerzona(std::string_view calkowite, std::string_view ulamek,
                                            std::int64_t wykladnik) {
    std::string cyfry;
    cyfry.reserve(calkowite.size() + ulamek.size() + 1);
    cyfry.append(calkowite);
    cyfry.append(ulamek);
    const std::size_t pierwsza = cyfry.find_first_not_of('0');
    if (pierwsza == std::string::npos)
        return zero(false);
    cyfry.erase(0, pierwsza);
    const std::size_t ostatnia = cyfry.find_last_not_of('0');
    wykladnik += static_cast<std::int64_t>(cyfry.size() - 1 - ostatnia);
    cyfry.resize(ostatnia + 1);

    // The value lies in [10^(n + wykladnik - 1), 10^(n + wykladnik)) for n digits.
    const auto n = static_cast<std::int64_t>(cyfry.size());
    if (n + wykladnik - 1 >= WYKLADNIK_NADMIARU)
        return nieskonczonosc(false);
    if (n + wykladnik <= WYKLADNIK_ZERA)
        return zero(false);
    if (cyfry.size() > NAJWIECEJ_CYFR) {
        // The dropped digits end in a non-zero digit, so they stand for something above zero.
        wykladnik += static_cast<std::int64_t>(cyfry.size() - NAJWIECEJ_CYFR) - 1;
        cyfry.resize(NAJWIECEJ_CYFR);
        cyfry += '1';
    }

    // value = D * 10^w = D * 5^w * 2^w: the power of two goes straight into the exponent.
    TDuzaCalkowita d = TDuzaCalkowita::z_cyfr(cyfry);
    bool lepki = false;
    TSlowo128 bity;
    std::int64_t wykladnik_dwojkowy; // of the leading bit
    if (wykladnik >= 0) {
        d.pomnoz_przez_potege_piatki(wykladnik);
        bity = d.gorne_bity(lepki);
        wykladnik_dwojkowy = d.dlugosc_bitowa() - 1 + wykladnik;
    } else {
        // D / 5^-w, with D shifted up by t bits so that the quotient has at least 130 bits.
        const TDuzaCalkowita piec = TDuzaCalkowita::potega_piatki(-wykladnik);
        std::int64_t t = BITY_ILORAZU + piec.dlugosc_bitowa() - d.dlugosc_bitowa();
        if (t < 0)
            t = 0;
        d.przesun_w_lewo(t);
        bool reszta = false;
        const TDuzaCalkowita iloraz = d.podziel(piec, reszta);
        bity = iloraz.gorne_bity(lepki);
        lepki = lepki || reszta;
        wykladnik_dwojkowy = iloraz.dlugosc_bitowa() - 1 + wykladnik - t;
    }
    if (lepki)
        bity.niskie |= 1;
    // zaokraglij takes the exponent of bit 63 of the high word, here the leading bit.
    return zaokraglij(false, static_cast<std::int32_t>(wykladnik_dwojkowy), bity);
}

} // namespace zorvan::detail
