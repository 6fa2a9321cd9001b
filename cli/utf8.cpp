#include "utf8.h"

namespace zorvan::cli {

bool poprawny_utf8(std::string_view tekst) {
    const auto* p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto* const koniec = p + tekst.size();
    while (p < koniec) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        // The lead byte fixes the length and the allowed range of the second byte; the
        // narrowed ranges exclude overlong forms, surrogates and codes above U+10FFFF.
        int dalsze;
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
            return false;
        }
        if (koniec - p <= dalsze)
            return false;
        if (p[1] < od || p[1] > do_)
            return false;
        for (int i = 2; i <= dalsze; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        p += dalsze + 1;
    }
    return true;
}

} // namespace zorvan::cli
