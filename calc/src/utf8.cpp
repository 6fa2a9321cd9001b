#include "zorvan/utf8.h"

namespace zorvan {

namespace {

// The length of the well-formed character at `p`, or 0 when the bytes from `p` on do not start
// with one. The lead byte fixes the length and the allowed range of the second byte; the
// narrowed ranges exclude overlong forms, surrogates and codes above U+10FFFF.
std::size_t dlugosc_znaku(const unsigned char* p, const unsigned char* koniec) {
    const unsigned char b = *p;
    if (b < 0x80)
        return 1;
    std::size_t dalsze;
    unsigned char od = 0x80, do_ = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        dalsze = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        dalsze = 2;
        if (b == 0xE0)
            od = 0xA0;
        else if (b == 0xED)
            do_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        dalsze = 3;
        if (b == 0xF0)
            od = 0x90;
        else if (b == 0xF4)
            do_ = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(koniec - p) <= dalsze)
        return 0;
    if (p[1] < od || p[1] > do_)
        return 0;
    for (std::size_t i = 2; i <= dalsze; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return dalsze + 1;
}

const unsigned char* bajty(std::string_view tekst) {
    return reinterpret_cast<const unsigned char*>(tekst.data());
}

} // namespace

bool poprawny_utf8(std::string_view tekst) {
    const unsigned char* p = bajty(tekst);
    const unsigned char* const koniec = p + tekst.size();
    while (p < koniec) {
        const std::size_t n = dlugosc_znaku(p, koniec);
        if (n == 0)
            return false;
        p += n;
    }
    return true;
}

bool jeden_znak_utf8(std::string_view tekst) {
    return !tekst.empty() &&
           dlugosc_znaku(bajty(tekst), bajty(tekst) + tekst.size()) == tekst.size();
}

std::optional<std::string> utf16_na_utf8(std::u16string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        char32_t kod = tekst[i];
        if (kod >= 0xDC00 && kod <= 0xDFFF)
            return std::nullopt; // a low surrogate with no high one before it
        if (kod >= 0xD800 && kod <= 0xDBFF) {
            if (i + 1 == tekst.size() || tekst[i + 1] < 0xDC00 || tekst[i + 1] > 0xDFFF)
                return std::nullopt; // a high surrogate with no low one after it
            kod = 0x10000 + ((kod - 0xD800) << 10) + (tekst[++i] - 0xDC00);
        }
        if (kod < 0x80) {
            wynik += static_cast<char>(kod);
        } else if (kod < 0x800) {
            wynik += static_cast<char>(0xC0 | (kod >> 6));
            wynik += static_cast<char>(0x80 | (kod & 0x3F));
        } else if (kod < 0x10000) {
            wynik += static_cast<char>(0xE0 | (kod >> 12));
            wynik += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
            wynik += static_cast<char>(0x80 | (kod & 0x3F));
        } else {
            wynik += static_cast<char>(0xF0 | (kod >> 18));
            wynik += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
            wynik += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
            wynik += static_cast<char>(0x80 | (kod & 0x3F));
        }
    }
    return wynik;
}

std::optional<std::u16string> utf8_na_utf16(std::string_view tekst) {
    std::u16string wynik;
    wynik.reserve(tekst.size());
    const unsigned char* p = bajty(tekst);
    const unsigned char* const koniec = p + tekst.size();
    while (p < koniec) {
        const std::size_t n = dlugosc_znaku(p, koniec);
        if (n == 0)
            return std::nullopt;
        // The lead byte keeps 7, 5, 4 or 3 bits of the code, each continuation byte 6.
        char32_t kod = n == 1 ? p[0] : p[0] & (0x7F >> n);
        for (std::size_t i = 1; i < n; ++i)
            kod = (kod << 6) | (p[i] & 0x3F);
        if (kod < 0x10000) {
            wynik += static_cast<char16_t>(kod);
        } else {
            wynik += static_cast<char16_t>(0xD800 + ((kod - 0x10000) >> 10));
            wynik += static_cast<char16_t>(0xDC00 + ((kod - 0x10000) & 0x3FF));
        }
        p += n;
    }
    return wynik;
}

} // namespace zorvan
