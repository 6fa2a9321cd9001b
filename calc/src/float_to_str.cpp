#include "potegi_dziesieciu.h"
#include "zorvan/liczby.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zorvan {

namespace {

constexpr int CYFRY_ROZWINIECIA = 18;
constexpr std::int64_t DZIESIEC_DO_17 = 100000000000000000LL;
constexpr std::int64_t DZIESIEC_DO_18 = 1000000000000000000LL;

// 10^k in extended precision; exact for |k| <= 27, which covers every single-precision value.
long double potega_dziesieciu(int k, bool& dzielic) {
    dzielic = k < 0;
    int m = dzielic ? -k : k;
    if (m <= detail::NAJWIEKSZA_DOKLADNA_POTEGA)
        return detail::POTEGI_DZIESIECIU[m];
    long double p = detail::POTEGI_DZIESIECIU[detail::NAJWIEKSZA_DOKLADNA_POTEGA];
    for (m -= detail::NAJWIEKSZA_DOKLADNA_POTEGA; m > 0; --m)
        p *= 10.0L;
    return p;
}

// |v| scaled by 10^(18 - E) in extended precision and rounded to an integer, ties to even.
std::int64_t skaluj(long double a, int e) {
    bool dzielic;
    const long double p = potega_dziesieciu(CYFRY_ROZWINIECIA - e, dzielic);
    return std::llrint(dzielic ? a / p : a * p);
}

// The decimal expansion of a > 0 to 18 significant digits, and E, the number of digits before
// the decimal point: a lies in [10^(E-1), 10^E).
std::int64_t rozwiniecie(long double a, int& e) {
    // log10(2) = 0.30103; the estimate is off by at most one, which the scaled digits show.
    e = static_cast<int>(std::floor(static_cast<double>(std::ilogb(a) + 1) * 0.30102999566398120));
    std::int64_t d = skaluj(a, e);
    if (d >= DZIESIEC_DO_18) {
        ++e;
        d = skaluj(a, e);
    } else if (d < DZIESIEC_DO_17) {
        --e;
        d = skaluj(a, e);
    }
    if (d >= DZIESIEC_DO_18) { // a just below 10^E rounded up to it
        ++e;
        d = DZIESIEC_DO_17;
    }
    return d;
}

void dopisz_zera(std::string& s, int ile) {
    if (ile > 0)
        s.append(static_cast<std::size_t>(ile), '0');
}

} // namespace

std::string FloatToStrF(long double v, TFloatFormat format, int precyzja, int cyfry,
                        const TSeparatory& sep) {
    if (format != TFloatFormat::ffNumber || precyzja < 1 || precyzja > CYFRY_ROZWINIECIA ||
        cyfry < 0 || cyfry > CYFRY_ROZWINIECIA)
        throw std::invalid_argument("FloatToStrF: unsupported format");
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";

    std::string tekst;
    tekst.reserve(24);
    const auto zero = [&] {
        tekst = "0";
        if (cyfry > 0) {
            tekst += sep.separator_dziesietny;
            dopisz_zera(tekst, cyfry);
        }
        return tekst;
    };
    if (v == 0)
        return zero();

    const bool ujemna = v < 0;
    const long double a = ujemna ? -v : v;
    int e;
    // Below 10^-(cyfry+1) nothing can round up into the shown decimals; skip the expansion.
    if (static_cast<int>(std::floor((std::ilogb(a) + 1) * 0.30102999566398120)) + 1 + cyfry < 0)
        return zero();
    const std::int64_t rozw = rozwiniecie(a, e);

    char c[CYFRY_ROZWINIECIA];
    {
        std::int64_t d = rozw;
        for (int i = CYFRY_ROZWINIECIA - 1; i >= 0; --i) {
            c[i] = static_cast<char>('0' + d % 10);
            d /= 10;
        }
    }

    // Keep n digits: two decimals, but never more than the precision.
    const int n = std::min(e + cyfry, precyzja);
    if (n < 0)
        return zero();
    int zachowane = n;
    if (n < CYFRY_ROZWINIECIA && c[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && c[i] == '9')
            c[i--] = '0';
        if (i < 0) { // the carry passed the first digit, or nothing was kept
            c[0] = '1';
            zachowane = 1;
            ++e;
        } else {
            ++c[i];
        }
    }
    while (zachowane > 0 && c[zachowane - 1] == '0')
        --zachowane;
    if (zachowane == 0)
        return zero();

    if (ujemna)
        tekst += '-';
    if (e > precyzja) {
        // General form: d[,ddddd]E<e-1>, no grouping.
        tekst += c[0];
        if (zachowane > 1) {
            tekst += sep.separator_dziesietny;
            tekst.append(c + 1, static_cast<std::size_t>(zachowane - 1));
        }
        tekst += 'E';
        tekst += std::to_string(e - 1);
        return tekst;
    }

    // Fixed form: integer part with groups of three, then exactly `cyfry` decimals.
    if (e <= 0) {
        tekst += '0';
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && (e - i) % 3 == 0)
                tekst += sep.separator_tysiecy;
            tekst += i < zachowane ? c[i] : '0';
        }
    }
    if (cyfry > 0) {
        tekst += sep.separator_dziesietny;
        for (int j = 0; j < cyfry; ++j) {
            const int i = e + j; // position in the digits; negative before the first digit
            tekst += (i >= 0 && i < zachowane) ? c[i] : '0';
        }
    }
    return tekst;
}

} // namespace zorvan
