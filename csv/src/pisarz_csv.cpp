#include "zorvan/csv/pisarz_csv.h"

#include "zorvan/kopiuj_krotki.h"

#include <cstring>

namespace zorvan::csv {

namespace {
constexpr std::size_t PROG_OPROZNIANIA = std::size_t{1} << 16;

bool blank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

TPisarzCsv::TPisarzCsv(std::string separator, TZapis zapis)
    : zapis_(zapis), separator_(std::move(separator)), bufor_(PROG_OPROZNIANIA + 4096) {
    for (const char c : {'"', '\r', '\n', separator_[0]})
        szczegolny_[static_cast<unsigned char>(c)] = true;
}

// Each destination writes through a function of its own, so that a program that writes only to
// memory (the page) carries none of the C library's streams.
TPisarzCsv::TPisarzCsv(std::FILE* wyjscie, std::string separator)
    : TPisarzCsv(std::move(separator), &TPisarzCsv::zapisz_do_strumienia) {
    wyjscie_ = wyjscie;
}

TPisarzCsv::TPisarzCsv(std::string& tekst, std::string separator)
    : TPisarzCsv(std::move(separator), &TPisarzCsv::dopisz_do_tekstu) {
    tekst_ = &tekst;
}

bool TPisarzCsv::wymaga_cudzyslowu(std::string_view tekst) const {
    if (tekst.empty())
        return false;
    if (blank(tekst.front()) || blank(tekst.back()))
        return true;
    // One pass over the bytes: most texts are short numbers that need no quotes.
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (!szczegolny_[static_cast<unsigned char>(tekst[i])])
            continue;
        if (separator_.size() == 1 || tekst[i] != separator_[0] ||
            tekst.substr(i).starts_with(separator_))
            return true;
    }
    return false;
}

void TPisarzCsv::pole(std::string_view tekst) {
    // At most: the separator, two quotes and every byte doubled.
    char* p = miejsce(separator_.size() + 2 + 2 * tekst.size());
    if (!pierwsze_pole_) {
        for (const char c : separator_)
            *p++ = c;
    }
    pierwsze_pole_ = false;
    // Most texts are short numbers that need no quotes: a scan that only reads, then one copy.
    const bool* const szczegolny = szczegolny_.data();
    bool moze_wymagac = !tekst.empty() && (blank(tekst.front()) || blank(tekst.back()));
    for (const char c : tekst)
        moze_wymagac |= szczegolny[static_cast<unsigned char>(c)];
    if (!moze_wymagac || !wymaga_cudzyslowu(tekst)) {
        kopiuj_krotki(p, tekst);
        p += tekst.size();
    } else {
        *p++ = '"';
        for (const char c : tekst) {
            if (c == '"')
                *p++ = '"';
            *p++ = c;
        }
        *p++ = '"';
    }
    uzyte_ = static_cast<std::size_t>(p - bufor_.data());
}

bool TPisarzCsv::moze_wymagac_cudzyslowu(std::string_view bajty) const {
    for (const char c : bajty)
        if (szczegolny_[static_cast<unsigned char>(c)])
            return true;
    return false;
}

void TPisarzCsv::pola_bez_cudzyslowu(std::span<const std::string_view> teksty) {
    // The separator and whether a field came before in locals: the bytes written through `p` may
    // alias the members, which would then be read again and stored at every field.
    const std::string_view separator = separator_;
    std::size_t najwiecej = 0;
    for (const std::string_view t : teksty)
        najwiecej += separator.size() + t.size();
    char* p = miejsce(najwiecej);
    bool pierwsze = pierwsze_pole_;
    for (const std::string_view t : teksty) {
        if (!pierwsze)
            for (const char c : separator)
                *p++ = c;
        pierwsze = false;
        kopiuj_krotki(p, t);
        p += t.size();
    }
    pierwsze_pole_ = pierwsze;
    uzyte_ = static_cast<std::size_t>(p - bufor_.data());
}

void TPisarzCsv::pola_zlaczone(std::string_view bajty) {
    if (bajty.empty())
        return;
    // The first field of a row has no separator before it.
    if (pierwsze_pole_)
        bajty.remove_prefix(separator_.size());
    pierwsze_pole_ = false;
    std::memcpy(miejsce(bajty.size()), bajty.data(), bajty.size());
    uzyte_ += bajty.size();
}

void TPisarzCsv::koniec_wiersza() {
    char* p = miejsce(2);
    p[0] = '\r';
    p[1] = '\n';
    uzyte_ += 2;
    pierwsze_pole_ = true;
    if (uzyte_ >= PROG_OPROZNIANIA)
        oproznij();
}

bool TPisarzCsv::oproznij() {
    return (this->*zapis_)();
}

bool TPisarzCsv::dopisz_do_tekstu() {
    tekst_->append(bufor_.data(), uzyte_);
    uzyte_ = 0;
    return true;
}

bool TPisarzCsv::zapisz_do_strumienia() {
    if (uzyte_ != 0 && std::fwrite(bufor_.data(), 1, uzyte_, wyjscie_) != uzyte_)
        blad_zapisu_ = true;
    uzyte_ = 0;
    if (std::fflush(wyjscie_) != 0)
        blad_zapisu_ = true;
    return !blad_zapisu_;
}

} // namespace zorvan::csv
