#include "potegi_dziesieciu.h"
#include "rozszerzona/dziesietna.h"
#include "rozszerzona/long_double.h"
#include "rozszerzona/odczyt.h"
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <cstdint>
#include <string>

namespace zorvan {

namespace {

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a number as they were typed, without any separator, and the power of ten that
// scales them: value = digits * 10^wykladnik.
struct TZapisDziesietny {
    std::uint64_t mantysa = 0;  // the first 19 significant digits
    int cyfry_znaczace = 0;     // how many significant digits the text has in all
    std::int64_t wykladnik = 0; // minus the number of kept digits after the separator
    bool ujemna = false;
};

} // namespace

namespace detail {

bool odczytaj_rozszerzona(std::string_view tekst, const TSeparatory& separatory,
                          TRozszerzona& wynik) {
    const std::size_t n = tekst.size();
    std::size_t i = 0;
    while (i < n && tekst[i] == ' ')
        ++i;

    TZapisDziesietny z;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
        z.ujemna = tekst[i] == '-';
        ++i;
    }

    // Digits are gathered as value = mantysa * 10^wykladnik. Only the first 19 significant
    // digits are kept; a longer text takes the exact path below, which reads the text itself.
    const auto dopisz_cyfre = [&z](char c, bool po_separatorze) {
        if (z.cyfry_znaczace == 0 && c == '0') {
            if (po_separatorze)
                --z.wykladnik;
            return;
        }
        if (z.cyfry_znaczace < 19) {
            z.mantysa = z.mantysa * 10 + static_cast<unsigned>(c - '0');
            if (po_separatorze)
                --z.wykladnik;
        }
        ++z.cyfry_znaczace;
    };

    const std::size_t poczatek_calkowitej = i;
    while (i < n && cyfra(tekst[i]))
        dopisz_cyfre(tekst[i++], false);
    const std::string_view calkowita = tekst.substr(poczatek_calkowitej, i - poczatek_calkowitej);
    bool cokolwiek = !calkowita.empty();

    std::string_view ulamek;
    const std::string_view sep = separatory.separator_dziesietny;
    if (!sep.empty() && tekst.substr(i, sep.size()) == sep) {
        i += sep.size();
        cokolwiek = true;
        const std::size_t poczatek_ulamka = i;
        while (i < n && cyfra(tekst[i]))
            dopisz_cyfre(tekst[i++], true);
        ulamek = tekst.substr(poczatek_ulamka, i - poczatek_ulamka);
    }
    if (!cokolwiek)
        return false;

    // The exponent: its digits are taken only while its value is below 500.
    std::int64_t wykladnik_tekstu = 0;
    if (i < n && (tekst[i] == 'E' || tekst[i] == 'e')) {
        ++i;
        bool wykladnik_ujemny = false;
        if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
            wykladnik_ujemny = tekst[i] == '-';
            ++i;
        }
        while (i < n && cyfra(tekst[i]) && wykladnik_tekstu < 500)
            wykladnik_tekstu = wykladnik_tekstu * 10 + (tekst[i++] - '0');
        if (wykladnik_ujemny)
            wykladnik_tekstu = -wykladnik_tekstu;
    }

    while (i < n && tekst[i] == ' ')
        ++i;
    if (i != n)
        return false;

    TRozszerzona wartosc(0);
    if (z.cyfry_znaczace != 0) {
        const std::int64_t p = z.wykladnik + wykladnik_tekstu;
        constexpr int NAJWIEKSZA = NAJWIEKSZA_DOKLADNA_POTEGA<TRozszerzona>;
        if (z.cyfry_znaczace <= 19 && p >= -NAJWIEKSZA && p <= NAJWIEKSZA) {
            // Up to 19 digits fit the 64-bit significand exactly and so does 10^|p|: one
            // multiplication or division rounds once, to the nearest extended value.
            const TRozszerzona m(z.mantysa);
            const auto& potegi = POTEGI_DZIESIECIU<TRozszerzona>;
            wartosc = p >= 0 ? m * potegi[p] : m / potegi[-p];
        } else {
            // Longer texts and larger powers: the exact decimal value, rounded once.
            wartosc = TRozszerzona::z_pol(dziesietna_na_rozszerzona(
                calkowita, ulamek, wykladnik_tekstu - static_cast<std::int64_t>(ulamek.size())));
            if (wartosc.jest_nieskonczona())
                return false; // beyond the extended range
        }
    }
    wynik = z.ujemna ? -wartosc : wartosc;
    return true;
}

} // namespace detail

bool TryStrToFloat(std::string_view tekst, const TSeparatory& separatory, long double& wynik) {
    detail::TRozszerzona w;
    if (!detail::odczytaj_rozszerzona(tekst, separatory, w))
        return false;
    wynik = detail::na_long_double(w);
    return true;
}

long double StrToFloat(std::string_view tekst, const TSeparatory& separatory) {
    long double wynik;
    if (!TryStrToFloat(tekst, separatory, wynik))
        throw EConvertError::dla_tekstu(tekst);
    return wynik;
}

} // namespace zorvan
