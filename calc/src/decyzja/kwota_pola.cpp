#include "kwota_pola.h"

#include "zorvan/obliczenia.h"

#include <cstring>

namespace zorvan::detail {

namespace {

// Below 10 000 000 an amount has at most seven digits before the separator; fifteen leave room
// and keep the value far inside 64 bits.
constexpr int NAJWIECEJ_CYFR = 15;

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// Whether the bytes just before `koniec`, and after `poczatek`, are `s`.
bool konczy_sie(const char* poczatek, const char* koniec, std::string_view s) {
    if (static_cast<std::size_t>(koniec - poczatek) < s.size())
        return false;
    if (s.size() == 1) // most separators: one byte
        return koniec[-1] == s[0];
    return std::memcmp(koniec - s.size(), s.data(), s.size()) == 0;
}

} // namespace

TKwotaPola odczytaj_kwote_pola(std::string_view tekst, const TSeparatory& sep) {
    if (tekst.size() == TEKST_BRAK.size() && tekst[0] == 'B' && tekst == TEKST_BRAK)
        return {TRodzajKwoty::brak, 0};
    const TKwotaPola poza{TRodzajKwoty::poza_zakresem, 0};

    // Read from the end, in place: a batch reads 42 amounts a row. Two decimals, the decimal
    // separator, then the whole złote: digits alone when the run has no thousands separator,
    // otherwise groups of three with the separator between them and one to three digits first.
    const char* const poczatek = tekst.data() + (tekst.starts_with('-') ? 1 : 0);
    const char* p = tekst.data() + tekst.size();
    if (p - poczatek < 2 || !cyfra(p[-1]) || !cyfra(p[-2]))
        return poza;
    std::int64_t wartosc = (p[-2] - '0') * 10 + (p[-1] - '0');
    p -= 2;
    if (!konczy_sie(poczatek, p, sep.separator_dziesietny))
        return poza;
    p -= sep.separator_dziesietny.size();

    const std::string_view tysiace = sep.separator_tysiecy;
    std::int64_t mnoznik = 100;
    int cyfr = 0;
    while (true) {
        int w_grupie = 0;
        while (p > poczatek && cyfra(p[-1]) && (tysiace.empty() || w_grupie < 3)) {
            --p;
            if (++cyfr > NAJWIECEJ_CYFR)
                return poza;
            wartosc += (*p - '0') * mnoznik;
            mnoznik *= 10;
            ++w_grupie;
        }
        if (w_grupie == 0)
            return poza;
        if (p == poczatek)
            break;
        if (tysiace.empty() || w_grupie != 3 || !konczy_sie(poczatek, p, tysiace))
            return poza;
        p -= tysiace.size();
    }
    return {TRodzajKwoty::kwota, poczatek == tekst.data() ? wartosc : -wartosc};
}

} // namespace zorvan::detail
