#include "zorvan/okno/Program1.h"

#include "dzialania_raportu.h"
#include "klasyczny_wyglad.h"
#include "kontrolki.h"
#include "znajdz_kontrolke.h"
#include "zorvan/okno/polozenie_okna.h"
#include "zorvan/pokaz_bledu/pokaz_blad.h"

#include "zorvan/obliczenia.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using zorvan::czcionka;

namespace {

// The caption of the title bar after "Zorvan - ".
constexpr char PODPIS_OKNA[] = "kalkulator emerytury policyjnej, zespół Zorvan";

QString napis(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The title bar names the tax rules while others than the default's are on ("(podatek 2026)"), so
// that the figures in the boxes are never read as 2009's; under the default's the caption is the
// program's and the maker's alone.
QString tytul_okna(zorvan::TPrzepisyPodatkowe przepisy) {
    QString tytul = napis("Zorvan - ") + napis(PODPIS_OKNA);
    if (przepisy != zorvan::DOMYSLNE_PRZEPISY_PODATKOWE) {
        const std::string_view nazwa = zorvan::nazwa_przepisow_podatkowych(przepisy);
        tytul += QStringLiteral(" (podatek %1)")
                     .arg(QString::fromUtf8(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
    }
    return tytul;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), styl_(zorvan::styl_klasyczny()), separatory_(zorvan::odczytaj_separatory()) {
    setObjectName(QStringLiteral("Form1"));
    zorvan::zastap_czcionke_okna();
    setWindowTitle(tytul_okna(przepisy_));
    setFont(czcionka(11, false));
    // Every colour the window draws with is pinned; the controls inherit them.
    setPalette(zorvan::paleta_klasyczna());
    setAutoFillBackground(true);
    // The layout is drawn in pixels for this client size; the window cannot be resized.
    setFixedSize(953, 554);
    move(zorvan::POLOZENIE_OKNA);

    zbuduj_kontrolki();

    // What comes after the calculation, since the three shortcuts show nowhere else but in the
    // context menu.
    obliczenia->setToolTip(zorvan::podpowiedz_startu());
    // Outside a dialog a focused push button ignores Return and Enter unless it is auto-default;
    // it must take them like Space. There is no default button: Enter elsewhere starts nothing.
    obliczenia->setAutoDefault(true);
    obliczenia->setDefault(false);
    // An error of the run is shown here, at the slot: Qt's own frames between the slot and the
    // event guard are not written for exceptions to pass through them.
    connect(obliczenia, &QPushButton::clicked, this, [this] {
        try {
            obliczeniaClick();
        } catch (...) {
            zorvan::ShowException(std::current_exception());
        }
    });

    powiaz_pola();
    ustaw_kolejnosc_klawisza_tab();
    dzialania_raportu_ = new zorvan::TDzialaniaRaportu(*this);
    // The menu's entries, checked or unchecked by the user; a run again that fails is shown here,
    // as START's is.
    for (const auto& wpis : dzialania_raportu_->wpisy_podatku())
        connect(wpis.akcja, &QAction::triggered, this,
                [this, przepisy = wpis.przepisy](bool wlaczone) {
                    try {
                        ustaw_przepisy_podatkowe(wlaczone ? przepisy
                                                          : zorvan::DOMYSLNE_PRZEPISY_PODATKOWE);
                    } catch (...) {
                        zorvan::ShowException(std::current_exception());
                    }
                });

    // A widget's style is its own, not passed on to its children: each control, and each part
    // of one (a box's viewport, its scroll bars), is given the classic style.
    for (QWidget* kontrolka : findChildren<QWidget*>())
        kontrolka->setStyle(styl_.get());

    // The first control in keyboard order takes the focus, with its "0" selected, as soon as the
    // window is first activated.
    dochod_brutto->setFocus(Qt::OtherFocusReason);
    dochod_brutto->selectAll();
}

TForm1::~TForm1() {
    // The controls draw with styl_ to the last: they go before it does.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm1::powiaz_pola() {
    // Each box is bound to the field of the same name.
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
        pola_edycji_[i] =
            zorvan::znajdz_kontrolke<QLineEdit>(*this, zorvan::NAZWY_POL_WEJSCIOWYCH[i]);
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i)
        pola_wynikowe_[i] =
            zorvan::znajdz_kontrolke<QPlainTextEdit>(*this, zorvan::NAZWY_POL_WYNIKOWYCH[i]);
}

void TForm1::obliczeniaClick() {
    // The field set starts with blank results: whatever the user typed into a result box is
    // never read, and the run's own clearing decides what every box shows afterwards.
    zorvan::TPolaFormularza pola;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
        zorvan::pole_wejsciowe(pola, i) = pola_edycji_[i]->text().toStdString();
    przelicz(std::move(pola), separatory_);
}

void TForm1::przelicz(zorvan::TPolaFormularza pola, const zorvan::TSeparatory& separatory) {
    zorvan::TStanObliczen stan;
    try {
        stan = zorvan::wykonaj_obliczenia(pola, separatory, przepisy_);
    } catch (...) {
        przepisz_wyniki(pola);
        dzialania_raportu_->po_bledzie();
        throw;
    }
    przepisz_wyniki(pola);
    if (stan == zorvan::TStanObliczen::wyniki)
        dzialania_raportu_->po_wynikach(pola, separatory, przepisy_);
    else
        dzialania_raportu_->po_ostrzezeniu();
}

void TForm1::ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe przepisy) {
    dzialania_raportu_->zaznacz_przepisy(przepisy);
    if (przepisy == przepisy_)
        return;
    przepisy_ = przepisy;
    setWindowTitle(tytul_okna(przepisy_));
    // The inputs of the last run with results, not what the boxes hold now: the figures on
    // show are that run's, and only the rules change under them.
    if (const zorvan::TPolaFormularza* wejscie = dzialania_raportu_->przebieg().wejscie()) {
        // Copied: the run again replaces the remembered run.
        const zorvan::TSeparatory separatory = dzialania_raportu_->przebieg().separatory();
        przelicz(*wejscie, separatory);
    }
}

void TForm1::przepisz_wyniki(const zorvan::TPolaFormularza& pola) {
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i) {
        const QString tekst = QString::fromStdString(zorvan::pole_wynikowe(pola, i));
        // Most boxes keep their text from one press to the next; rewriting them would only
        // relayout and repaint them.
        if (pola_wynikowe_[i]->toPlainText() != tekst)
            pola_wynikowe_[i]->setPlainText(tekst);
    }
}

void TForm1::ustaw_separatory(zorvan::TSeparatory separatory) {
    separatory_ = std::move(separatory);
}

void TForm1::ustaw_na_ekranie() {
    // The screen that holds the designed corner, the main screen if none does.
    QScreen* ekran = QGuiApplication::screenAt(zorvan::POLOZENIE_OKNA);
    if (ekran == nullptr)
        ekran = QGuiApplication::primaryScreen();
    if (ekran == nullptr)
        return;
    ramka_przy_ustawieniu_ = frameGeometry().size();
    move(zorvan::polozenie_okna(zorvan::POLOZENIE_OKNA, ekran->availableGeometry(),
                                ramka_przy_ustawieniu_));
    ustawione_w_ = pos();
    ustawione_ = true;
}

void TForm1::showEvent(QShowEvent* zdarzenie) {
    if (!ustawione_ && isWindow())
        ustaw_na_ekranie();
    QWidget::showEvent(zdarzenie);
}

void TForm1::moveEvent(QMoveEvent* zdarzenie) {
    QWidget::moveEvent(zdarzenie);
    // Under X11 the window manager adds its title bar and borders only after the window is
    // first shown, and the window moves inside them: the frame's size is known from then on.
    // Fit it again with that size, unless the user has moved the window meanwhile.
    if (ustawione_ && frameGeometry().size() != ramka_przy_ustawieniu_ && pos() == ustawione_w_)
        ustaw_na_ekranie();
}

void TForm1::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    // Reached from the window's background, its labels, pictures and START; the edit boxes show
    // their own menus. From the keyboard the menu opens at the control with the focus rather
    // than wherever the mouse happens to be.
    QPoint gdzie = zdarzenie->globalPos();
    if (zdarzenie->reason() == QContextMenuEvent::Keyboard) {
        const QWidget* fokus = focusWidget() != nullptr ? focusWidget() : this;
        gdzie = fokus->mapToGlobal(fokus->rect().center());
    }
    dzialania_raportu_->pokaz_menu(gdzie);
}

void TForm1::keyPressEvent(QKeyEvent* zdarzenie) {
    // Shift+F10 asks the control with the focus for its context menu, as the Menu key does: an
    // edit box shows its own, any other control passes the request on to the window's.
    if (zdarzenie->key() == Qt::Key_F10 && zdarzenie->modifiers() == Qt::ShiftModifier) {
        QWidget* fokus = focusWidget() != nullptr ? focusWidget() : this;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, fokus->rect().center(),
                               fokus->mapToGlobal(fokus->rect().center()));
        QCoreApplication::sendEvent(fokus, &menu);
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

void TForm1::changeEvent(QEvent* zdarzenie) {
    // Qt passes on the platform's announcement that the regional settings changed.
    if (zdarzenie->type() == QEvent::LocaleChange)
        separatory_ = zorvan::odczytaj_separatory();
    QWidget::changeEvent(zdarzenie);
}
