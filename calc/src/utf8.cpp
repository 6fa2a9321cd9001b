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

} // namespace zorvan
