/*
 * Polls every 5 ms for the application's active modal window, appends a snapshot of it to the
 * caller's record, then closes the window or passes it to the installed answer. Answers can nest,
 * so the window being answered is kept in a member and put back on the way out. The two functions
 * at the end turn the record into text that a test can compare.
 */
#include "straz_dialogow.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace zorvan::testy {

TStrazDialogow::TStrazDialogow(std::vector<TObrazDialogu>& zapis, QObject* rodzic)
    : QObject(rodzic), zapis_(zapis) {
    zegar_.setInterval(5);
    connect(&zegar_, &QTimer::timeout, this, &TStrazDialogow::sprawdz);
    zegar_.start();
}

void TStrazDialogow::sprawdz() {
    QWidget* modalny = QApplication::activeModalWidget();
    if (modalny == nullptr || !modalny->isVisible() || modalny == w_odpowiedzi_)
        return;
    TObrazDialogu obraz;
    obraz.tytul = modalny->windowTitle();
    if (auto* okno = qobject_cast<QMessageBox*>(modalny)) {
        obraz.ikona = okno->icon();
        obraz.tekst = okno->text();
        obraz.format_tekstu = okno->textFormat();
        obraz.liczba_przyciskow = okno->buttons().size();
        obraz.ma_przycisk_ok = okno->button(QMessageBox::Ok) != nullptr;
        obraz.chwytajacy_mysz = QWidget::mouseGrabber();
    }
    // Recorded before the window is closed or answered, so a window opened from within an answer
    // comes after its parent in the record.
    zapis_.push_back(obraz);
    if (!odpowiedz_) {
        zamknij(modalny);
        return;
    }
    // If the answer to window A opens B, the inner call saves A here and restores it afterwards,
    // so A is still skipped while the rest of its answer runs.
    QWidget* const poprzedni = std::exchange(w_odpowiedzi_, modalny);
    // Qt does not fire a timer again while its own tick is running, and the tick that found this
    // window runs until the answer returns: a window that the answer's input opens is watched
    // for by a timer of the answer's own.
    QTimer zegar_odpowiedzi;
    zegar_odpowiedzi.setInterval(zegar_.interval());
    connect(&zegar_odpowiedzi, &QTimer::timeout, this, &TStrazDialogow::sprawdz);
    zegar_odpowiedzi.start();
    odpowiedz_(modalny);
    w_odpowiedzi_ = poprzedni;
}

void TStrazDialogow::zamknij(QWidget* okno) {
    auto* komunikat = qobject_cast<QMessageBox*>(okno);
    // QMessageBox ignores close() when it has no escape button, so a box without OK is ended
    // through reject() instead.
    if (komunikat == nullptr)
        okno->close();
    else if (QAbstractButton* ok = komunikat->button(QMessageBox::Ok))
        ok->click();
    else
        komunikat->reject();
}

void TStrazDialogow::ustaw_odpowiedz(std::function<void(QWidget*)> odpowiedz) {
    odpowiedz_ = std::move(odpowiedz);
}

QStringList tytuly(const std::vector<TObrazDialogu>& zapis) {
    QStringList wynik;
    for (const TObrazDialogu& obraz : zapis)
        wynik << obraz.tytul;
    return wynik;
}

// Gathers all the differences rather than stopping at the first. A window that is not a message
// box keeps the snapshot's defaults, so it differs at least in icon, button count and text format.
QString roznica_od_okna_bledu(const TObrazDialogu& obraz, const QString& tekst,
                              const QString& tytul) {
    QStringList roznice;
    if (obraz.tytul != tytul)
        roznice << QStringLiteral("title \"%1\"").arg(obraz.tytul);
    if (obraz.ikona != QMessageBox::Critical)
        roznice << QStringLiteral("icon %1").arg(int(obraz.ikona));
    // Both tests are needed: OK beside Cancel fails on the count, a lone Cancel on the missing OK.
    if (obraz.liczba_przyciskow != 1 || !obraz.ma_przycisk_ok)
        roznice << QStringLiteral("%1 buttons, OK among them: %2")
                       .arg(obraz.liczba_przyciskow)
                       .arg(obraz.ma_przycisk_ok ? "yes" : "no");
    if (obraz.format_tekstu != Qt::PlainText)
        roznice << QStringLiteral("text format %1").arg(int(obraz.format_tekstu));
    if (obraz.chwytajacy_mysz != nullptr)
        roznice
            << QStringLiteral("the mouse grabbed by %1").arg(obraz.chwytajacy_mysz->objectName());
    if (obraz.tekst != tekst)
        roznice << QStringLiteral("text \"%1\" instead of \"%2\"").arg(obraz.tekst, tekst);
    return roznice.join(QStringLiteral("; "));
}

} // namespace zorvan::testy
