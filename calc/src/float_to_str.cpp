#include "float_to_str.h"
#include "potegi_dziesieciu.h"
#include "rozszerzona/long_double.h"
#include "rozszerzona/rozszerzona.h"
#include "zorvan/liczby.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace zorvan {

namespace {

using detail::TRozszerzona;

constexpr int CYFRY_ROZWINIECIA = 18;
constexpr const auto& POTEGI_CALKOWITE = detail::POTEGI_DZIESIECIU<std::uint64_t>;
constexpr const auto& POTEGI_ROZSZERZONE = detail::POTEGI_DZIESIECIU<TRozszerzona>;
constexpr int NAJWIEKSZA_DOKLADNA_POTEGA = detail::NAJWIEKSZA_DOKLADNA_POTEGA<TRozszerzona>;

constexpr auto DZIESIEC_DO_17 = static_cast<std::int64_t>(POTEGI_CALKOWITE[17]);
constexpr auto DZIESIEC_DO_18 = static_cast<std::int64_t>(POTEGI_CALKOWITE[18]);

// 10^k in extended precision; exact for |k| <= 27, which covers every single-precision value.
TRozszerzona potega_dziesieciu(int k, bool& dzielic) {
    dzielic = k < 0;
    int m = dzielic ? -k : k;
    if (m <= NAJWIEKSZA_DOKLADNA_POTEGA)
        return POTEGI_ROZSZERZONE[m];
    TRozszerzona p = POTEGI_ROZSZERZONE[NAJWIEKSZA_DOKLADNA_POTEGA];
    for (m -= NAJWIEKSZA_DOKLADNA_POTEGA; m > 0; --m)
        p = p * TRozszerzona(10);
    return p;
}

// |v| scaled by 10^(18 - E) in extended precision and rounded to an integer, ties to even.
std::int64_t skaluj(TRozszerzona a, int e) {
    bool dzielic;
    const TRozszerzona p = potega_dziesieciu(CYFRY_ROZWINIECIA - e, dzielic);
    return (dzielic ? a / p : a * p).zaokraglij_do_int64();
}

// The decimal exponent estimated from the binary one: floor(log10(a)), or one less.
int szacuj_wykladnik(TRozszerzona a) {
    // log10(2) = 0.30103...; a lies in [2^b, 2^(b+1)). The binary exponent is read straight
    // from the extended format's exponent field; a subnormal reads as the smallest.
    const int pole_wykladnika = a.pola().wykladnik;
    const int b = (pole_wykladnika == 0 ? 1 : pole_wykladnika) - detail::OBCIAZENIE_WYKLADNIKA;
    // 78913 / 2^18 = 0.3010292...; any error is caught by the digits' range below.
    return (b * 78913) >> 18;
}

// The decimal expansion of a > 0 to 18 significant digits, and E, the number of digits before
// the decimal point: a lies in [10^(E-1), 10^E).
std::int64_t rozwiniecie(TRozszerzona a, int& e) {
    // Start from the estimate; the scaled digits show when it is off.
    e = szacuj_wykladnik(a) + 1;
    std::int64_t d = skaluj(a, e);
    while (d < DZIESIEC_DO_17) {
        --e;
        d = skaluj(a, e);
    }
    while (d >= DZIESIEC_DO_18) {
        ++e;
        d = skaluj(a, e);
        if (d < DZIESIEC_DO_17) // a just below 10^E, scaled, rounded up to 10^18
            d = DZIESIEC_DO_17;
    }
    return d;
}

// Writes the text into `bufor` and returns its length.
std::size_t formatuj(TRozszerzona v, int precyzja, int cyfry, const TSeparatory& sep, char* bufor) {
    char* w = bufor;
    const auto dopisz = [&w](std::string_view s) {
        for (char ch : s)
            *w++ = ch;
    };
    const auto zero = [&] {
        *w++ = '0';
        if (cyfry > 0) {
            dopisz(sep.separator_dziesietny);
            for (int j = 0; j < cyfry; ++j)
                *w++ = '0';
        }
        return static_cast<std::size_t>(w - bufor);
    };
    const TRozszerzona zero_rozszerzone(0);
    if (v.jest_nan()) {
        dopisz("NAN");
        return 3;
    }
    if (v.jest_nieskonczona()) {
        dopisz(v < zero_rozszerzone ? "-INF" : "INF");
        return static_cast<std::size_t>(w - bufor);
    }
    if (v == zero_rozszerzone)
        return zero();

    const bool ujemna = v < zero_rozszerzone;
    const TRozszerzona a = ujemna ? -v : v;
    // Below 10^-(cyfry+1) nothing can round up into the shown decimals; skip the expansion.
    if (szacuj_wykladnik(a) + 2 + cyfry < 0)
        return zero();
    int e;
    const std::int64_t rozw = rozwiniecie(a, e);

    // Keep n digits: `cyfry` decimals, but never more than the precision. Rounding half away
    // from zero looks at the first dropped digit alone.
    const int n = std::min(e + cyfry, precyzja);
    if (n < 0)
        return zero();
    const std::uint64_t n_plus_1 =
        static_cast<std::uint64_t>(rozw) / POTEGI_CALKOWITE[CYFRY_ROZWINIECIA - 1 - n];
    std::uint64_t zachowane = n_plus_1 / 10;
    int ile = n;
    if (n_plus_1 % 10 >= 5) {
        ++zachowane;
        if (zachowane == POTEGI_CALKOWITE[n]) { // the carry passed the first digit, or n = 0
            zachowane = 1;
            ile = 1;
            ++e;
        }
    }
    if (zachowane == 0)
        return zero();
    while (zachowane % 10 == 0) { // trailing zeros are dropped
        zachowane /= 10;
        --ile;
    }
    char c[CYFRY_ROZWINIECIA];
    for (int i = ile - 1; i >= 0; --i) {
        c[i] = static_cast<char>('0' + zachowane % 10);
        zachowane /= 10;
    }
    const int zachowane_cyfry = ile;

    if (ujemna)
        *w++ = '-';
    if (e > precyzja) {
        // General form: d[,ddddd]E<e-1>, no grouping.
        *w++ = c[0];
        if (zachowane_cyfry > 1) {
            dopisz(sep.separator_dziesietny);
            for (int i = 1; i < zachowane_cyfry; ++i)
                *w++ = c[i];
        }
        *w++ = 'E';
        char wykladnik[8];
        int dl = 0;
        for (int x = e - 1; x > 0 || dl == 0; x /= 10)
            wykladnik[dl++] = static_cast<char>('0' + x % 10);
        while (dl > 0)
            *w++ = wykladnik[--dl];
        return static_cast<std::size_t>(w - bufor);
    }

    // Fixed form: integer part with groups of three, then exactly `cyfry` decimals.
    if (e <= 0) {
        *w++ = '0';
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && (e - i) % 3 == 0)
                dopisz(sep.separator_tysiecy);
            *w++ = i < zachowane_cyfry ? c[i] : '0';
        }
    }
    if (cyfry > 0) {
        dopisz(sep.separator_dziesietny);
        for (int j = 0; j < cyfry; ++j) {
            const int i = e + j; // position in the digits; negative before the first digit
            *w++ = (i >= 0 && i < zachowane_cyfry) ? c[i] : '0';
        }
    }
    return static_cast<std::size_t>(w - bufor);
}

void sprawdz_format(TFloatFormat format, int precyzja, int cyfry, const TSeparatory& sep) {
    if (format != TFloatFormat::ffNumber || precyzja < 1 || precyzja >= CYFRY_ROZWINIECIA ||
        cyfry < 0 || cyfry > CYFRY_ROZWINIECIA || sep.separator_dziesietny.size() > 4 ||
        sep.separator_tysiecy.size() > 4)
        throw std::invalid_argument("FloatToStrF: unsupported format");
}

} // namespace

std::string FloatToStrF(long double v, TFloatFormat format, int precyzja, int cyfry,
                        const TSeparatory& sep) {
    sprawdz_format(format, precyzja, cyfry, sep);
    char bufor[DLUGOSC_BUFORA_LICZBY];
    return std::string(bufor, formatuj(detail::z_long_double(v), precyzja, cyfry, sep, bufor));
}

std::size_t formatuj_liczbe_pola(float wartosc, const TSeparatory& sep, char* bufor) {
    // The constants let the compiler specialise the formatting for the fields' one format.
    sprawdz_format(TFloatFormat::ffNumber, 7, 2, sep);
    return formatuj(TRozszerzona(wartosc), 7, 2, sep, bufor);
}

} // namespace zorvan
