// What the window does with its last results besides showing them: print the report (Ctrl+P),
// save it as a PDF (Ctrl+S) and copy the spreadsheet table (Ctrl+Shift+C). The three actions
// belong to the window, so their shortcuts work whichever box has the focus, and its context menu
// offers them. Without results of the last run each of them says why in a box and does nothing.
// The same menu holds the choice of the tax rules, checkable entries that the window acts on, and
// "Odejść czy zostać?", the dialog of the decision over the last results, which refuses without
// them as the three do, and "Według ustawy…", the dialog of the law view over them for the date
// of joining the user types there. The window remembers that date until it closes: while one is
// set, the printout and the PDF have the law's page after the decision's, and the copied table
// ends with the law view.
#pragma once

#include "objasnienia_pol.h"
#include "ostatni_przebieg.h"

#include <QAccessible>
#include <QObject>
#include <QPoint>
#include <QString>

#include <span>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace zorvan {

// The menu's entries of the tax rules, "Podatek według przepisów z 2026 r.", each checked while
// its rules are on. With two sets of rules there is one entry, for the rules that are not the
// default: unchecked, the default's apply. With more, every set has an entry, and the entries
// exclude each other. They only show the choice and announce the user's: a triggered entry asks
// for `przepisy` when checked, for the default's when unchecked. The window makes the choice.
struct TWpisPodatku {
    QAction* akcja;
    TPrzepisyPodatkowe przepisy;
};

// The entries for the sets of rules `tabela` (PRZEPISY_PODATKOWE, or a test's table), owned by
// `wlasciciel`, none checked yet.
std::vector<TWpisPodatku> wpisy_przepisow(QObject& wlasciciel,
                                          std::span<const TOpisPrzepisowPodatkowych> tabela);

// The breakdown behind today's boxes (objasnienia_pol.h) is built from the report, which costs
// as much as a run again. A START press builds it only for a screen reader, which reads the
// descriptions at any moment; without one it waits until the mouse rests on a box, or until a
// screen reader starts. The same inputs pressed again keep the report they had.
class TDzialaniaRaportu : public QObject, private QAccessible::ActivationObserver {
public:
    // Adds the three actions to `okno`, which owns this object, and watches today's boxes for
    // their tooltips.
    explicit TDzialaniaRaportu(QWidget& okno);
    ~TDzialaniaRaportu() override;

    // How the last run ended; after results, its inputs, number format and tax rules.
    void po_wynikach(const TPolaFormularza& pola, const TSeparatory& separatory,
                     TPrzepisyPodatkowe przepisy);
    void po_ostrzezeniu();
    void po_bledzie();

    // The last run as the window remembers it: its inputs after results, for a run again.
    const TOstatniPrzebieg& przebieg() const { return przebieg_; }

    // The menu's entries of the tax rules (wpisy_podatku below).
    using TWpisPodatku = zorvan::TWpisPodatku;
    const std::vector<TWpisPodatku>& wpisy_podatku() const { return wpisy_podatku_; }
    // Checks the entry of `przepisy` alone.
    void zaznacz_przepisy(TPrzepisyPodatkowe przepisy);

    // The date of joining the law view was last shown for, as typed; empty before one.
    const std::string& data_przyjecia() const { return data_przyjecia_; }

    // The window's context menu with the three actions, the choice of the tax rules, the
    // decision and the law view, at `gdzie` on the screen.
    void pokaz_menu(QPoint gdzie);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void accessibilityActiveChanged(bool aktywny) override;
    // Gives today's boxes the breakdown of the last run unless they have it.
    void uaktualnij_objasnienia();

    enum class TCzynnosc { drukowanie, zapis, kopiowanie, porownanie, ustawa };

    void drukuj();
    void zapisz();
    void kopiuj();
    void pokaz_decyzje();
    void pokaz_ustawe();
    // The law view for the remembered date, for the printout's page; null without a date.
    const TUstawa* ustawa_do_druku();
    // The report for a printout or a file; null, after telling the user why, without one.
    const TRaport* raport_do(TCzynnosc czynnosc);
    void odmow(TCzynnosc czynnosc);
    void ostrzez(const QString& tekst);

    QWidget& okno_;
    TPolaZObjasnieniem pola_;
    TOstatniPrzebieg przebieg_;
    // A screen reader is listening: the breakdown is given with every run.
    bool czytnik_ekranu_;
    // The boxes carry the breakdown of the last run, or none when it showed no results.
    bool objasnienia_aktualne_ = true;
    QAction* drukuj_;
    QAction* zapisz_;
    QAction* kopiuj_;
    QAction* decyzja_;
    QAction* ustawa_;
    std::string data_przyjecia_;
    std::vector<TWpisPodatku> wpisy_podatku_;
};

// What the button START says of itself: the calculation and the three shortcuts after it.
QString podpowiedz_startu();

} // namespace zorvan
