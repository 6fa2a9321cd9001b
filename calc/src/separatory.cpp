/*
 * Finds the decimal and grouping separators of the user's locale. The environment supplies a
 * locale name, a separate locale object is queried for it, leaving the process's global locale
 * alone, and each symbol is converted to UTF-8 and accepted only if it is a single character.
 */
#include "zorvan/separatory.h"

#include "zorvan/utf8.h"

#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace zorvan {

namespace {

// Converts a setting from the locale's own character set to UTF-8; empty when it cannot.
std::string na_utf8(const char* tekst, const char* kodowanie) {
    std::string wejscie(tekst);
    bool ascii = true;
    for (unsigned char c : wejscie)
        ascii = ascii && c < 0x80;
    if (ascii || std::strcmp(kodowanie, "UTF-8") == 0)
        return wejscie;
    iconv_t cd = iconv_open("UTF-8", kodowanie);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // Room for four bytes, the longest UTF-8 form, per input byte. A lone 0xA0 from ISO-8859-2
    // becomes C2 A0, leaving two of four bytes to trim.
    std::string wyjscie(wejscie.size() * 4, '\0');
    char* we = wejscie.data();
    char* wy = wyjscie.data();
    std::size_t zostalo_we = wejscie.size();
    std::size_t zostalo_wy = wyjscie.size();
    const bool ok = iconv(cd, &we, &zostalo_we, &wy, &zostalo_wy) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok)
        return {};
    wyjscie.resize(wyjscie.size() - zostalo_wy);
    return wyjscie;
}

} // namespace

TSeparatory separatory_lokalizacji(const char* nazwa) {
    TSeparatory wynik{".", ","};
    locale_t lok = newlocale(LC_ALL_MASK, nazwa, static_cast<locale_t>(0));
    if (lok == static_cast<locale_t>(0))
        return wynik; // the settings cannot be read
    // The strings returned here belong to `lok`, so they must be used or copied before freelocale.
    const char* kodowanie = nl_langinfo_l(CODESET, lok);
    const std::string dziesietny = na_utf8(nl_langinfo_l(RADIXCHAR, lok), kodowanie);
    const char* tysiace_surowe = nl_langinfo_l(THOUSEP, lok);
    const std::string tysiace = na_utf8(tysiace_surowe, kodowanie);
    if (jeden_znak_utf8(dziesietny))
        wynik.separator_dziesietny = dziesietny;
    // Tests the raw text because na_utf8 also returns an empty string on failure, and that case
    // must keep the default ",".
    if (tysiace_surowe[0] == '\0')
        wynik.separator_tysiecy.clear(); // an empty grouping symbol: no grouping
    else if (jeden_znak_utf8(tysiace))
        wynik.separator_tysiecy = tysiace;
    freelocale(lok);
    return wynik;
}

TSeparatory odczytaj_separatory() {
    // The C library's precedence for the numeric category.
    for (const char* zmienna : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* wartosc = std::getenv(zmienna);
        // The first non-empty variable decides, even if its locale then fails to load.
        if (wartosc != nullptr && wartosc[0] != '\0')
            return separatory_lokalizacji(wartosc);
    }
    return separatory_lokalizacji("C");
}

} // namespace zorvan
