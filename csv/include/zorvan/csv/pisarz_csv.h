// Writing CSV (RFC 4180) through a buffer, to a stream or to a text in memory: rows end in CRLF,
// and a field is quoted, with its quotes doubled, when it holds the separator, a double quote, CR
// or LF, or begins or ends with a blank or a tab (so that no reader trims it).
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::csv {

class TPisarzCsv {
public:
    // Writes to `wyjscie`, which the caller keeps open; `separator` is one character.
    TPisarzCsv(std::FILE* wyjscie, std::string separator);
    // Appends to `tekst`, which the caller keeps; what it holds grows at each oproznij.
    TPisarzCsv(std::string& tekst, std::string separator);

    void pole(std::string_view tekst);
    void koniec_wiersza();

    // Whether a text made of the bytes `bajty` alone may call for quotes: whether the separator, a
    // double quote, CR or LF is among them.
    bool moze_wymagac_cudzyslowu(std::string_view bajty) const;
    // Fields that need no quotes, one after another, copied as they are: each made of bytes that
    // moze_wymagac_cudzyslowu says need none, and neither beginning nor ending with a blank or a
    // tab. For a batch's columns whose texts are known to be such (digits, fixed words).
    void pola_bez_cudzyslowu(std::span<const std::string_view> teksty);
    // Such fields joined already, each with the separator before it, as they follow another
    // field: the bytes as they are (without the first separator when they begin the row).
    void pola_zlaczone(std::string_view bajty);
    const std::string& separator() const { return separator_; }

    // Writes out what the buffer holds (or appends it to the text); false when the stream failed
    // now or before.
    bool oproznij();

private:
    using TZapis = bool (TPisarzCsv::*)(); // writes out the buffer; false when that failed
    TPisarzCsv(std::string separator, TZapis zapis);
    bool zapisz_do_strumienia();
    bool dopisz_do_tekstu();
    bool wymaga_cudzyslowu(std::string_view tekst) const;
    // Room for `najwiecej` more bytes at the end of the buffer.
    char* miejsce(std::size_t najwiecej) {
        if (bufor_.size() - uzyte_ < najwiecej)
            bufor_.resize(uzyte_ + najwiecej);
        return bufor_.data() + uzyte_;
    }

    TZapis zapis_;
    std::FILE* wyjscie_ = nullptr; // the stream, if the destination is one
    std::string* tekst_ = nullptr; // the text in memory, if the destination is one
    std::string separator_;
    std::vector<char> bufor_;
    std::size_t uzyte_ = 0;              // bytes of bufor_ waiting to be written
    std::array<bool, 256> szczegolny_{}; // bytes that may call for quotes
    bool pierwsze_pole_ = true;
    bool blad_zapisu_ = false;
};

} // namespace zorvan::csv
