// The decision's named texts for a batch, which writes them for every row: straight from a run's
// fields, without the answer in words and the chart, into a buffer kept from row to row.
#pragma once

#include "zorvan/decyzja.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zorvan {

// The named texts of one run as views into a buffer of their own: kept from row to row, it
// allocates nothing. Not copied: the views point into it.
class TTekstyDecyzjiWiersza {
public:
    // Room for the longest text: 19 digits, six thousands separators of up to 4 bytes, the
    // decimal separator, a sign.
    static constexpr std::size_t MIEJSCE_TEKSTU = 64;

    TTekstyDecyzjiWiersza() = default;
    TTekstyDecyzjiWiersza(const TTekstyDecyzjiWiersza&) = delete;
    TTekstyDecyzjiWiersza& operator=(const TTekstyDecyzjiWiersza&) = delete;

    // The text of nazwy_pol_decyzji()[i].
    std::string_view operator[](std::size_t i) const { return teksty_[i]; }
    const std::array<std::string_view, LICZBA_POL_DECYZJI>& teksty() const { return teksty_; }

    // For the writing: text i, given or written into the buffer's slot i.
    void ustaw(std::size_t i, std::string_view tekst) { teksty_[i] = tekst; }
    char* miejsce(std::size_t i) { return bufor_.data() + i * MIEJSCE_TEKSTU; }

private:
    std::array<std::string_view, LICZBA_POL_DECYZJI> teksty_{};
    std::array<char, LICZBA_POL_DECYZJI * MIEJSCE_TEKSTU> bufor_;
};

// Every byte the named texts may hold with the separators `sep`: digits, the minus sign, the
// letters and the blank of the fixed words, the separators' bytes. No text begins or ends with a
// blank. A batch writes them unquoted when none of these calls for quotes in its CSV.
std::string znaki_tekstow_decyzji(const TSeparatory& sep);

// The named texts straight from a run's fields, into `teksty`. Without a decision, all empty.
void wypisz_teksty_decyzji(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                           const TSeparatory& sep, TTekstyDecyzjiWiersza& teksty);

} // namespace zorvan
