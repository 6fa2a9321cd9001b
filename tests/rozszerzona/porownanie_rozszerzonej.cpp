/*
 * Draws random operands, runs each operation on them in both the software extended type and the
 * x87 type, and reports where the two disagree. porownaj_dzialanie walks a range of sample numbers
 * and gives each sample its own generator; probka then picks the checker for the operation. A
 * checker returns nullopt on agreement, or a text holding the operands and both results or enough
 * input to repeat the sample. Arithmetic and narrowing accept two NaNs as equal whatever their
 * payloads, while widening and decimal reading must match bit for bit. Decimal texts are checked
 * against the C library's strtold rather than against x87 operations.
 */
#include "porownanie_rozszerzonej.h"

#include "rozszerzona/bity.h"
#include "rozszerzona/dziesietna.h"
#include "rozszerzona/potega_dwojki.h"
#include "rozszerzona/rozszerzona_programowa.h"
#include "rozszerzona/rozszerzona_x87.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace zorvan::testy {

using detail::przepisz_bity;
using P = detail::TRozszerzonaProgramowa;
using X = detail::TRozszerzonaX87;

namespace {

// Writes the sign, the biased exponent and the significand in hexadecimal, so a value can be
// copied back exactly: 1.0 reads +3FFF:8000000000000000. That takes 22 characters and the
// terminator, well inside the buffer.
std::string opis(TPolaRozszerzonej p) {
    char t[48];
    std::snprintf(t, sizeof t, "%c%04X:%016llX", p.ujemna ? '-' : '+', p.wykladnik,
                  static_cast<unsigned long long>(p.znaczaca));
    return t;
}

bool zgodne(TPolaRozszerzonej a, TPolaRozszerzonej b) {
    // The calculation needs only to know that a result is not a number, not which one.
    return a == b || (detail::jest_nan(a) && detail::jest_nan(b));
}

// Takes the bit patterns of two floats (4 bytes) or two doubles. Integers are compared first, so
// +0 and -0 count as different, which a floating-point == would hide. The self-inequality is true
// for NaN alone, so the second half accepts two NaNs with unlike payloads.
template <class TBity> bool zgodne_bity(TBity a, TBity b) {
    if constexpr (sizeof(TBity) == 4)
        return a == b || (przepisz_bity<float>(a) != przepisz_bity<float>(a) &&
                          przepisz_bity<float>(b) != przepisz_bity<float>(b));
    else
        return a == b || (przepisz_bity<double>(a) != przepisz_bity<double>(a) &&
                          przepisz_bity<double>(b) != przepisz_bity<double>(b));
}

// One sample: nullopt when both agree, otherwise what differed.
using TRoznica = std::optional<std::string>;

// Both types start from the same fields, so a difference comes from the operation or from loading
// and storing the value. Division is the default branch: the caller must pass one of the four
// arithmetic operations.
TRoznica arytmetyka(TDzialanie d, TLosowe& los) {
    const auto [a, b] = para(d, los);
    const X xa = X::z_pol(a), xb = X::z_pol(b);
    const P pa = P::z_pol(a), pb = P::z_pol(b);
    TPolaRozszerzonej wx, wp;
    switch (d) {
    case TDzialanie::dodawanie:
        wx = (xa + xb).pola(), wp = (pa + pb).pola();
        break;
    case TDzialanie::odejmowanie:
        wx = (xa - xb).pola(), wp = (pa - pb).pola();
        break;
    case TDzialanie::mnozenie:
        wx = (xa * xb).pola(), wp = (pa * pb).pola();
        break;
    default:
        wx = (xa / xb).pola(), wp = (pa / pb).pola();
        break;
    }
    if (zgodne(wx, wp))
        return std::nullopt;
    return opis(a) + " " + std::string(nazwa(d)) + " " + opis(b) + ": x87 " + opis(wx) +
           ", software " + opis(wp);
}

TRoznica porownania(TLosowe& los) {
    const auto [a, b] = para(TDzialanie::porownanie, los);
    const auto maska = [](auto x, auto y) {
        // Packs five relations into one number, so one comparison covers them all: less gives 1 +
        // 2 = 3, equal 2 + 4 + 8 = 14, greater 8 + 16 = 24. A NaN on either side must give 0,
        // since every ordered relation with it is false.
        return (x < y) | (x <= y) << 1 | (x == y) << 2 | (x >= y) << 3 | (x > y) << 4;
    };
    const int mx = maska(X::z_pol(a), X::z_pol(b));
    const int mp = maska(P::z_pol(a), P::z_pol(b));
    if (mx == mp)
        return std::nullopt;
    return opis(a) + " ? " + opis(b) + ": x87 " + std::to_string(mx) + ", software " +
           std::to_string(mp);
}

// The float and double inputs are raw random bits, so infinities, NaNs and subnormals come up as
// well. The report prints those bits as a decimal integer, because a printed fraction could lose
// the exact input.
TRoznica poszerzenia(TDzialanie d, TLosowe& los) {
    TPolaRozszerzonej wx, wp;
    std::string z;
    if (d == TDzialanie::z_float) {
        const auto bity = static_cast<std::uint32_t>(los.nastepna());
        const float f = przepisz_bity<float>(bity);
        wx = X(f).pola(), wp = P(f).pola(), z = std::to_string(bity);
    } else if (d == TDzialanie::z_double) {
        const std::uint64_t bity = los.nastepna();
        const double f = przepisz_bity<double>(bity);
        wx = X(f).pola(), wp = P(f).pola(), z = std::to_string(bity);
    } else {
        // The random shift spreads the values over all magnitudes: without it nearly all would use
        // the full width, while a shift of 60 leaves 0 to 15.
        auto i = static_cast<std::int64_t>(los.nastepna() >> los.ponizej(64));
        if (los.moneta())
            i = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(i));
        wx = X(i).pola(), wp = P(i).pola(), z = std::to_string(i);
    }
    if (wx == wp) // a NaN widens with its payload, so these compare bit for bit
        return std::nullopt;
    return std::string(nazwa(d)) + " " + z + ": x87 " + opis(wx) + ", software " + opis(wp);
}

