#include "wzorcowy_format.h"

namespace zorvan::weryfikacja {

namespace {

using u128 = unsigned __int128;

u128 potega10(int k) {
    u128 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

std::string cyfry_dziesietne(u128 x) {
    char bufor[40];
    char* p = bufor + sizeof bufor;
    std::uint64_t male = 0;
    while (x > UINT64_MAX) {
        *--p = static_cast<char>('0' + static_cast<int>(x % 10));
        x /= 10;
    }
    male = static_cast<std::uint64_t>(x);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(male % 10));
        male /= 10;
    } while (male != 0);
    return std::string(p, bufor + sizeof bufor);
}

std::string zero(const TSeparatory& sep) {
    return "0" + sep.separator_dziesietny + "00";
}

// The integer part with a separator between groups of three, counted from the right.
std::string pogrupowana(const std::string& cyfry, const std::string& separator) {
    std::string s;
    const std::size_t n = cyfry.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            s += separator;
        s += cyfry[i];
    }
    return s;
}

} // namespace

std::string wzorcowy_format(std::uint32_t bity, const TSeparatory& sep) {
    const bool ujemna = (bity >> 31) != 0;
    const int pole_wykladnika = static_cast<int>((bity >> 23) & 0xFF);
    const std::uint32_t ulamek = bity & 0x7FFFFF;
    // |v| = m * 2^e2, m < 2^24, e2 in [-149, 104].
    const std::uint32_t m = pole_wykladnika == 0 ? ulamek : (ulamek | 0x800000u);
    const int e2 = (pole_wykladnika == 0 ? 1 : pole_wykladnika) - 150;
    if (m == 0)
        return zero(sep);

    // |v| = licznik / 2^s exactly.
    const int s = e2 < 0 ? -e2 : 0;
    // Below 0.005 nothing reaches the second decimal: m / 2^s < 1/200 <=> 200 m < 2^s.
    if (s >= 40)
        return zero(sep);
    const u128 licznik = static_cast<u128>(m) << (e2 > 0 ? e2 : 0);
    const u128 mianownik_bin = static_cast<u128>(1) << s;
    if (static_cast<u128>(m) * 200 < mianownik_bin)
        return zero(sep);

    // E: digits before the decimal point (only needed when the integer part is not zero).
    const u128 calkowita = licznik >> s;
    const int e = calkowita == 0 ? 0 : static_cast<int>(cyfry_dziesietne(calkowita).size());
    // The last kept place is 10^q: the second decimal, or the seventh significant digit.
    const int q = e - 7 > -2 ? e - 7 : -2;

    u128 l = licznik;
    u128 mian = mianownik_bin;
    if (q < 0)
        l *= potega10(-q);
    else
        mian *= potega10(q);
    u128 r = l / mian;
    const u128 reszta = l % mian;
    if (2 * reszta >= mian) // half away from zero
        ++r;
    if (r == 0)
        return zero(sep);

    // |v| rounded = r * 10^q.
    const std::string cyfry = cyfry_dziesietne(r);
    const int e_po = static_cast<int>(cyfry.size()) + q;
    std::string tekst = ujemna ? "-" : "";
    if (e_po > 7) {
        std::string znaczace = cyfry;
        while (znaczace.size() > 1 && znaczace.back() == '0')
            znaczace.pop_back();
        tekst += znaczace[0];
        if (znaczace.size() > 1)
            tekst += sep.separator_dziesietny + znaczace.substr(1);
        return tekst + "E" + std::to_string(e_po - 1);
    }

    // Fixed form: the value in hundredths, then integer part and two decimals.
    const u128 setne = q < 0 ? r * potega10(2 + q) : r * potega10(q + 2);
    tekst += pogrupowana(cyfry_dziesietne(setne / 100), sep.separator_tysiecy);
    const int dwie = static_cast<int>(setne % 100);
    tekst += sep.separator_dziesietny;
    tekst += static_cast<char>('0' + dwie / 10);
    tekst += static_cast<char>('0' + dwie % 10);
    return tekst;
}

} // namespace zorvan::weryfikacja
