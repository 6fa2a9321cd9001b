// Test helper: watches for modal dialogs, records what each one shows and closes it.
//
// A modal box makes the code under test wait inside it; a timer polling the application's modal
// widget runs in the box's own event loop, takes a snapshot and closes it (an error box through
// its OK button). Every modal window is closed, so a box that the code should not have opened
// ends up in the record rather than hanging the test. A test that wants to fill in a dialog (a
// file name, a printer) hands the watch an answer, which then closes the dialog its own way.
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

    // From now on a modal window that is not a message box goes, after its snapshot, to
    // `odpowiedz`, which must close it (accept or reject); an empty function restores closing.
    void ustaw_odpowiedz(std::function<void(QWidget*)> odpowiedz);

private:
    std::vector<TObrazDialogu>& zapis_;
    QTimer zegar_;
    std::function<void(QWidget*)> odpowiedz_;
};

// The titles of the recorded windows, for a readable comparison.
QStringList tytuly(const std::vector<TObrazDialogu>& zapis);

} // namespace zorvan::testy
