// The user's number format where Windows keeps it: the regional settings, read as the decimal
// symbol (LOCALE_SDECIMAL) and the digit grouping symbol (LOCALE_STHOUSAND) of a locale.
#include "zorvan/separatory.h"

#include "zorvan/utf8.h"

#include <windows.h>

namespace zorvan {

namespace {

// One setting of the locale in UTF-8; nothing when Windows cannot give it or it is not text.
std::optional<std::string> ustawienie(const wchar_t* lokalizacja, LCTYPE rodzaj) {
    // Windows allows these settings 3 characters and the null; a longer one fails here and
    // falls back like any setting of more than one character.
    wchar_t bufor[16];
    const int dlugosc = GetLocaleInfoEx(lokalizacja, rodzaj, bufor, 16);
    if (dlugosc <= 0)
        return std::nullopt;
    // The length counts the terminating null.
    return utf16_na_utf8(std::u16string(bufor, bufor + dlugosc - 1));
}

TSeparatory separatory(const wchar_t* lokalizacja) {
    return separatory_z_ustawien(ustawienie(lokalizacja, LOCALE_SDECIMAL),
                                 ustawienie(lokalizacja, LOCALE_STHOUSAND));
}

} // namespace

TSeparatory separatory_lokalizacji(const char* nazwa) {
    const std::optional<std::u16string> nazwa16 = utf8_na_utf16(nazwa);
    if (!nazwa16)
        return separatory_z_ustawien(std::nullopt, std::nullopt);
    const std::wstring szeroka(nazwa16->begin(), nazwa16->end());
    return separatory(szeroka.c_str());
}

TSeparatory odczytaj_separatory() {
    return separatory(LOCALE_NAME_USER_DEFAULT);
}

} // namespace zorvan
