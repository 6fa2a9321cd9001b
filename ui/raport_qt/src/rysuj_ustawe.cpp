/*
 * Lays out the page of a law: the heading, the provision and its explanation, the table of its
 * rows and, when the law carries a decision, that decision's blocks with their closing note.
 * rysuj_ustawe builds the decision's tables and retitles them, then passes uloz to rysuj_w_skali
 * as a callback. uloz moves `y` down by the height each piece returns, so the order of the calls
 * is the order on the page. The table and the blocks are drawn by the functions the decision's own
 * page uses.
 */
#include "zorvan/raport_qt/rysuj_ustawe.h"

#include "blok_decyzji.h"
#include "pisak.h"
#include "uklad_strony.h"

#include "zorvan/raport_qt/tabela_decyzji.h"
#include "zorvan/raport_qt/tabela_ustawy.h"

#include <QPainter>

#include <vector>

namespace zorvan {

namespace {

// The page's heading: the title, the date at the right, a rule under them. Returns its height.
double naglowek_strony(const TPisak& p, const QString& tytul, const std::string& data, double x,
                       double y, double w) {
    const QFont f_tytulu = p.czcionka(TYTUL_STRONY, TKroj::pogrubiony);
    const QFont f_daty = p.czcionka(DATA_STRONY);
    const QString tekst_daty = napis(data);
    // Measured before the title, which wraps in the width left beside the date and a 12 point gap.
    const double szerokosc_daty = p.szerokosc(tekst_daty, f_daty) + 1;
    double h = p.pisz(tytul, f_tytulu, {x, y}, w - szerokosc_daty - p.pt(12));
    const double baza = p.wydluzenie_gorne(f_tytulu) - p.wydluzenie_gorne(f_daty);
    p.pisz(tekst_daty, f_daty, {x + w - szerokosc_daty, y + baza}, szerokosc_daty, Qt::AlignRight);
    h += p.pt(3);
    p.linia({x, y + h}, {x + w, y + h}, 0.8, Qt::black);
    return h + p.pt(ODSTEP);
}

// Returns the height used, counted from the top of `strona`, whether or not the pen draws.
double uloz(const TPisak& p, const QRectF& strona, const TUstawa& ustawa,
            const std::vector<TTabelaDecyzji>& tabele, const std::string& data) {
    const double x = strona.left();
    const double w = strona.width();
    double y = strona.top();
    y += naglowek_strony(p, tytul_ustawy(), data, x, y, w);
    y += p.pisz(przepis_ustawy(ustawa), p.czcionka(NAGLOWEK_BLOKU, TKroj::pogrubiony), {x, y}, w);
    y += p.pt(2);
    y += p.pisz(objasnienie_ustawy(ustawa), p.czcionka(ODPOWIEDZ), {x, y}, w);
    y += p.pt(4);
    // The seven shares set the number of columns, so they must keep step with the headings and the
    // cells. The empty list of marked rows leaves only the alternating bands.
    y += tabela_na_stronie(p, naglowki_ustawy(), wiersze_ustawy(ustawa),
                           {0.75, 1.3, 1.75, 0.9, 1.05, 1.05, 1.0}, liczby_ustawy(), {}, x, y, w);
    y += p.pt(2);
    y += p.pisz(objasnienie_wyboru(), p.czcionka(TEKST), {x, y}, w, Qt::AlignLeft, SZARY_TEKST);
    y += p.pt(ODSTEP);
    // Without a decision the page ends with the note on the choice, and `tabele` is empty.
    if (ustawa.decyzja) {
        for (std::size_t i = 0; i < tabele.size() && i < ustawa.decyzja->systemy.size(); ++i)
            y += decyzja_systemu_na_stronie(p, ustawa.decyzja->systemy[i], tabele[i], x, y, w) +
                 p.pt(ODSTEP);
        p.linia({x, y}, {x + w, y}, 0.4, KRESKA);
        y += p.pt(3);
        y += p.pisz(napis(ustawa.decyzja->zastrzezenie),
                    p.czcionka(ZASTRZEZENIE_STRONY, TKroj::pochylony), {x, y}, w, Qt::AlignLeft,
                    SZARY_TEKST);
    }
    return y - strona.top();
}

} // namespace

TUkladRaportu rysuj_ustawe(QPainter& malarz, const QRectF& strona, const TUstawa& ustawa,
                           const TSeparatory& separatory, const std::string& data) {
    // Must outlive the call to rysuj_w_skali below, as the callback holds it by reference.
    std::vector<TTabelaDecyzji> tabele;
    if (ustawa.decyzja)
        tabele = tabele_decyzji(*ustawa.decyzja, separatory);
    // On a page of its own the block says which decision it is.
    for (TTabelaDecyzji& t : tabele)
        t.tytul = tytul_decyzji() + QStringLiteral(" – ") + t.tytul;
    return rysuj_w_skali(malarz, strona.height(),
                         [&](const TPisak& p) { return uloz(p, strona, ustawa, tabele, data); });
}

} // namespace zorvan
