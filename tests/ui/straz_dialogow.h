// Test helper: watches for modal dialogs, records what each one shows and closes it.
//
// A modal box makes the code under test wait inside it; a timer polling the application's modal
// widget runs in the box's own event loop, takes a snapshot and closes it (an error box through
// its OK button). Every modal window is closed, so a box that the code should not have opened
// ends up in the record rather than hanging the test. A test that wants to fill in a dialog (a
// file name, a printer), or to act while a box is open, hands the watch an answer, which then
// closes the window its own way.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace zorvan::testy {

// What a modal window showed. Only the title is known for a window that is not a message box.
struct TObrazDialogu {
    QString tytul;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QString tekst;
    Qt::TextFormat format_tekstu = Qt::AutoText;
    QList<QAbstractButton*>::size_type liczba_przyciskow = 0;
    bool ma_przycisk_ok = false;
    // Who held the mouse grab while the box was open.
    QWidget* chwytajacy_mysz = nullptr;
};

class TStrazDialogow : public QObject {
public:
    // Appends to `zapis`, which must outlive the watch, one snapshot per modal window met.
    explicit TStrazDialogow(std::vector<TObrazDialogu>& zapis, QObject* rodzic = nullptr);

    // Looks at once rather than at the next tick: a modal window shown without a loop of its
    // own is still open when the test ends.
    void sprawdz();

    // From now on every modal window goes, after its snapshot, to `odpowiedz`, which must
    // close it (accept, reject, or `zamknij`); an empty function restores closing. A window
    // opened while the answer runs is met too, and handed to the answer in turn.
    void ustaw_odpowiedz(std::function<void(QWidget*)> odpowiedz);

    // How the watch closes a window without an answer: a message box through its OK button
    // (its only way out but Escape), any other window with close().
    static void zamknij(QWidget* okno);

private:
    std::vector<TObrazDialogu>& zapis_;
    QTimer zegar_;
    std::function<void(QWidget*)> odpowiedz_;
    // The window the answer is working on, which the watch must not record twice while the
    // answer runs.
    QWidget* w_odpowiedzi_ = nullptr;
};

// The titles of the recorded windows, for a readable comparison.
QStringList tytuly(const std::vector<TObrazDialogu>& zapis);

// What tells `obraz` apart from the program's error box saying `tekst`: a message box titled
// `tytul` with the critical icon, OK as its only button and its text as plain text (it quotes
// what the user typed), shown with no widget holding the mouse grab. Empty when nothing does.
// The box takes its title from the application's display name, which TAplikacja sets to
// "Zorvan"; a test under a plain QApplication passes that application's own.
QString roznica_od_okna_bledu(const TObrazDialogu& obraz, const QString& tekst,
                              const QString& tytul = QStringLiteral("Zorvan"));

} // namespace zorvan::testy
