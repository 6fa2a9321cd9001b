// The window from the keyboard: the first focus, the Tab order through all 64 boxes and the
// button, and which keys start a calculation run.
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The order in which Tab visits the controls, starting from the first.
const char* const KOLEJNOSC_TAB[] = {"dochod_brutto",
                                     "podwyzka_brutto",
                                     "procenty_zdrowie",
                                     "lata_policja",
                                     "miesiace_policja",
                                     "lata_at",
                                     "miesiace_at",
                                     "lata_lotnik",
                                     "miesiace_lotnik",
                                     "lata_szkodliwe",
                                     "miesiace_szkodliwe",
                                     "lata_cywil",
                                     "miesiace_cywil",
                                     "lata_szkola",
                                     "miesiace_szkola",
                                     "podstawa",
                                     "wysluga",
                                     "emerytura_brutto",
                                     "kasa_chorych",
                                     "podatek_dochodowy",
                                     "emerytura_netto",
                                     "emerytura_netto_nowa",
                                     "obliczenia",
                                     "lata_wiek",
                                     "stary1",
                                     "nowy1",
                                     "stary2",
                                     "nowy2",
                                     "stary3",
                                     "nowy3",
                                     "stary4",
                                     "nowy4",
                                     "stary5",
                                     "nowy5",
                                     "stary6",
                                     "nowy6",
                                     "stary7",
                                     "nowy7",
                                     "stary8",
                                     "nowy8",
                                     "stary9",
                                     "nowy9",
                                     "stary10",
                                     "nowy10",
                                     "stary11",
                                     "nowy11",
                                     "stary12",
                                     "nowy12",
                                     "stary13",
                                     "nowy13",
                                     "stary14",
                                     "nowy14",
                                     "stary15",
                                     "nowy15",
                                     "stary16",
                                     "nowy16",
                                     "stary17",
                                     "nowy17",
                                     "stary18",
                                     "nowy18",
                                     "stary19",
                                     "nowy19",
                                     "stary20",
                                     "nowy20"};

// Names the focused control by its objectName, the same string KOLEJNOSC_TAB holds. Qt reports no
// focus widget while none of the program's windows is active; "(none)" then turns up in the failed
// comparison instead of a null pointer being followed.
QString nazwa_fokusu() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The inputs of a run that passes every check, so that a run shows in `podstawa`.
void wpisz_poprawne_dane(TForm1& okno) {
    // Only these three boxes are set; the others keep what they hold, so callers rely on a window
    // whose remaining inputs are still at their opening values.
    okno.dochod_brutto->setText(QStringLiteral("4000"));
    okno.lata_policja->setText(QStringLiteral("15"));
    okno.lata_wiek->setText(QStringLiteral("40"));
}

// The sign that no run has taken place. It looks at the QPlainTextEdit children at any depth, so
// the QLineEdit inputs do not count, but a plain-text box added to the window for another purpose
// would.
bool wyniki_puste(const TForm1& okno) {
    for (const QPlainTextEdit* pole : okno.findChildren<QPlainTextEdit*>())
        if (!pole->toPlainText().isEmpty())
            return false;
    return true;
}

} // namespace

// The tests count on a window in its opening state: active, focus on dochod_brutto, result boxes
// empty. Several of them type or run a calculation and do not undo it, so sharing one window
// between tests would break the later ones.
class OknoKlawiaturaTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

