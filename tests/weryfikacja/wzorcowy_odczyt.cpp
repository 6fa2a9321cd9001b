#include "wzorcowy_odczyt.h"

#include "akceptacja.h"
#include "duza_liczba.h"
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <bit>
#include <cmath>

namespace zorvan::weryfikacja {

namespace {

// Extended format: 64-bit significand; the last place of its smallest values is 2^-16445, and
// a value that rounds to 2^16384 or more is out of range.
constexpr int NAJMNIEJSZE_MIEJSCE_ROZSZERZONE = -16445;
constexpr int GRANICA_ROZSZERZONA = 16384;
// Single format: 24-bit significand, smallest last place 2^-149, out of range from 2^128.
constexpr int NAJMNIEJSZE_MIEJSCE_POJEDYNCZE = -149;
constexpr int GRANICA_POJEDYNCZA = 128;

TOdczyt liczba(bool ujemna, std::uint32_t modul) {
    return {TRodzajOdczytu::liczba, modul | (ujemna ? 0x80000000u : 0u)};
}

// Rounds q * 2^k (q > 0) to a float's 24 bits, ties to even.
TOdczyt do_pojedynczej_wzorcowo(bool ujemna, std::uint64_t q, int k) {
    const int najwyzszy = static_cast<int>(std::bit_width(q)) - 1 + k; // 2^najwyzszy <= value
    int miejsce = najwyzszy - 23;
    if (miejsce < NAJMNIEJSZE_MIEJSCE_POJEDYNCZE)
        miejsce = NAJMNIEJSZE_MIEJSCE_POJEDYNCZE;
    std::uint64_t m = q;
    if (miejsce > k) {
        const int przesuniecie = miejsce - k;
        if (przesuniecie > 64) {
            m = 0; // far below half the smallest float
        } else {
            const std::uint64_t zachowane = przesuniecie == 64 ? 0 : q >> przesuniecie;
            const std::uint64_t reszta =
                przesuniecie == 64 ? q : q & ((std::uint64_t{1} << przesuniecie) - 1);
            const std::uint64_t polowa = std::uint64_t{1} << (przesuniecie - 1);
            m = zachowane;
            if (reszta > polowa || (reszta == polowa && (zachowane & 1) != 0))
                ++m;
        }
    } else {
        m = q << (k - miejsce); // exact: fewer than 24 significant bits
    }
    if (m == 0)
        return liczba(ujemna, 0);
    if (m == (std::uint64_t{1} << 24)) {
        m >>= 1;
        ++miejsce;
    }
    if (static_cast<int>(std::bit_width(m)) - 1 + miejsce >= GRANICA_POJEDYNCZA)
        return {TRodzajOdczytu::przepelnienie, 0};
    // Encode: subnormal when the leading bit is below bit 23 at the smallest place.
    if (m < (std::uint64_t{1} << 23))
        return liczba(ujemna, static_cast<std::uint32_t>(m));
    const auto pole_wykladnika = static_cast<std::uint32_t>(miejsce + 150);
    return liczba(ujemna, (pole_wykladnika << 23) | (static_cast<std::uint32_t>(m) & 0x7FFFFFu));
}

} // namespace

TOdczyt wzorcowy_odczyt(std::string_view tekst, const TSeparatory& sep) {
    const auto zapis = rozbierz_zapis(tekst, sep.separator_dziesietny);
    if (!zapis)
        return {};
    TDuzaLiczba cyfry;
    int znaczace = 0;
    for (const char c : zapis->cyfry) {
        if (znaczace == 0 && c == '0')
            continue;
        cyfry.pomnoz_dodaj(10, static_cast<std::uint32_t>(c - '0'));
        ++znaczace;
    }
    if (cyfry.zero())
        return liczba(zapis->ujemna, 0);

    // value = cyfry * 10^p
    const int p = zapis->wykladnik - zapis->cyfry_ulamka;
    const int rzad = znaczace + p; // 10^(rzad-1) <= value < 10^rzad
    if (rzad - 1 > 4933)
        return {}; // beyond the extended range: not a number
    if (rzad < -4952)
        return liczba(zapis->ujemna, 0); // below half the smallest extended value

    TDuzaLiczba licznik = cyfry;
    TDuzaLiczba mianownik(1);
    (p >= 0 ? licznik : mianownik).pomnoz_przez_potege_dziesieciu(p >= 0 ? p : -p);

    // q = floor(value / 2^k) with 2^63 <= q < 2^64, or k at the smallest place.
    int k = licznik.dlugosc_bitowa() - mianownik.dlugosc_bitowa() - 64;
    for (;;) {
        if (k < NAJMNIEJSZE_MIEJSCE_ROZSZERZONE)
            k = NAJMNIEJSZE_MIEJSCE_ROZSZERZONE;
        TDuzaLiczba a = licznik;
        TDuzaLiczba b = mianownik;
        if (k < 0)
            a.przesun_w_lewo(-k);
        else
            b.przesun_w_lewo(k);
        const TIloraz q = podziel(a, b);
        if (q.wysokie != 0) {
            ++k;
            continue;
        }
        if ((q.niskie >> 63) == 0 && k > NAJMNIEJSZE_MIEJSCE_ROZSZERZONE) {
            --k;
            continue;
        }
        // a is the remainder: round to nearest, ties to even.
        a.przesun_w_lewo(1);
        const int wzgledem_polowy = porownaj(a, b);
        std::uint64_t m = q.niskie;
        if (wzgledem_polowy > 0 || (wzgledem_polowy == 0 && (m & 1) != 0)) {
            ++m;
            if (m == 0) { // carried out of 64 bits
                m = std::uint64_t{1} << 63;
                ++k;
            }
        }
        if (m == 0)
            return liczba(zapis->ujemna, 0);
        if (static_cast<int>(std::bit_width(m)) - 1 + k >= GRANICA_ROZSZERZONA)
            return {}; // rounds beyond the extended range: not a number
        return do_pojedynczej_wzorcowo(zapis->ujemna, m, k);
    }
}

TOdczyt faktyczny_odczyt(std::string_view tekst, const TSeparatory& sep) {
    try {
        return {TRodzajOdczytu::liczba, std::bit_cast<std::uint32_t>(odczytaj_liczbe(tekst, sep))};
    } catch (const EConvertError&) {
        return {};
    } catch (const EOverflow&) {
        return {TRodzajOdczytu::przepelnienie, 0};
    }
}

} // namespace zorvan::weryfikacja
