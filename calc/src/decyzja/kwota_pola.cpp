#include "kwota_pola.h"

#include "zorvan/obliczenia.h"

#include <algorithm>

namespace zorvan::detail {

namespace {

// Below 10 000 000 an amount has at most seven digits before the separator; fifteen leave room
// and keep the value far inside 64 bits.
constexpr std::size_t NAJWIECEJ_CYFR = 15;

bool same_cyfry(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The whole złote: digits alone when the run has no thousands separator, otherwise a first group
// of one to three digits and further groups of exactly three, the separator between them.
bool odczytaj_zlote(std::string_view t, std::string_view tysiace, std::int64_t& zlote) {
    std::string cyfry;
    if (tysiace.empty()) {
        if (!same_cyfry(t))
            return false;
        cyfry = t;
    } else {
        bool pierwsza = true;
        while (true) {
            const std::size_t koniec = t.find(tysiace);
            const std::string_view grupa = t.substr(0, koniec);
            if (!same_cyfry(grupa) || grupa.size() > 3 || (!pierwsza && grupa.size() != 3))
                return false;
            cyfry += grupa;
            if (koniec == std::string_view::npos)
                break;
            t.remove_prefix(koniec + tysiace.size());
            pierwsza = false;
        }
    }
    if (cyfry.size() > NAJWIECEJ_CYFR)
        return false;
    zlote = 0;
    for (char c : cyfry)
        zlote = zlote * 10 + (c - '0');
    return true;
}

} // namespace

TKwotaPola odczytaj_kwote_pola(std::string_view tekst, const TSeparatory& sep) {
    if (tekst == TEKST_BRAK)
        return {TRodzajKwoty::brak, 0};
    const TKwotaPola poza{TRodzajKwoty::poza_zakresem, 0};

    std::string_view t = tekst;
    const bool ujemna = t.starts_with('-');
    if (ujemna)
        t.remove_prefix(1);

    const std::string_view dziesietny = sep.separator_dziesietny;
    if (dziesietny.empty() || t.size() < dziesietny.size() + 3)
        return poza;
    const std::string_view grosze = t.substr(t.size() - 2);
    t.remove_suffix(2);
    if (!same_cyfry(grosze) || !t.ends_with(dziesietny))
        return poza;
    t.remove_suffix(dziesietny.size());

    std::int64_t zlote = 0;
    if (!odczytaj_zlote(t, sep.separator_tysiecy, zlote))
        return poza;
    const std::int64_t wartosc = zlote * 100 + (grosze[0] - '0') * 10 + (grosze[1] - '0');
    return {TRodzajKwoty::kwota, ujemna ? -wartosc : wartosc};
}

} // namespace zorvan::detail
