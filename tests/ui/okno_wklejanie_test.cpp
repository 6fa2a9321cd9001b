// Text that arrives in an input box from outside the keyboard: pasted, dropped or committed by an
// input method. A spreadsheet cell comes with a line break after it; a one-line box keeps the
// text up to the first line break, as a native one-line box does, and never holds the break.
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum class Droga { wklejenie, upuszczenie, metoda_wprowadzania };

// Brings `tekst` into `pole` at its cursor (or over its selection) the way `droga` does.
void wprowadz(QLineEdit* pole, Droga droga, const QString& tekst) {
    switch (droga) {
    case Droga::wklejenie:
        QGuiApplication::clipboard()->setText(tekst);
        QTest::keySequence(pole, QKeySequence::Paste);
        break;
    case Droga::upuszczenie: {
        // Dropped right of the last character: the text goes in at the end.
        QMimeData dane;
        dane.setText(tekst);
        const QPointF punkt(pole->width() - 4, pole->height() / 2);
        QDragEnterEvent wejscie(punkt.toPoint(), Qt::CopyAction, &dane, Qt::LeftButton, {});
        QApplication::sendEvent(pole, &wejscie);
        QDragMoveEvent ruch(punkt.toPoint(), Qt::CopyAction, &dane, Qt::LeftButton, {});
        QApplication::sendEvent(pole, &ruch);
        QDropEvent upuszczenie(punkt, Qt::CopyAction, &dane, Qt::LeftButton, {});
        QApplication::sendEvent(pole, &upuszczenie);
        break;
    }
    case Droga::metoda_wprowadzania: {
        QInputMethodEvent zatwierdzenie;
        zatwierdzenie.setCommitString(tekst);
        QApplication::sendEvent(pole, &zatwierdzenie);
        break;
    }
    }
}

bool ma_podzial_wiersza(const QString& tekst) {
    for (const QChar znak : tekst)
        if (QStringLiteral("\n\r\v\f\u0085\u2028\u2029").contains(znak))
            return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Droga)

class OknoWklejanieTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

private slots:
    void lineBreakEndsTheInsertedText_data() {
        QTest::addColumn<Droga>("droga");
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("wstawiany");
        QTest::addColumn<QString>("po");

        const struct {
            const char* nazwa;
            Droga droga;
        } drogi[] = {{"paste", Droga::wklejenie},
                     {"drop", Droga::upuszczenie},
                     {"input method", Droga::metoda_wprowadzania}};
        for (const auto& d : drogi) {
            // Named copies: clang 14 cannot capture a structured binding in a lambda.
            const char* const nazwa = d.nazwa;
            const Droga droga = d.droga;
            const auto wiersz = [&](const char* przypadek) -> QTestData& {
                return QTest::addRow("%s: %s", nazwa, przypadek) << droga;
            };
            // Typed "12" with the cursor after the "1"; a drop lands after the "2".
            const char* const po_wstawieniu = droga == Droga::upuszczenie ? "125" : "152";
            // clang-format off
            wiersz("spreadsheet cell, CR LF") << "" << "3000\r\n" << "3000";
            wiersz("LF") << "" << "3000\n" << "3000";
            wiersz("two cells") << "" << "3000\n4000\n" << "3000";
            wiersz("lone CR") << "" << "3000\r" << "3000";
            wiersz("Unicode line separator") << "" << "30\u202800" << "30";
            wiersz("paragraph separator") << "" << "30\u202900" << "30";
            wiersz("next line") << "" << "30\u008500" << "30";
            wiersz("vertical tab") << "" << "30\v00" << "30";
            wiersz("form feed") << "" << "30\f00" << "30";
            wiersz("text after the cursor stays") << "12" << "5\r\n6" << po_wstawieniu;
            wiersz("break first: nothing arrives") << "12" << "\n3000" << "12";
            // Not line breaks: a tab and blanks stay, as typed ones would.
            wiersz("tab and blanks stay") << "" << "30\t 00 " << "30\t 00 ";
            // clang-format on
        }
    }

    void lineBreakEndsTheInsertedText() {
        QFETCH(Droga, droga);
        QFETCH(QString, przed);
        QFETCH(QString, wstawiany);
        QFETCH(QString, po);

        QLineEdit* pole = okno_->podwyzka_brutto;
        QTest::keyClick(okno_->dochod_brutto, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pole);
        QTest::keyClick(pole, Qt::Key_Delete); // the selected "0"
        QTest::keyClicks(pole, przed);
        if (!przed.isEmpty())
            pole->setCursorPosition(1);
        wprowadz(pole, droga, wstawiany);
        QCOMPARE(pole->text(), po);
        QVERIFY(!ma_podzial_wiersza(pole->text()));
    }

    // The pasted spreadsheet cell computes like the typed number, with no box.
    void pastedCellComputes() {
        QGuiApplication::clipboard()->setText(QStringLiteral("4000\r\n"));
        QTest::keySequence(okno_->dochod_brutto, QKeySequence::Paste);
        okno_->lata_policja->setText(QStringLiteral("15"));
        okno_->lata_wiek->setText(QStringLiteral("40"));
        QTest::mouseClick(okno_->obliczenia, Qt::LeftButton);
        QCOMPARE(okno_->podstawa->toPlainText(), QStringLiteral("4 333,33"));
    }

    // A text set by the program is held to one line as well.
    void setTextKeepsOneLine() {
        okno_->miesiace_cywil->setText(QStringLiteral("7\r\n8"));
        QCOMPARE(okno_->miesiace_cywil->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(OknoWklejanieTest)
#include "okno_wklejanie_test.moc"
