// Shared by the window tests: the window under test, shown and active, and a watch for modal
// dialogs. The window opens modal windows only when asked to: the print and save dialogs, the
// boxes that refuse an action without results or say a file could not be written, the error box
// of a run that fails. A test that provokes one takes it out of the record; any other that turns
// up fails the test at cleanup.
#pragma once

#include "straz_dialogow.h"

#include "zorvan/okno/Program1.h"

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zorvan::testy {

// The title of the dialog in which the window saves its report as a PDF.
inline const QString TYTUL_ZAPISU = QStringLiteral("Zapisz wyliczenie jako PDF");

// A new window, shown and activated, as the user first sees it.
std::unique_ptr<TForm1> nowe_okno();

// Base of the tests that want a fresh window for every test function, set to a decimal comma
// and a blank between thousands whatever this machine's settings say, and no modal window left
// in the record at the end of each.
class TTestOkna : public QObject {
    Q_OBJECT

protected:
    std::vector<TObrazDialogu> dialogi_;
    TStrazDialogow straz_{dialogi_};
    std::unique_ptr<TForm1> okno_;

    // The boxes and dialogs shown so far, one still open included, taken out of the record.
    std::vector<TObrazDialogu> dialogi();

    // Saves the window's report as a PDF the user's way: Ctrl+S in the age box, and in the save
    // dialog the name `plik`, accepted. Checks that the save dialog alone opened and that the
    // file is there; returns the path the dialog proposed before.
    QString zapisz_pdf(const QString& plik);

    // Answers the print dialog that opens next (a printer that writes a PDF) with the file `plik`,
    // and closes any other box.
    void drukuj_do_pliku(const QString& plik);

    // Names `plik` in a file dialog that is open. QFileDialog::selectFile writes the name into its
    // box only while the box does not have the focus, which it may have taken by the time a test
    // answers the dialog: the dialog would then accept the name it proposed.
    static void nazwij_plik(QFileDialog& dialog, const QString& plik);

    // What a program prints on its standard output, or a text saying that it failed and why.
    static QString wyjscie_programu(const QStringList& polecenie);

    // The text of a PDF file as `pdftotext -layout` lays it out (poppler-utils): every page, or
    // page `strona` alone.
    static QString tekst_pdf(const QString& plik, int strona = 0);

private slots:
    void init();
    void cleanup();
};

} // namespace zorvan::testy
