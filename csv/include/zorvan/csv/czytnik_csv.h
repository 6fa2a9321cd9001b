// Reading CSV (RFC 4180) row by row from a stream or from a text in memory: quoted fields, doubled
// quotes, CRLF or LF line ends, a byte order mark before the first row skipped, blanks kept as
// they are.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::csv {

struct TWierszCsv {
    // The fields of the row; only the first `liczba_pol` are this row's (the rest are kept to
    // reuse their memory).
    std::vector<std::string> pola;
    std::size_t liczba_pol = 0;
    // The physical line on which the row starts, counted from 1; a quoted field that holds
    // line breaks makes a row span several lines.
    std::size_t linia = 0;
    // A breach of the quoting rules in this row, or empty.
    std::string_view problem;
};

class TCzytnikCsv {
public:
    // Reads from `wejscie`, which the caller keeps open. `separator` is one character, possibly
    // several bytes, and neither a double quote, CR nor LF.
    TCzytnikCsv(std::FILE* wejscie, std::string separator);
    // Reads `tekst`, which the caller keeps while reading; the same separator rules.
    TCzytnikCsv(std::string_view tekst, std::string separator);

    // The next row, or false at the end of the input (or at a read error, see blad_odczytu).
    // Empty lines hold no row and are skipped, though they count as lines.
    bool nastepny(TWierszCsv& wiersz);

    // Whether reading stopped because the stream failed.
    bool blad_odczytu() const { return blad_odczytu_; }

private:
    static constexpr int KONIEC = -1;

    // Up to `najwiecej` more bytes of the input into `cel`; 0 at its end or when the stream fails.
    using TCzytanie = std::size_t (TCzytnikCsv::*)(char* cel, std::size_t najwiecej);
    std::size_t czytaj_strumien(char* cel, std::size_t najwiecej);
    std::size_t czytaj_tekst(char* cel, std::size_t najwiecej);
    TCzytnikCsv(std::string separator, TCzytanie czytanie);
    int podejrzyj(); // the next byte, or KONIEC
    void pomin() { ++pozycja_; }
    bool separator_tutaj();        // whether the separator starts at the current byte, whose value
                                   // the caller has found equal to the separator's first byte
    bool dobierz(std::size_t ile); // at least `ile` bytes in the buffer, if the input has them
    bool koniec_linii(int bajt);   // takes a line end starting with `bajt` and counts it
    // Appends the run of bytes at hand in the buffer up to the next one marked in `specjalne`;
    // false when there is none (the next byte is special, or the buffer is used up).
    bool przepisz_zwykle(std::string& pole, const std::array<bool, 256>& specjalne);

    TCzytanie czytanie_;
    std::FILE* wejscie_ = nullptr; // the stream, if the source is one
    std::string_view tekst_;       // what is left of the text in memory, if the source is one
    std::string separator_;
    std::array<bool, 256> specjalne_w_cudzyslowie_{};    // '"', CR, LF
    std::array<bool, 256> specjalne_poza_cudzyslowem_{}; // those and the separator's first byte
    std::vector<char> bufor_;
    std::size_t pozycja_ = 0;
    std::size_t koniec_ = 0;
    std::size_t linia_ = 1;
    bool poczatek_ = true;
    bool blad_odczytu_ = false;
};

} // namespace zorvan::csv
