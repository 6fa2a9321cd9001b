/*
 * Makes up for what Windows does differently: text mode on the standard streams, names and
 * arguments in UTF-16, and lines ended in CR LF.
 */
#include "system.h"

#include "zorvan/utf8.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace zorvan::cli {

void przygotuj_strumienie() {
    for (std::FILE* strumien : {stdin, stdout, stderr})
        _setmode(_fileno(strumien), _O_BINARY);
}

std::FILE* otworz_do_odczytu(const std::string& nazwa) {
    const std::optional<std::u16string> nazwa16 = utf8_na_utf16(nazwa);
    if (!nazwa16) {
        // No system call has failed here, so errno is set by hand for the caller's message.
        errno = EINVAL;
        return nullptr;
    }
    // wchar_t has 16 bits on Windows, so the units carry over one to one.
    const std::wstring szeroka(nazwa16->begin(), nazwa16->end());
    return _wfopen(szeroka.c_str(), L"rb");
}

std::string wiersze_systemu(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16);
    for (const char c : tekst) {
        // Expects bare "\n" in the text: a CR already there would be doubled.
        if (c == '\n')
            wynik += '\r';
        wynik += c;
    }
    return wynik;
}

std::optional<std::vector<std::string>> argumenty_utf8(int argc, wchar_t** argv) {
    std::vector<std::string> wynik;
    for (int i = 1; i < argc; ++i) {
        std::u16string argument;
        for (const wchar_t* z = argv[i]; *z != L'\0'; ++z)
            argument += static_cast<char16_t>(*z);
        // One argument that cannot be converted gives up the whole list.
        std::optional<std::string> utf8 = utf16_na_utf8(argument);
        if (!utf8)
            return std::nullopt;
        wynik.push_back(std::move(*utf8));
    }
    return wynik;
}

} // namespace zorvan::cli
