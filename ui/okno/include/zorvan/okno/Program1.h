// The main window: sixteen input boxes, the START button, today's results in the group `wyniki`
// and the twenty-row projection grid on the right.
//
// The window is a thin skin over the calculation. Its boxes carry the names of the fields of
// TPolaFormularza, START copies the input texts into a field set, runs the calculation and copies
// the result texts back. Between two presses it keeps only how the last run ended and, after
// results, that run's inputs: the report printed, saved or copied from the window (Ctrl+P, Ctrl+S,
// Ctrl+Shift+C, or the window's context menu) is that run's.
//
// The tax and the health contribution follow 2009's rules unless the user checks "Podatek według
// przepisów z 2026 r." in the context menu; the caption then ends in "(podatek 2026)". The choice
// lasts until the window closes: nothing is kept from one start to the next. So does the date of
// joining typed into the menu's "Według ustawy…", which adds the law's page to the printout and
// the law view to the copied table.
#pragma once

#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/separatory.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStyle;

namespace zorvan {
class TDzialaniaRaportu;
class TPoleObrazu;
} // namespace zorvan

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the 130 controls and reads the user's number separators.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The click of START: one calculation run over the window's boxes. An error of the run
    // (an unreadable number, an overflow) leaves the result boxes as the run left them and goes
    // on to the caller, whose event guard shows it. After results, today's result boxes carry
    // their breakdown as a tooltip and an accessible description; any other end takes it away.
    void obliczeniaClick();

    // The separators the next run formats and reads numbers with; the window reads them from
    // the user's settings at start-up and whenever the settings change.
    void ustaw_separatory(zorvan::TSeparatory separatory);
    const zorvan::TSeparatory& separatory() const { return separatory_; }

    // The tax rules of every run from now on, as the context menu's entry sets them. When the
    // last run showed results, its inputs run again under the new rules with its separators, so
    // the boxes never show one set of rules' figures while the caption names the other; its
    // errors go on to the caller as obliczeniaClick's do. After a warning, an error or before
    // any run only the choice changes.
    void ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe przepisy);
    zorvan::TPrzepisyPodatkowe przepisy_podatkowe() const { return przepisy_; }

    // Banner.
    zorvan::TPoleObrazu* fotka;

    // Input column.
    QLabel* opis_dochod_brutto;
    QLineEdit* dochod_brutto;
    QLabel* opis_podwyzka_brutto;
    QLineEdit* podwyzka_brutto;
    QLabel* opis_procenty_zdrowie;
    QLineEdit* procenty_zdrowie;
    QLabel* opis_wiek0;
    QLineEdit* lata_wiek;
    QLabel* opis_lata_policja;
    QLineEdit* lata_policja;
    QLabel* opis1_lata_policja;
    QLineEdit* miesiace_policja;
    QLabel* opis2_lata_policja;
    QLabel* opis_w_tym;
    QLabel* opis_lata_at;
    QLineEdit* lata_at;
    QLabel* opis1_lata_at;
    QLineEdit* miesiace_at;
    QLabel* opis2_lata_at;
    QLabel* opis_lotnik;
    QLineEdit* lata_lotnik;
    QLabel* opis1_lotnik;
    QLineEdit* miesiace_lotnik;
    QLabel* opis2_lotnik;
    QLabel* opis_szkodliwe;
    QLineEdit* lata_szkodliwe;
    QLabel* opis1_szkodliwe;
    QLineEdit* miesiace_szkodliwe;
    QLabel* opis2_szkodliwe;
    QLabel* opis_cywil;
    QLineEdit* lata_cywil;
    QLabel* opis1_cywil;
    QLineEdit* miesiace_cywil;
    QLabel* opis2_cywil;
    QLabel* opis_szkola;
    QLineEdit* lata_szkola;
    QLabel* opis1_szkola;
    QLineEdit* miesiace_szkola;
    QLabel* opis2_szkola;
    QLabel* opis_gwiazdka;
    QLabel* opis_gwiazdka_1;
    QLabel* opis_gwiazdka_2;

    // START.
    QPushButton* obliczenia;

    // Today's results.
    QGroupBox* wyniki;
    QLabel* zastrzezenie1;
    QLabel* zastrzezenie2;
    QLabel* opis_emerytura;
    QLabel* opis_podstawa;
    QPlainTextEdit* podstawa;
    QLabel* opis_wysluga;
    QPlainTextEdit* wysluga;
    QLabel* opis_emerytura_brutto;
    QPlainTextEdit* emerytura_brutto;
    QLabel* opis_kasa_chorych;
    QPlainTextEdit* kasa_chorych;
    QLabel* opis_podatek_dochodowy;
    QPlainTextEdit* podatek_dochodowy;
    QLabel* Label25;
    QLabel* Label26;
    QLabel* Label27;
    QPlainTextEdit* emerytura_netto;
    QPlainTextEdit* emerytura_netto_nowa;
    QLabel* zastrzezenie3;
    QLabel* Label28;
    zorvan::TPoleObrazu* logo;

    // Projection grid: column headings, then per row k the old-system box, the caption
    // Label<k + 3> and the new-system box.
    QLabel* Label1;
    QLabel* Label24;
    QLabel* Label2;
    QLabel* Label3;
    QPlainTextEdit *stary1, *stary2, *stary3, *stary4, *stary5, *stary6, *stary7, *stary8, *stary9,
        *stary10, *stary11, *stary12, *stary13, *stary14, *stary15, *stary16, *stary17, *stary18,
        *stary19, *stary20;
    QLabel *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12,
        *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
        *Label22, *Label23;
    QPlainTextEdit *nowy1, *nowy2, *nowy3, *nowy4, *nowy5, *nowy6, *nowy7, *nowy8, *nowy9, *nowy10,
        *nowy11, *nowy12, *nowy13, *nowy14, *nowy15, *nowy16, *nowy17, *nowy18, *nowy19, *nowy20;

