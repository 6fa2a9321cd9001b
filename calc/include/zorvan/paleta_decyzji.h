// The colours and dashes of the decision's chart and table, for every view: the window's dialog,
// the printout and the page (whose style the build writes from this table).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvan {

// A line of the chart: its colour (0xRRGGBB) and its dash, the lengths of a dash and of the gap
// after it in widths of the line; {0, 0} is a solid line. The dashes tell the lines apart on a
// black-and-white printout too.
struct TStylLiniiDecyzji {
    std::uint32_t kolor;
    std::array<int, 2> kreska;
};

// In the order of the model's lines: the earliest leaving, the best counted to
// HORYZONT_ODPOWIEDZI, the highest pension. A further line takes the last style.
inline constexpr std::array<TStylLiniiDecyzji, 3> STYLE_LINII_DECYZJI = {{
    {0x1f4e9c, {0, 0}}, // blue, solid
    {0xc0392b, {4, 2}}, // red, dashed
    {0x2e7d32, {1, 2}}, // green, dotted
}};

constexpr const TStylLiniiDecyzji& styl_linii_decyzji(std::size_t i) {
    return STYLE_LINII_DECYZJI[i < STYLE_LINII_DECYZJI.size() ? i : STYLE_LINII_DECYZJI.size() - 1];
}

// The background of a row that is the best leaving counted to some horizon.
inline constexpr std::uint32_t KOLOR_NAJLEPSZEGO_DECYZJI = 0xfff4c2;

// The zero line every line starts from and crosses at its break-even.
inline constexpr std::uint32_t KOLOR_ZERA_DECYZJI = 0x404040;

} // namespace zorvan