TRoznica zawezenia(TDzialanie d, TLosowe& los) {
    bool rowne;
    std::string x, p;
    TPolaRozszerzonej a;
    if (d == TDzialanie::na_float) {
        a = do_zawezenia(los, 23, 127);
        const auto bx = przepisz_bity<std::uint32_t>(X::z_pol(a).na_float());
        const auto bp = przepisz_bity<std::uint32_t>(P::z_pol(a).na_float());
        rowne = zgodne_bity(bx, bp), x = std::to_string(bx), p = std::to_string(bp);
    } else if (d == TDzialanie::na_double) {
        a = do_zawezenia(los, 52, 1023);
        const auto bx = przepisz_bity<std::uint64_t>(X::z_pol(a).na_double());
        const auto bp = przepisz_bity<std::uint64_t>(P::z_pol(a).na_double());
        rowne = zgodne_bity(bx, bp), x = std::to_string(bx), p = std::to_string(bp);
    } else {
        // NaNs, infinities and values beyond int64 are drawn here too, so both types must also
        // return the same integer for input that has no proper one.
        a = do_zawezenia(los, 0, 0);
        const std::int64_t ix = X::z_pol(a).zaokraglij_do_int64();
        const std::int64_t ip = P::z_pol(a).zaokraglij_do_int64();
        rowne = ix == ip, x = std::to_string(ix), p = std::to_string(ip);
    }
    if (rowne)
        return std::nullopt;
    return std::string(nazwa(d)) + " " + opis(a) + ": x87 " + x + ", software " + p;
}

// 10^0 ... 10^27, each exact, built by repeated multiplication in the type itself.
template <class T> std::array<T, 28> potegi() {
    std::array<T, 28> t{};
    T p(1);
    for (auto& x : t) {
        // Stored before multiplying, so t[0] is 1 and t[27] is 10^27. The table can end there and
        // stay exact because 5^27 has 63 bits and fits the 64-bit significand; 5^28 needs 66.
        x = p;
        p = p * T(10);
    }
    return t;
}

// Reading scales up to 19 digits by an exact power of ten; formatting scales a float by
// 10^(18 - E) (divides when that is negative), with 10^k beyond 27 made by further
// multiplications, then rounds to an integer.
struct TSkalowanie {
    TPolaRozszerzonej iloczyn, iloraz;
    std::int64_t cyfry_formatu;
    bool operator==(const TSkalowanie&) const = default;
};

