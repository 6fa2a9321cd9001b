#include "pisarz_csv.h"

namespace zorvan::cli {

namespace {
constexpr std::size_t PROG_OPROZNIANIA = std::size_t{1} << 16;

bool blank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

TPisarzCsv::TPisarzCsv(std::FILE* wyjscie, std::string separator)
    : wyjscie_(wyjscie), separator_(std::move(separator)) {
    for (const char c : {'"', '\r', '\n', separator_[0]})
        szczegolny_[static_cast<unsigned char>(c)] = true;
    bufor_.reserve(PROG_OPROZNIANIA + 4096);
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
        if (tekst[i] != separator_[0] || tekst.substr(i).starts_with(separator_))
            return true;
    }
    return false;
}

void TPisarzCsv::pole(std::string_view tekst) {
    if (!pierwsze_pole_)
        bufor_ += separator_;
    pierwsze_pole_ = false;
    if (!wymaga_cudzyslowu(tekst)) {
        bufor_ += tekst;
        return;
    }
    bufor_ += '"';
    for (const char c : tekst) {
        if (c == '"')
            bufor_ += '"';
        bufor_ += c;
    }
    bufor_ += '"';
}

void TPisarzCsv::koniec_wiersza() {
    bufor_ += "\r\n";
    pierwsze_pole_ = true;
    if (bufor_.size() >= PROG_OPROZNIANIA)
        oproznij();
}

bool TPisarzCsv::oproznij() {
    if (!bufor_.empty() && std::fwrite(bufor_.data(), 1, bufor_.size(), wyjscie_) != bufor_.size())
        blad_zapisu_ = true;
    bufor_.clear();
    if (std::fflush(wyjscie_) != 0)
        blad_zapisu_ = true;
    return !blad_zapisu_;
}

} // namespace zorvan::cli
