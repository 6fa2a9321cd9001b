#include "uklad_strony.h"

#include <QPainter>

namespace zorvan {

double naglowek_bloku(const TPisak& p, const QString& tytul, double x, double y, double w) {
    const double h = p.pisz(tytul, p.czcionka(NAGLOWEK_BLOKU, TKroj::pogrubiony), {x, y}, w);
    const double linia = y + h + p.pt(1.5);
    p.linia({x, linia}, {x + w, linia}, 0.6, Qt::black);
    return h + p.pt(3.5);
}

TUkladRaportu dopasuj_skale(QPainter& malarz, double wysokosc_strony, const TUlozStrone& uloz) {
    TUkladRaportu wynik;
    for (int krok = 0;; ++krok) {
        wynik.skala = 1.0 - 0.025 * krok;
        const TPisak mierzacy(malarz, wynik.skala, false);
        wynik.wysokosc = uloz(mierzacy);
        wynik.miesci_sie = wynik.wysokosc <= wysokosc_strony;
        if (wynik.miesci_sie || wynik.skala <= NAJMNIEJSZA_SKALA + 1e-9)
            return wynik;
    }
}

TUkladRaportu rysuj_w_skali(QPainter& malarz, double wysokosc_strony, const TUlozStrone& uloz) {
    TUkladRaportu wynik = dopasuj_skale(malarz, wysokosc_strony, uloz);
    const TPisak pisak(malarz, wynik.skala, true);
    malarz.save();
    wynik.wysokosc = uloz(pisak);
    malarz.restore();
    return wynik;
}

} // namespace zorvan