// k indexes the table directly and must lie in 0..27; kf may be larger in magnitude or negative.
// The table is built once for each type, on the first call.
template <class T> TSkalowanie skaluj(std::uint64_t cyfry, int k, float f, int kf) {
    static const std::array<T, 28> tablica = potegi<T>();
    const T m(cyfry);
    const int kb = kf < 0 ? -kf : kf;
    // Starts from the largest exact power and multiplies on from there: for kf = 63 that is 10^27
    // and 36 more factors of ten. Those products round, so this also checks that both types
    // accumulate the same error.
    T p = tablica[kb > 27 ? 27 : kb];
    for (int i = 27; i < kb; ++i)
        p = p * T(10);
    const T a(f);
    return {(m * tablica[k]).pola(), (m / tablica[k]).pola(),
            (kf < 0 ? a / p : a * p).zaokraglij_do_int64()};
}

TRoznica skalowania(TLosowe& los) {
    // At most 10^19, which still fits in 64 unsigned bits; one more factor of ten would wrap.
    std::uint64_t dzielnik = 1;
    for (auto n = los.z_przedzialu(1, 19); n > 0; --n)
        dzielnik *= 10;
    const std::uint64_t cyfry = los.nastepna() % dzielnik;
    const auto k = static_cast<int>(los.z_przedzialu(0, 27));
    // A positive float and the power that brings it to 18 digits, or one off.
    const auto bity = static_cast<std::uint32_t>(los.z_przedzialu(1, 0x7F7FFFFF));
    const float f = przepisz_bity<float>(bity);
    // Drawn independently of the float, so the scaled value may be tiny or far outside int64: the
    // largest float times 10^63 is about 3.4e101. The two integers must agree even then.
    const auto e10 = static_cast<int>(los.z_przedzialu(-45, 39));
    const int kf = 18 - e10;
    if (skaluj<X>(cyfry, k, f, kf) == skaluj<P>(cyfry, k, f, kf))
        return std::nullopt;
    return "powers of ten: " + std::to_string(cyfry) + " and 10^" + std::to_string(k) +
           ", float bits " + std::to_string(bity) + " and 10^" + std::to_string(kf);
}

// The shapes of the formula's steps: sums of products with the extended 1/12 and double
// constants, each stored as a float, and the age check on the unrounded difference.
template <class T> std::array<float, 9> lancuch(const std::array<float, 8>& w) {
    // The integer is 2^65 / 3 rounded up, so times 2^-67 it is 1/12 to 64 bits.
    const T jedna_dwunasta = detail::razy_potega_dwojki<T>(0xAAAAAAAAAAAAAAABu, -67);
    // Widens a stored float again. Each step ends in na_float and the next begins here, so the
    // rounding to float happens at the same places in both types.
    const auto e = [](float f) { return T(f); };
    const float podstawa = (((e(w[0]) + e(w[1])) * T(13)) * jedna_dwunasta).na_float();
    const float miesiace = ((e(w[2]) * T(12)) + e(w[3])).na_float();
    // Repeats the month sum in extended precision instead of reusing the rounded miesiace. For 28
    // years and 7 months: 336 + 7 + 84 - 180 = 247.
    const float ponad_prog = (((e(w[2]) * T(12)) + e(w[3])) + T(12 * 7) - T(180)).na_float();
    // Constants such as 2.6 are double literals and keep double's rounding when widened; an
    // extended literal would be a different number. With 247 above: 247 / 12 * 2.6 + 40 is about
    // 93.52.
    const float procent = (((jedna_dwunasta * e(ponad_prog)) * T(2.6)) + T(40)).na_float();
    const float cywil = ((((e(miesiace) - T(36)) * jedna_dwunasta) * T(1.3)) + T(7.8)).na_float();
    const float wysluga = (((e(procent) + e(cywil)) + e(w[4])) + e(w[5])).na_float();
    const float brutto = ((e(podstawa) * e(wysluga)) * T(0.01)).na_float();
    const float odliczana = (e(brutto) * T(0.0775)).na_float();
    const float podatek = (((e(brutto) * T(0.18)) - T(46.34)) - e(odliczana)).na_float();
    const float netto = ((e(brutto) - (e(brutto) * T(0.09))) - e(podatek)).na_float();
    // Compares the difference without storing it as a float first, since that rounding could move
    // a value just under 18 onto 18. Exactly 18 is not too young.
    const bool za_mlody = (e(w[6]) - e(w[7])) < T(18);
    return {podstawa, miesiace, ponad_prog,
            procent,  cywil,    wysluga,
            podatek,  netto,    za_mlody ? 1.0f : 0.0f};
}

