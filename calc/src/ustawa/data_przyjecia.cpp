// Reading the date of joining the service. The digits are tested as ASCII bytes, not with the
// C library's classification, so that the user's locale cannot widen what a date may hold.
#include "zorvan/data_przyjecia.h"
#include "zorvan/bledy.h"
#include "zorvan/systemy.h"

#include <cstddef>
#include <stdexcept>

namespace zorvan {

namespace {

constexpr bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// The number of `ile` digits from position `od`, or nothing if one of them is not a digit.
std::optional<int> liczba(std::string_view t, std::size_t od, std::size_t ile) {
    int wartosc = 0;
    for (std::size_t i = od; i < od + ile; ++i) {
        if (!cyfra(t[i]))
            return std::nullopt;
        wartosc = wartosc * 10 + (t[i] - '0');
    }
    return wartosc;
}

constexpr bool rok_przestepny(int rok) {
    return rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0);
}

constexpr int dni_miesiaca(int rok, int miesiac) {
    constexpr int DNI[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return miesiac == 2 && rok_przestepny(rok) ? 29 : DNI[miesiac - 1];
}

// The three numbers of either form, before the calendar is asked; nothing for another form.
std::optional<TData> rozbierz(std::string_view t) {
    constexpr std::size_t DLUGOSC = 10; // "RRRR-MM-DD" and "DD.MM.RRRR" alike
    if (t.size() != DLUGOSC)
        return std::nullopt;
    std::optional<int> rok, miesiac, dzien;
    if (t[4] == '-' && t[7] == '-') {
        rok = liczba(t, 0, 4);
        miesiac = liczba(t, 5, 2);
        dzien = liczba(t, 8, 2);
    } else if (t[2] == '.' && t[5] == '.') {
        dzien = liczba(t, 0, 2);
        miesiac = liczba(t, 3, 2);
        rok = liczba(t, 6, 4);
    }
    if (!rok || !miesiac || !dzien)
        return std::nullopt;
    return TData{*rok, *miesiac, *dzien};
}

bool w_kalendarzu(const TData& d) {
    return d.rok >= PIERWSZY_ROK_DATY && d.rok <= OSTATNI_ROK_DATY && d.miesiac >= 1 &&
           d.miesiac <= 12 && d.dzien >= 1 && d.dzien <= dni_miesiaca(d.rok, d.miesiac);
}

} // namespace

std::optional<TData> odczytaj_date_przyjecia(std::string_view tekst) {
    const std::size_t od = tekst.find_first_not_of(' ');
    if (od == std::string_view::npos)
        return std::nullopt;
    const std::string_view bez_odstepow = tekst.substr(od, tekst.find_last_not_of(' ') + 1 - od);
    const std::optional<TData> data = rozbierz(bez_odstepow);
    if (!data || !w_kalendarzu(*data))
        throw EConvertError::dla_daty(tekst);
    return data;
}

std::string_view nazwa_przepisu(TPrzepisUstawy przepis) {
    return podpis_systemu(system_przepisu(przepis));
}

} // namespace zorvan
