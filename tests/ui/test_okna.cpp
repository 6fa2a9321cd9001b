/*
 * Gives each window test a fresh TForm1 and drives its save and print dialogs through the shared
 * watch. init builds the window before a test function and cleanup destroys it after, while the
 * watch and its record live on across them. An answer handed to the watch runs while the dialog is
 * open, so it is installed before the action that opens one. The PDF helpers then run an external
 * program to read back what was written.
 */
#include "test_okna.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <utility>

namespace zorvan::testy {

std::unique_ptr<TForm1> nowe_okno() {
    auto okno = std::make_unique<TForm1>();
    okno->show();
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno.get()))
        qWarning("the window did not become active");
    return okno;
}

void TTestOkna::init() {
    okno_ = nowe_okno();
    okno_->ustaw_separatory({",", " "});
}

void TTestOkna::cleanup() {
    okno_.reset();
    straz_.sprawdz();
    // Emptying the record inside the comparison keeps a leftover box from failing the next test
    // too.
    QCOMPARE(tytuly(std::exchange(dialogi_, {})), QStringList());
}

std::vector<TObrazDialogu> TTestOkna::dialogi() {
    straz_.sprawdz();
    return std::exchange(dialogi_, {});
}

QString TTestOkna::zapisz_pdf(const QString& plik) {
    QString proponowany;
    straz_.ustaw_odpowiedz([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) {
            w->close();
            return;
        }
        // Read before nazwij_plik replaces the selection; value(0) gives an empty string when
        // nothing is selected.
        proponowany = dialog->selectedFiles().value(0);
        nazwij_plik(*dialog, plik);
        // QFileDialog::accept is protected; through the base it is public, and the virtual call
        // still runs the override.
        static_cast<QDialog*>(dialog)->accept();
    });
    // The window's shortcuts reach it while it is active; the offscreen platform gives the
    // activation back to nobody after an earlier file dialog.
    okno_->activateWindow();
    // QVERIFY returns without a value on failure, which only a void lambda allows here; the
    // failure is recorded and the function goes on.
    [&] { QVERIFY(QTest::qWaitForWindowActive(okno_.get())); }();
    okno_->lata_wiek->setFocus(Qt::OtherFocusReason);
    QTest::keySequence(okno_->lata_wiek, QKeySequence(Qt::CTRL | Qt::Key_S));
    // The answer refers to this function's locals, so it must be gone before they are.
    straz_.ustaw_odpowiedz({});
    const std::vector<TObrazDialogu> pokazane = dialogi();
    [&] {
        QCOMPARE(tytuly(pokazane), QStringList{TYTUL_ZAPISU});
        QVERIFY2(QFileInfo::exists(plik), qPrintable(plik));
    }();
    return proponowany;
}

void TTestOkna::drukuj_do_pliku(const QString& plik) {
    // Captures the name by copy, since the answer stays installed after this function returns.
    straz_.ustaw_odpowiedz([plik](QWidget* w) {
        auto* nazwa = w->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (nazwa == nullptr) {
            w->close();
            return;
        }
        nazwa->setText(plik);
        static_cast<QDialog*>(w)->accept();
    });
}

void TTestOkna::nazwij_plik(QFileDialog& dialog, const QString& plik) {
    if (QWidget* fokus = dialog.focusWidget())
        fokus->clearFocus();
    dialog.selectFile(plik);
}

QString TTestOkna::wyjscie_programu(const QStringList& polecenie) {
    QProcess proces;
    proces.start(polecenie.front(), polecenie.mid(1));
    // A program that cannot start, or runs past 30 seconds, fails the wait.
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0)
        return QStringLiteral("failed: ") + polecenie.join(' ') + QStringLiteral(": ") +
               proces.errorString() + ' ' + QString::fromLocal8Bit(proces.readAllStandardError());
    return QString::fromUtf8(proces.readAllStandardOutput());
}

QString TTestOkna::tekst_pdf(const QString& plik, int strona) {
    QStringList polecenie{QStringLiteral("pdftotext"), QStringLiteral("-layout")};
    // Page 3 gives "-f 3 -l 3"; with 0 no range is passed.
    if (strona > 0)
        polecenie << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l")
                  << QString::number(strona);
    return wyjscie_programu(polecenie << plik << QStringLiteral("-"));
}

} // namespace zorvan::testy