float dane_wzoru(TLosowe& los, float do_ilu) {
    switch (los.ponizej(4)) {
    case 0: // any finite float
        return przepisz_bity<float>(static_cast<std::uint32_t>(los.z_przedzialu(0, 0x7F7FFFFF)) |
                                    (los.moneta() ? 0x80000000u : 0));
    case 1: // whole numbers
        return static_cast<float>(los.z_przedzialu(0, static_cast<std::int64_t>(do_ilu)));
    default: // amounts with cents, fractions of a month
        // Dividing a whole number of hundredths gives the float nearest to an amount: 1234567
        // becomes about 12345.67.
        return static_cast<float>(los.z_przedzialu(0, static_cast<std::int64_t>(do_ilu) * 100)) /
               100.0f;
    }
}

TRoznica lancuchy(TLosowe& los) {
    std::array<float, 8> w{};
    w[0] = dane_wzoru(los, 20000), w[1] = dane_wzoru(los, 10000);
    w[2] = dane_wzoru(los, 60), w[3] = dane_wzoru(los, 11);
    w[4] = dane_wzoru(los, 10), w[5] = dane_wzoru(los, 5);
    // Half the samples put the age check at its limit of 18. For a huge w[6] the float subtraction
    // changes nothing, so the difference is 0.
    w[6] = dane_wzoru(los, 98), w[7] = los.moneta() ? w[6] - 18 : dane_wzoru(los, 60);
    const auto bx = lancuch<X>(w), bp = lancuch<P>(w);
    // Stops at the first differing step, as later ones may differ merely because they build on it.
    // The step number is the index in the array lancuch returns.
    for (std::size_t i = 0; i < bx.size(); ++i)
        if (!zgodne_bity(przepisz_bity<std::uint32_t>(bx[i]),
                         przepisz_bity<std::uint32_t>(bp[i]))) {
            std::string t = "formula chain, step " + std::to_string(i) + ", inputs";
            for (float f : w)
                t += " " + std::to_string(przepisz_bity<std::uint32_t>(f));
            return t;
        }
    return std::nullopt;
}

// Digits of a midpoint between two neighbouring extended values: an odd 65-bit integer times
// 2^s, written out exactly (s from -20 to 62).
std::string cyfry_srodka(TLosowe& los, std::int64_t& wykladnik10) {
    __extension__ using U128 = unsigned __int128;
    // A 64-bit significand with a 1 appended lies exactly halfway between two neighbouring
    // extended values.
    const U128 srodek = (static_cast<U128>(detail::BIT_CALKOWITY | los.nastepna()) << 1) | 1;
    // The limits keep n within 128 bits: 65 + 62 = 127 when shifting left, and 65 + 47 = 112 when
    // multiplying by 5^20.
    const auto s = static_cast<int>(los.z_przedzialu(-20, 62));
    U128 n = srodek;
    wykladnik10 = 0;
    if (s >= 0) {
        n <<= s;
    } else {
        for (int i = 0; i < -s; ++i)
            n *= 5; // 2^-1 = 5 * 10^-1
        wykladnik10 = s;
    }
    std::string t;
    for (; n != 0; n /= 10)
        t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    return t;
}

