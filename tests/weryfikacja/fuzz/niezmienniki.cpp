/*
 * Judges texts by their shape alone, without recomputing the number behind them. The number check
 * takes off a minus sign and tries the fixed form, then the general one; each consumes its own
 * view from the front and must account for the whole text. Result cells may also match the table
 * of fixed texts, and error messages are compared whole. The fuzz targets get their separators
 * here and report a failed check through the function that aborts.
 */
#include "niezmienniki.h"

#include <cstdio>
#include <cstdlib>

namespace zorvan::weryfikacja {

namespace {

// Every fixed text a run writes: the warnings of the checks and of today's old-system result,
// "BRAK" and the empty text.
constexpr std::string_view TEKSTY_STALE[] = {
    "U W A G A   ! ! !",
    "WPISZ LOGICZNY DOCHÓD BRUTTO",
    "WPISZ LOGICZNĄ PODWYŻKĘ",
    "WPISZ LOGICZNE PROCENTY",
    "ZA ZDROWIE",
    "WPISZ LOGICZNE LATA SŁUŻBY",
    "WPISZ LOGICZNE MIESIĄCE SŁUŻBY",
    "WPISZ LOGICZNE LATA W AT",
    "WPISZ LOGICZNE MIESIĄCE W AT",
    "WPISZ LOGICZNE LATA",
    "WPISZ LOGICZNE MIESIĄCE",
    "W LOTNICTWIE",
    "W WARUNKACH SZKODLIWYCH",
    "Z CYWILA",
    "WPISZ LOGICZNY WIEK",
    "WPISZ SWÓJ WIEK",
    "WPISZ LOGICZNE LATA SZKOŁY",
    "WPISZ LOGICZNE MIESIĄCE SZKOŁY",
    "NIE MASZ 15-STU LAT SŁUŻBY",
    "BRAK",
    "",
};

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// Leaves the text as it was on failure. An empty prefix counts as absent, so true means the text
// got shorter.
bool zdejmij(std::string_view& t, std::string_view przedrostek) {
    if (przedrostek.empty() || t.substr(0, przedrostek.size()) != przedrostek)
        return false;
    t.remove_prefix(przedrostek.size());
    return true;
}

bool postac_ogolna(std::string_view t, const TSeparatory& sep) {
    if (t.empty() || t[0] < '1' || t[0] > '9')
        return false;
    t.remove_prefix(1);
    if (zdejmij(t, sep.separator_dziesietny)) {
        std::size_t n = 0;
        while (n < t.size() && cyfra(t[n]))
            ++n;
        // One digit before the separator and up to six after make seven significant digits; 1,5E7
        // passes, while 1,50E7 and 1,E7 do not.
        if (n == 0 || n > 6 || t[n - 1] == '0')
            return false;
        t.remove_prefix(n);
    }
    if (!zdejmij(t, "E") || t.empty() || t[0] == '0')
        return false;
    int wykladnik = 0;
    for (const char c : t) {
        // Testing the value before the next digit is added keeps it at 10009 or less, so a long
        // run of digits cannot overflow the int.
        if (!cyfra(c) || wykladnik > 1000)
            return false;
        wykladnik = wykladnik * 10 + (c - '0');
    }
    // Below 10^7 the fixed form applies, and the largest finite float is about 3.4E38.
    return wykladnik >= 7 && wykladnik <= 38;
}

bool postac_stala(std::string_view t, const TSeparatory& sep, bool ujemna) {
    std::string calkowita;
    for (bool pierwsza = true;; pierwsza = false) {
        std::size_t n = 0;
        while (n < t.size() && cyfra(t[n]))
            ++n;
        // without a thousands separator the integer part is one run of up to seven digits
        const std::size_t najwiecej = sep.separator_tysiecy.empty() ? 7 : 3;
        // The first group may be shorter, later ones need exactly three digits: 1 234 567,00 gives
        // groups of 1, 3 and 3 and collects 1234567.
        if (n == 0 || n > najwiecej || (!pierwsza && n != 3))
            return false;
        calkowita.append(t.substr(0, n));
        t.remove_prefix(n);
        if (sep.separator_tysiecy.empty() || !zdejmij(t, sep.separator_tysiecy))
            break;
    }
    if (calkowita.size() > 1 && calkowita[0] == '0')
        return false;
    if (calkowita.size() > 7 || !zdejmij(t, sep.separator_dziesietny) || t.size() != 2 ||
        !cyfra(t[0]) || !cyfra(t[1]))
        return false;
    // Seven significant digits at most: from 100 000 the second decimal is 0, from 1 000 000
    // both are.
    if (calkowita.size() >= 6 && t[1] != '0')
        return false;
    if (calkowita.size() == 7 && t[0] != '0')
        return false;
    // The sign was removed by the caller, so it is passed in to reject a negative zero; -0,01
    // still passes.
    if (ujemna && calkowita == "0" && t == "00")
        return false;
    return true;
}

} // namespace

bool tekst_liczby(std::string_view tekst, const TSeparatory& sep) {
    std::string_view t = tekst;
    const bool ujemna = zdejmij(t, "-");
    return postac_stala(t, sep, ujemna) || postac_ogolna(t, sep);
}

bool dozwolony_wynik(std::string_view tekst, const TSeparatory& sep) {
    for (const auto o : TEKSTY_STALE)
        if (tekst == o)
            return true;
    return tekst_liczby(tekst, sep);
}

bool dozwolony_komunikat(std::string_view komunikat, const std::string* wejscia, std::size_t ile) {
    if (komunikat == "Floating point overflow" || komunikat == "Invalid floating point operation")
        return true;
    // The quote must equal one input byte for byte, blanks included.
    for (std::size_t i = 0; i < ile; ++i)
        if (komunikat == "'" + wejscia[i] + "' is not a valid floating point value")
            return true;
    return false;
}

TSeparatory separatory_z_bajtu(unsigned char bajt) {
    // Only the low two bits count, so fuzz_csv shifts its byte right by two first: byte 6 picks
    // CSV separator 2 and, as 6 >> 2 = 1, the setting with a point and a comma.
    switch (bajt % 4) {
    case 0:
        return {",", " "};
    case 1:
        return {".", ","};
    case 2:
        return {",", "\xE2\x80\xAF"}; // U+202F, the Polish grouping
    default:
        return {".", ""};
    }
}

void naruszenie(const char* co, std::string_view tekst) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "invariant broken: %s: \"%.*s\"\n", co, static_cast<int>(tekst.size()),
                 tekst.data());
    std::abort();
}

} // namespace zorvan::weryfikacja
