// A batch row's law texts: written one after another into a block, numbers and thresholds kept
// by their bits from row to row.
#include "teksty_wiersza.h"

#include "../float_to_str.h"
#include "zorvan/wnetrze/prog_wyboru.h"

namespace zorvan {

bool TTekstyUstawyWiersza::lacz_separatorem(std::string_view separator) {
    const bool miesci_sie = separator.size() <= NAJDLUZSZY_SEPARATOR;
    dlugosc_separatora_ = miesci_sie ? separator.size() : 0;
    std::memcpy(separator_, separator.data(), dlugosc_separatora_);
    return miesci_sie;
}

char* TTekstyUstawyWiersza::nowy_wiersz(const TSeparatory& sep, bool z_decyzja) {
    // A text kept with other separators is another text: none is kept across them.
    if (!(sep == sep_)) {
        sep_ = sep;
        for (TZapamietana& z : pamiec_)
            z.dlugosc = 0;
        for (TZapamietanyProg& z : progi_)
            z.dlugosc = 0;
    }
    // The decision's texts stay empty from row to row while none is asked for.
    if (z_decyzja_ && !z_decyzja)
        std::fill(decyzja.begin(), decyzja.end(), std::string_view{});
    z_decyzja_ = z_decyzja;
    koniec_ = blok_;
    return blok_;
}

void TTekstyUstawyWiersza::wyczysc(std::string_view pierwszy) {
    // One copy of a whole array rather than a loop over its 115 views.
    static constexpr std::array<std::string_view, LICZBA_TEKSTOW> PUSTE{};
    teksty_ = PUSTE;
    char* p = blok_;
    wpisz(p, 0, pierwszy);
    const std::size_t ile = LICZBA_POL_USTAWY + (z_decyzja_ ? LICZBA_POL_DECYZJI_SYSTEMU : 0);
    if (dlugosc_separatora_ == 1) {
        // The rest: separators alone, their views empty already.
        std::memset(p, separator_[0], ile - 1);
        p += ile - 1;
    } else {
        for (std::size_t i = 1; i < ile; ++i)
            wpisz_pusty(p, i);
    }
    koniec_ = p;
}

char* TTekstyUstawyWiersza::wpisz_nowa_liczbe(char* p, std::size_t i, float wartosc,
                                              TZapamietana& z) {
    static_assert(MIEJSCE_TEKSTU == DLUGOSC_BUFORA_LICZBY);
    char* const poczatek = poczatek_tekstu(p);
    const std::size_t n = formatuj_liczbe_pola(wartosc, sep_, poczatek);
    teksty_[i] = std::string_view(poczatek, n);
    if (n <= sizeof z.znaki) {
        z.bity = detail::przepisz_bity<std::uint32_t>(wartosc);
        z.dlugosc = static_cast<std::uint8_t>(n);
        std::memcpy(z.znaki, poczatek, sizeof z.znaki); // the block holds a text's room past it
    }
    return poczatek + n;
}

char* TTekstyUstawyWiersza::wpisz_nowy_prog(char* p, std::size_t i, float wysluga_wlasna,
                                            float wysluga_18e, TZapamietanyProg& z) {
    wpisz_prog_wyboru(prog_, wysluga_wlasna, wysluga_18e, sep_);
    wpisz(p, i, prog_);
    if (prog_.size() <= sizeof z.znaki) {
        z.bity = bity_progu(wysluga_wlasna, wysluga_18e);
        z.dlugosc = static_cast<std::uint8_t>(prog_.size());
        std::memcpy(z.znaki, teksty_[i].data(), sizeof z.znaki);
    }
    return p;
}

} // namespace zorvan