TRoznica tekst_dziesietny(TLosowe& los) {
    std::string cyfry;
    std::int64_t wykladnik = 0;
    if (los.moneta()) {
        cyfry = cyfry_srodka(los, wykladnik);
        switch (los.ponizej(4)) {
        case 0: { // cut short: just below the midpoint
            const auto reszta = los.z_przedzialu(1, static_cast<std::int64_t>(cyfry.size()) - 15);
            // At least 15 digits remain, as the midpoint has 20 or more. The exponent grows by the
            // number of digits cut, to keep the others in place: 12345 less two digits is 123e2.
            cyfry.resize(cyfry.size() - static_cast<std::size_t>(reszta));
            wykladnik += reszta;
            break;
        }
        case 1: // a trailing 1 far below: just above the midpoint
            cyfry += std::string(static_cast<std::size_t>(los.ponizej(30)), '0') + "1";
            break;
        // Half of the midpoint draws stay exact ties, which both conversions must break the same
        // way.
        default:
            break;
        }
    } else {
        const auto n = los.z_przedzialu(1, 60);
        for (std::int64_t i = 0; i < n; ++i)
            cyfry += static_cast<char>('0' + los.ponizej(10));
        // Anywhere, or close to the top or the bottom of the range (subnormals included).
        switch (los.ponizej(3)) {
        case 0:
            wykladnik = los.z_przedzialu(-5000, 5000);
            break;
        case 1:
            // Subtracting n puts the value just below a power of ten whatever the digit count: 20
            // digits get exponents 4910 to 4914, around the overflow limit near 1.19e4932.
            wykladnik = 4932 - n + los.z_przedzialu(-2, 2);
            break;
        default:
            wykladnik = -4951 - n + los.z_przedzialu(0, 25);
            break;
        }
    }
    // The text splits anywhere into integer digits and fraction digits.
    const auto podzial = static_cast<std::size_t>(los.ponizej(cyfry.size() + 1));
    const std::string_view widok(cyfry);
    const TPolaRozszerzonej wp = detail::dziesietna_na_rozszerzona(
        widok.substr(0, podzial), widok.substr(podzial), wykladnik);
    // Created once and kept for the whole run; with it the parsing does not depend on the locale
    // of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string tekst = cyfry + "e" + std::to_string(wykladnik);
    const TPolaRozszerzonej wx = X(strtold_l(tekst.c_str(), nullptr, c)).pola();
    if (wx == wp)
        return std::nullopt;
    return "decimal " + tekst + ": strtold " + opis(wx) + ", software " + opis(wp);
}

TRoznica probka(TDzialanie d, TLosowe& los) {
    switch (d) {
    case TDzialanie::dodawanie:
    case TDzialanie::odejmowanie:
    case TDzialanie::mnozenie:
    case TDzialanie::dzielenie:
        return arytmetyka(d, los);
    case TDzialanie::z_float:
    case TDzialanie::z_double:
    case TDzialanie::z_int64:
        return poszerzenia(d, los);
    case TDzialanie::na_float:
    case TDzialanie::na_double:
    case TDzialanie::na_int64:
        return zawezenia(d, los);
    case TDzialanie::porownanie:
        return porownania(los);
    case TDzialanie::potegi_dziesieciu:
        return skalowania(los);
    case TDzialanie::lancuchy_wzoru:
        return lancuchy(los);
    case TDzialanie::tekst_dziesietny:
        return tekst_dziesietny(los);
    }
    return std::nullopt;
}

} // namespace

// The table must follow the order of TDzialanie, whose value is the index. The views point at
// string literals, so they outlive the call and end in a null, which the full comparison relies on
// when it passes data() on. It also matches these names in a comma-separated list, so a name must
// not contain a comma.
std::string_view nazwa(TDzialanie d) {
    constexpr std::array<std::string_view, 14> NAZWY = {"add",
                                                        "sub",
                                                        "mul",
                                                        "div",
                                                        "from float",
                                                        "from double",
                                                        "from int64",
                                                        "to float",
                                                        "to double",
                                                        "to int64",
                                                        "comparison",
                                                        "powers of ten",
                                                        "formula chains",
                                                        "decimal text"};
    return NAZWY[static_cast<std::size_t>(d)];
}

TWynikPorownania porownaj_dzialanie(TDzialanie d, std::uint64_t ziarno, std::uint64_t od,
                                    std::uint64_t ile) {
    TWynikPorownania w;
    for (std::uint64_t i = od; i < od + ile; ++i) {
        // The generator depends on the seed and the sample number alone, so a range split over
        // threads or runs gives the same samples, and one can be replayed by itself. The product
        // wraps modulo 2^64, and sample 0 uses the seed as it is.
        TLosowe los(ziarno ^ (i * 0xD1B54A32D192ED03u));
        ++w.proby;
        if (auto r = probka(d, los)) {
            // Counts every mismatch but describes just the first, the lowest-numbered in this
            // range.
            if (w.rozne++ == 0)
                w.pierwsza_roznica = "sample " + std::to_string(i) + ": " + *r;
        }
    }
    return w;
}

} // namespace zorvan::testy
