// The user's number format where the C library keeps it: the locales of POSIX systems (and of
// Emscripten's C library, which knows only "C").
#include "zorvan/separatory.h"

#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace zorvan {

namespace {

// Converts a setting from the locale's own character set to UTF-8; nothing when it cannot.
std::optional<std::string> na_utf8(const char* tekst, const char* kodowanie) {
    std::string wejscie(tekst);
    bool ascii = true;
    for (unsigned char c : wejscie)
        ascii = ascii && c < 0x80;
    if (ascii || std::strcmp(kodowanie, "UTF-8") == 0)
        return wejscie;
    iconv_t cd = iconv_open("UTF-8", kodowanie);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string wyjscie(wejscie.size() * 4, '\0');
    char* we = wejscie.data();
    char* wy = wyjscie.data();
    std::size_t zostalo_we = wejscie.size();
    std::size_t zostalo_wy = wyjscie.size();
    const bool ok = iconv(cd, &we, &zostalo_we, &wy, &zostalo_wy) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    wyjscie.resize(wyjscie.size() - zostalo_wy);
    return wyjscie;
}

} // namespace

TSeparatory separatory_lokalizacji(const char* nazwa) {
    locale_t lok = newlocale(LC_ALL_MASK, nazwa, static_cast<locale_t>(0));
    if (lok == static_cast<locale_t>(0))
        return separatory_z_ustawien(std::nullopt, std::nullopt); // the settings cannot be read
    const char* kodowanie = nl_langinfo_l(CODESET, lok);
    const TSeparatory wynik =
        separatory_z_ustawien(na_utf8(nl_langinfo_l(RADIXCHAR, lok), kodowanie),
                              na_utf8(nl_langinfo_l(THOUSEP, lok), kodowanie));
    freelocale(lok);
    return wynik;
}

TSeparatory odczytaj_separatory() {
    // The C library's precedence for the numeric category.
    for (const char* zmienna : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* wartosc = std::getenv(zmienna);
        if (wartosc != nullptr && wartosc[0] != '\0')
            return separatory_lokalizacji(wartosc);
    }
    return separatory_lokalizacji("C");
}

} // namespace zorvan
