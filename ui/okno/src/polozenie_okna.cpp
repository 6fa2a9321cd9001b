#include "zorvan/okno/polozenie_okna.h"

#include <algorithm>

namespace zorvan {

namespace {

// One axis: the start of a stretch `dlugosc` long, as near `zamierzony` as the stretch from
// `poczatek` to `koniec` (exclusive) allows, its start first.
int na_osi(int zamierzony, int poczatek, int koniec, int dlugosc) {
    return std::max(std::min(zamierzony, koniec - dlugosc), poczatek);
}

} // namespace

QPoint polozenie_okna(QPoint zamierzone, const QRect& dostepny_obszar, QSize rozmiar_ramki) {
    const QRect& a = dostepny_obszar;
    return {na_osi(zamierzone.x(), a.left(), a.left() + a.width(), rozmiar_ramki.width()),
            na_osi(zamierzone.y(), a.top(), a.top() + a.height(), rozmiar_ramki.height())};
}

} // namespace zorvan