private slots:
    void firstFocusSelectsZero() {
        QCOMPARE(nazwa_fokusu(), QStringLiteral("dochod_brutto"));
        // The selection matters as much as the focus: it is what lets the first typed digit
        // replace the "0".
        QCOMPARE(okno_->dochod_brutto->selectedText(), QStringLiteral("0"));
    }

    // Typing straight after start-up replaces the "0".
    void typingAfterStartUpReplacesZero() {
        // The keys go to whichever control has the focus, while the check reads dochod_brutto, so
        // a wrong first focus fails here too. With the "0" unselected, the text would become
        // "04500" or "45000".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4500"));
        QCOMPARE(okno_->dochod_brutto->text(), QStringLiteral("4500"));
    }

    void tabOrder() {
        QCOMPARE(nazwa_fokusu(), QString::fromLatin1(KOLEJNOSC_TAB[0]));
        // The list has 64 entries, 63 boxes and the button. Press i must land on entry i; at i =
        // 64 the remainder is 0, which is dochod_brutto again.
        for (std::size_t i = 1; i <= std::size(KOLEJNOSC_TAB); ++i) {
            // A QPlainTextEdit by default takes Tab as text. If podstawa, entry 15, did so, the
            // focus would stay there and the comparison at i = 16 would fail, as wysluga is
            // expected.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // After the last control the order starts again from the first.
            QCOMPARE(nazwa_fokusu(),
                     QString::fromLatin1(KOLEJNOSC_TAB[i % std::size(KOLEJNOSC_TAB)]));
        }
        // Tab moved on through every result box without typing into it.
        QVERIFY(wyniki_puste(*okno_));
    }

    // Shift+Tab walks the order backwards, from the first control round to the last.
    void shiftTabOrder() {
        QCOMPARE(nazwa_fokusu(), QString::fromLatin1(KOLEJNOSC_TAB[0]));
        const std::size_t n = std::size(KOLEJNOSC_TAB);
        // Counting from 1 to n keeps the unsigned n - krok from wrapping: krok = 1 gives entry 63,
        // nowy20, and krok = 64 gives entry 0.
        for (std::size_t krok = 1; krok <= n; ++krok) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(nazwa_fokusu(), QString::fromLatin1(KOLEJNOSC_TAB[(n - krok) % n]));
        }
    }

    // Tab and Shift+Tab into an input box select its whole text; a mouse click does not.
    void keyboardEntrySelectsMouseDoesNot() {
        // setText leaves nothing selected, so a selection found later comes from entering the box.
        okno_->podwyzka_brutto->setText(QStringLiteral("1234"));
        QTest::keyClick(okno_->dochod_brutto, Qt::Key_Tab);
        QCOMPARE(nazwa_fokusu(), QStringLiteral("podwyzka_brutto"));
        QCOMPARE(okno_->podwyzka_brutto->selectedText(), QStringLiteral("1234"));
        // Drops the first selection, so that the check after Shift+Tab cannot pass on a leftover
        // of it.
        okno_->podwyzka_brutto->deselect();
        QTest::keyClick(okno_->podwyzka_brutto, Qt::Key_Tab);
        QCOMPARE(nazwa_fokusu(), QStringLiteral("procenty_zdrowie"));
        QTest::keyClick(okno_->procenty_zdrowie, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nazwa_fokusu(), QStringLiteral("podwyzka_brutto"));
        QCOMPARE(okno_->podwyzka_brutto->selectedText(), QStringLiteral("1234"));

        QTest::mouseClick(okno_->lata_policja, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(nazwa_fokusu(), QStringLiteral("lata_policja"));
        QCOMPARE(okno_->lata_policja->selectedText(), QString());
    }

    // Return is the main key and Enter the one on the keypad; Qt gives them separate codes. Space
    // presses a QPushButton by itself, whereas the other two as a rule need it to be auto-default.
    void keyOnStartRunsCalculation_data() {
        QTest::addColumn<int>("klawisz");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void keyOnStartRunsCalculation() {
        QFETCH(int, klawisz);
        wpisz_poprawne_dane(*okno_);
        okno_->obliczenia->setFocus(Qt::TabFocusReason);
        // keyClick sends both press and release, which Space needs, since a button clicks when
        // that key is let go.
        QTest::keyClick(okno_->obliczenia, Qt::Key(klawisz));
        // The expected text also fixes the separators: a blank between thousands and a decimal
        // comma.
        QCOMPARE(okno_->podstawa->toPlainText(), QStringLiteral("4 333,33"));
        QCOMPARE(nazwa_fokusu(), QStringLiteral("obliczenia"));
    }

    void clickOnStartRunsCalculation() {
        wpisz_poprawne_dane(*okno_);
        QTest::mouseClick(okno_->obliczenia, Qt::LeftButton);
        QCOMPARE(okno_->podstawa->toPlainText(), QStringLiteral("4 333,33"));
    }

    // Return or Enter in an input box starts nothing: the window has no default button.
    void enterInInputBoxStartsNothing() {
        wpisz_poprawne_dane(*okno_);
        // A default button would react to Return pressed in another control of a dialog.
        QVERIFY(!okno_->obliczenia->isDefault());
        for (QLineEdit* pole : okno_->findChildren<QLineEdit*>()) {
            pole->setFocus(Qt::TabFocusReason);
            for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(pole, klawisz);
                // Checked after each key, with the box's name as the message, since the loop alone
                // would not tell which box started a run.
                QVERIFY2(wyniki_puste(*okno_), qPrintable(pole->objectName()));
            }
            QCOMPARE(nazwa_fokusu(), pole->objectName());
        }
    }

    // Enter in a result box is typing: a new line in the box, and no run.
    void enterInResultBoxIsANewLine() {
        wpisz_poprawne_dane(*okno_);
        // Three boxes stand for the rest: the first result, the last of today's results and the
        // last further year.
        for (QPlainTextEdit* pole : {okno_->podstawa, okno_->emerytura_netto_nowa, okno_->nowy20}) {
            pole->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(pole, QStringLiteral("7"));
            QTest::keyClick(pole, Qt::Key_Return);
            QTest::keyClick(pole, Qt::Key_Enter);
            QTest::keyClicks(pole, QStringLiteral("8"));
            // One line break comes from each key, hence the empty line between 7 and 8.
            QCOMPARE(pole->toPlainText(), QStringLiteral("7\n\n8"));
            QCOMPARE(nazwa_fokusu(), pole->objectName());
            // Emptied so that the final check finds only what a run would have written.
            pole->clear();
        }
        QVERIFY(wyniki_puste(*okno_));
    }

    // Coming back to the window from another one leaves a half-typed number as it was: the
    // text is selected when the box is entered from another control, not when the window is
    // merely activated again.
    void returningToWindowKeepsTypedText_data() {
        QTest::addColumn<bool>("klawiszem_tab");
        QTest::newRow("entered by a click") << false;
        QTest::newRow("entered by Tab") << true;
    }

    void returningToWindowKeepsTypedText() {
        QFETCH(bool, klawiszem_tab);
        QLineEdit* pole = okno_->podwyzka_brutto;
        // Both ways must end with "12" in the box. Tab selects the "0" and typing replaces it; the
        // click near the right edge puts the cursor behind it, so it has to be deleted first or
        // "012" would result.
        if (klawiszem_tab)
            QTest::keyClick(okno_->dochod_brutto, Qt::Key_Tab);
        else
            QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(pole->width() - 5, 10));
        QCOMPARE(nazwa_fokusu(), pole->objectName());
        if (!klawiszem_tab)
            QTest::keyClick(pole, Qt::Key_Backspace); // the "0" before the cursor
        QTest::keyClicks(pole, QStringLiteral("12"));

        QWidget inne_okno;
        inne_okno.setWindowTitle(QStringLiteral("inne"));
        inne_okno.show();
        inne_okno.activateWindow();
        // Activation is asynchronous. Without this wait the test might ask for the first window
        // back before it had ever lost activation, and would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&inne_okno));
        okno_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        // Qt gives the focus back to the control that had it when the window was left.
        QCOMPARE(nazwa_fokusu(), pole->objectName());

        // One more digit shows the state of the cursor and selection: "125" if both were kept, "5"
        // if "12" had been selected on return, "512" if the cursor had jumped to the front.
        QTest::keyClicks(pole, QStringLiteral("5"));
        QCOMPARE(pole->text(), QStringLiteral("125"));
    }

    // The button carries no keyboard accelerator; Alt with its letters starts nothing.
    void startHasNoShortcut() {
        wpisz_poprawne_dane(*okno_);
        // START has T twice, so four keys cover its letters.
        for (const Qt::Key litera : {Qt::Key_S, Qt::Key_T, Qt::Key_A, Qt::Key_R})
            QTest::keyClick(okno_->dochod_brutto, litera, Qt::AltModifier);
        QVERIFY(wyniki_puste(*okno_));
    }
};

// Supplies main with a QApplication and runs the private slots as tests, each once per row where a
// slot of the same name ending in _data exists. Q_OBJECT in a .cpp file needs the .moc include
// that follows.
QTEST_MAIN(OknoKlawiaturaTest)
#include "okno_klawiatura_test.moc"
