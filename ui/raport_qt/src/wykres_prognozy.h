// The chart of the twenty-year table: the net pension after 0 to 20 further years of service
// under both systems, one line each. A year whose result the rules withhold ("BRAK") has no point:
// the line breaks there instead of falling to zero, and a year standing alone between two gaps
// still shows as its marker.
#pragma once

#include "pisak.h"

#include "zorvan/raport.h"
#include "zorvan/separatory.h"
#include "zorvan/systemy.h"

#include <QColor>
#include <QRectF>

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace zorvan {

// The two lines' colours; the new system's line is also dashed and its markers square, so the
// two tell apart on a black-and-white printout.
inline constexpr QRgb KOLOR_STAREGO_SYSTEMU = 0x1f4e9c;
inline constexpr QRgb KOLOR_NOWEGO_SYSTEMU = 0xc0392b;

// How each system's line is drawn: one entry per shown system, in the order of SYSTEMY. A system
// without its entry does not compile.
struct TStylLinii {
    TSystem system;
    QRgb kolor;
    bool przerywana; // dashed, with square markers; otherwise solid with round ones
};
inline constexpr TStylLinii STYLE_LINII[] = {
    {TSystem::stary, KOLOR_STAREGO_SYSTEMU, false},
    {TSystem::nowy, KOLOR_NOWEGO_SYSTEMU, true},
};

constexpr bool styl_dla_kazdego_systemu() {
    if (std::size(STYLE_LINII) != SYSTEMY.size())
        return false;
    for (std::size_t i = 0; i < SYSTEMY.size(); ++i)
        if (STYLE_LINII[i].system != SYSTEMY[i])
            return false;
    return true;
}
static_assert(styl_dla_kazdego_systemu(), "every shown system has its line's style, in order");

// The largest number of further years the chart's axis runs to.
inline constexpr int LATA_WYKRESU = 20;

// A scale of round steps (1, 2, 2.5 or 5 times a power of ten) covering [najmniejsza,
// najwieksza]: from `od` to `do_` by the finest `krok` that takes at most `podzialki` + 1 steps.
// A single value still gets a scale one step high.
struct TPodzialka {
    double od = 0;
    double do_ = 1;
    double krok = 1;
};
TPodzialka podzialka_osi(double najmniejsza, double najwieksza, int podzialki);

// Where the chart put its plotting area and which amounts its scale runs between.
struct TOsieWykresu {
    QRectF pole;
    TPodzialka skala;

    double x(double lata) const { return pole.left() + lata * pole.width() / LATA_WYKRESU; }
    double y(double kwota) const {
        return pole.bottom() - (kwota - skala.od) * pole.height() / (skala.do_ - skala.od);
    }
};

// Draws the chart with its legend and scales inside `obszar`. The amounts' scale starts at zero;
// its amounts are written with `separatory`, without decimals when its step is whole.
TOsieWykresu rysuj_wykres_prognozy(const TPisak& pisak, const QRectF& obszar,
                                   const std::vector<TWierszPrognozy>& prognoza,
                                   const TSeparatory& separatory);

} // namespace zorvan
