#include "zorvan/csv/czytnik_csv.h"

#include <algorithm>
#include <cstring>

namespace zorvan::csv {

namespace {
constexpr std::size_t ROZMIAR_BUFORA = std::size_t{1} << 16;
constexpr std::string_view ZNACZNIK_KOLEJNOSCI_BAJTOW = "\xEF\xBB\xBF";
} // namespace

TCzytnikCsv::TCzytnikCsv(std::string separator, TCzytanie czytanie)
    : czytanie_(czytanie), separator_(std::move(separator)), bufor_(ROZMIAR_BUFORA) {
    for (const char c : {'"', '\r', '\n'}) {
        specjalne_w_cudzyslowie_[static_cast<unsigned char>(c)] = true;
        specjalne_poza_cudzyslowem_[static_cast<unsigned char>(c)] = true;
    }
    specjalne_poza_cudzyslowem_[static_cast<unsigned char>(separator_[0])] = true;
}

// Each source reads through a function of its own, so that a program that reads only from
// memory (the page) carries none of the C library's streams.
TCzytnikCsv::TCzytnikCsv(std::FILE* wejscie, std::string separator)
    : TCzytnikCsv(std::move(separator), &TCzytnikCsv::czytaj_strumien) {
    wejscie_ = wejscie;
}

// A text in memory goes through the same buffer as a stream, a block at a time: one way of
// reading, whichever the source.
TCzytnikCsv::TCzytnikCsv(std::string_view tekst, std::string separator)
    : TCzytnikCsv(std::move(separator), &TCzytnikCsv::czytaj_tekst) {
    tekst_ = tekst;
}

std::size_t TCzytnikCsv::czytaj_strumien(char* cel, std::size_t najwiecej) {
    const std::size_t n = std::fread(cel, 1, najwiecej, wejscie_);
    if (n == 0)
        blad_odczytu_ = blad_odczytu_ || std::ferror(wejscie_) != 0;
    return n;
}

std::size_t TCzytnikCsv::czytaj_tekst(char* cel, std::size_t najwiecej) {
    const std::size_t n = std::min(najwiecej, tekst_.size());
    if (n != 0)
        std::memcpy(cel, tekst_.data(), n);
    tekst_.remove_prefix(n);
    return n;
}

bool TCzytnikCsv::dobierz(std::size_t ile) {
    if (koniec_ - pozycja_ >= ile)
        return true;
    std::memmove(bufor_.data(), bufor_.data() + pozycja_, koniec_ - pozycja_);
    koniec_ -= pozycja_;
    pozycja_ = 0;
    while (koniec_ < ile) {
        const std::size_t n = (this->*czytanie_)(bufor_.data() + koniec_, bufor_.size() - koniec_);
        if (n == 0)
            return false;
        koniec_ += n;
    }
    return true;
}

bool TCzytnikCsv::przepisz_zwykle(std::string& pole, const std::array<bool, 256>& specjalne) {
    const char* const poczatek = bufor_.data() + pozycja_;
    const char* const koniec = bufor_.data() + koniec_;
    const char* p = poczatek;
    while (p != koniec && !specjalne[static_cast<unsigned char>(*p)])
        ++p;
    if (p == poczatek)
        return false;
    pole.append(poczatek, p);
    pozycja_ += static_cast<std::size_t>(p - poczatek);
    return true;
}

int TCzytnikCsv::podejrzyj() {
    if (pozycja_ == koniec_ && !dobierz(1))
        return KONIEC;
    return static_cast<unsigned char>(bufor_[pozycja_]);
}

bool TCzytnikCsv::separator_tutaj() {
    if (separator_.size() == 1)
        return true; // the caller has seen its only byte
    return dobierz(separator_.size()) &&
           std::memcmp(bufor_.data() + pozycja_, separator_.data(), separator_.size()) == 0;
}

bool TCzytnikCsv::koniec_linii(int bajt) {
    if (bajt != '\n' && bajt != '\r')
        return false;
    pomin();
    if (bajt == '\r' && podejrzyj() == '\n')
        pomin();
    ++linia_;
    return true;
}

bool TCzytnikCsv::nastepny(TWierszCsv& wiersz) {
    if (poczatek_) {
        poczatek_ = false;
        if (dobierz(ZNACZNIK_KOLEJNOSCI_BAJTOW.size()) &&
            std::string_view(bufor_.data() + pozycja_, ZNACZNIK_KOLEJNOSCI_BAJTOW.size()) ==
                ZNACZNIK_KOLEJNOSCI_BAJTOW)
            pozycja_ += ZNACZNIK_KOLEJNOSCI_BAJTOW.size();
    }
    for (;;) {
        const int bajt = podejrzyj();
        if (bajt == KONIEC)
            return false;
        if (!koniec_linii(bajt))
            break;
    }

    wiersz.linia = linia_;
    wiersz.liczba_pol = 0;
    wiersz.problem = {};
    const int pierwszy_bajt_separatora = static_cast<unsigned char>(separator_[0]);
    for (;;) {
        if (wiersz.liczba_pol == wiersz.pola.size())
            wiersz.pola.emplace_back();
        std::string& pole = wiersz.pola[wiersz.liczba_pol++];
        pole.clear();

        const bool w_cudzyslowie = podejrzyj() == '"';
        if (w_cudzyslowie) {
            pomin();
            for (;;) {
                if (przepisz_zwykle(pole, specjalne_w_cudzyslowie_))
                    continue;
                const int bajt = podejrzyj();
                if (bajt == KONIEC) {
                    wiersz.problem = "a quoted field is not closed at the end of the input";
                    return true;
                }
                pomin();
                if (bajt == '"') {
                    if (podejrzyj() != '"')
                        break; // the closing quote
                    pomin();
                } else if (bajt == '\r' || bajt == '\n') {
                    // A line break inside the quotes belongs to the text; it still ends a line.
                    pole += static_cast<char>(bajt);
                    if (bajt == '\r' && podejrzyj() == '\n') {
                        pomin();
                        pole += '\n';
                    }
                    ++linia_;
                    continue;
                }
                pole += static_cast<char>(bajt);
            }
        }

        // An unquoted field, or what follows a closing quote: up to a separator or a line end.
        for (;;) {
            // After a closing quote every byte is checked, so that the problem is noticed.
            if (!w_cudzyslowie && przepisz_zwykle(pole, specjalne_poza_cudzyslowem_))
                continue;
            const int bajt = podejrzyj();
            if (bajt == KONIEC)
                return true;
            if (koniec_linii(bajt))
                return true;
            if (bajt == pierwszy_bajt_separatora && separator_tutaj()) {
                pozycja_ += separator_.size();
                break;
            }
            if (wiersz.problem.empty()) {
                if (w_cudzyslowie)
                    wiersz.problem = "text after the closing quote of a field";
                else if (bajt == '"')
                    wiersz.problem = "a double quote inside an unquoted field";
            }
            pomin();
            pole += static_cast<char>(bajt);
        }
    }
}

} // namespace zorvan::csv
