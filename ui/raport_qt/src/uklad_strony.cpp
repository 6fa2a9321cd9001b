#include "uklad_strony.h"

namespace zorvan {

double naglowek_bloku(const TPisak& p, const QString& tytul, double x, double y, double w) {
    const double h = p.pisz(tytul, p.czcionka(NAGLOWEK_BLOKU, TKroj::pogrubiony), {x, y}, w);
    const double linia = y + h + p.pt(1.5);
    p.linia({x, linia}, {x + w, linia}, 0.6, Qt::black);
    return h + p.pt(3.5);
}

} // namespace zorvan
