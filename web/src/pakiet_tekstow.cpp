#include "pakiet_tekstow.h"

namespace zorvan::web {

namespace {

bool czytaj_slowo(const std::uint8_t*& p, const std::uint8_t* koniec, std::uint32_t& slowo) {
    if (koniec - p < 4)
        return false;
    slowo = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    p += 4;
    return true;
}

void dopisz_slowo(std::string& wyjscie, std::size_t wartosc) {
    for (int bajt = 0; bajt < 4; ++bajt)
        wyjscie.push_back(static_cast<char>((wartosc >> (8 * bajt)) & 0xFF));
}

} // namespace

std::optional<std::vector<std::string_view>> odczytaj_pakiet_skryptu(const std::uint8_t* dane,
                                                                     std::size_t rozmiar) {
    const std::uint8_t* p = dane;
    const std::uint8_t* const koniec = dane + rozmiar;
    std::uint32_t liczba = 0;
    if (!czytaj_slowo(p, koniec, liczba))
        return std::nullopt;
    std::vector<std::string_view> teksty;
    for (std::uint32_t i = 0; i < liczba; ++i) {
        std::uint32_t dlugosc = 0;
        if (!czytaj_slowo(p, koniec, dlugosc) || static_cast<std::size_t>(koniec - p) < dlugosc)
            return std::nullopt;
        teksty.emplace_back(reinterpret_cast<const char*>(p), dlugosc);
        p += dlugosc;
    }
    if (p != koniec)
        return std::nullopt;
    return teksty;
}

std::size_t dlugosc_utf16(std::string_view utf8) {
    // Each character starts with a byte that is not 10xxxxxx; one of four bytes (11110xxx)
    // lies beyond the basic plane and takes two UTF-16 units.
    std::size_t dlugosc = 0;
    for (char znak : utf8) {
        const auto bajt = static_cast<unsigned char>(znak);
        dlugosc += (bajt & 0xC0) != 0x80;
        dlugosc += bajt >= 0xF0;
    }
    return dlugosc;
}

std::string zapisz_pakiet_dla_skryptu(const std::vector<std::string_view>& teksty) {
    std::size_t bajty = 0;
    for (std::string_view t : teksty)
        bajty += t.size();
    std::string wyjscie;
    wyjscie.reserve(8 + 4 * teksty.size() + bajty);
    dopisz_slowo(wyjscie, teksty.size());
    for (std::string_view t : teksty)
        dopisz_slowo(wyjscie, dlugosc_utf16(t));
    dopisz_slowo(wyjscie, bajty);
    for (std::string_view t : teksty)
        wyjscie.append(t);
    return wyjscie;
}

} // namespace zorvan::web