protected:
    void changeEvent(QEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void moveEvent(QMoveEvent* zdarzenie) override;

private:
    // The layout (uklad_okna.cpp): the controls in their places, and the keyboard order through
    // the bound boxes.
    void zbuduj_kontrolki();
    void zbuduj_kolumne_danych();
    void zbuduj_wyniki();
    void zbuduj_siatke();
    void zbuduj_kolumny_dalszych_systemow(const QFont& opis, const QFont& pole);
    void ustaw_kolejnosc_klawisza_tab();

    void powiaz_pola();
    // One run over the inputs of `pola` under the chosen rules, its results into the boxes.
    void przelicz(zorvan::TPolaFormularza pola, const zorvan::TSeparatory& separatory);
    void przepisz_wyniki(const zorvan::TPolaFormularza& pola);
    void ustaw_na_ekranie();

    // The classic style every control draws with; the controls go before it does.
    std::unique_ptr<QStyle> styl_;
    zorvan::TSeparatory separatory_;
    zorvan::TPrzepisyPodatkowe przepisy_ = zorvan::DOMYSLNE_PRZEPISY_PODATKOWE;
    // Where the window was put on the screen, and the size of its frame then (see moveEvent).
    bool ustawione_ = false;
    QPoint ustawione_w_;
    QSize ramka_przy_ustawieniu_;
    // The boxes bound to the field set, in the order of its name lists.
    std::array<QLineEdit*, zorvan::LICZBA_POL_WEJSCIOWYCH> pola_edycji_{};
    std::array<QPlainTextEdit*, zorvan::LICZBA_POL_WYNIKOWYCH> pola_wynikowe_{};
    // Print, save and copy, with the last run they work on; a child of the window.
    zorvan::TDzialaniaRaportu* dzialania_raportu_ = nullptr;
};
