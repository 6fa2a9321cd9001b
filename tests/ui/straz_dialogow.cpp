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
    if (modalny == nullptr || !modalny->isVisible())
        return;
    TObrazDialogu obraz;
    obraz.tytul = modalny->windowTitle();
    auto* okno = qobject_cast<QMessageBox*>(modalny);
    if (okno == nullptr) {
        zapis_.push_back(obraz);
        if (odpowiedz_)
            odpowiedz_(modalny);
        else
            modalny->close();
        return;
    }
    obraz.ikona = okno->icon();
    obraz.tekst = okno->text();
    obraz.format_tekstu = okno->textFormat();
    obraz.liczba_przyciskow = okno->buttons().size();
    obraz.ma_przycisk_ok = okno->button(QMessageBox::Ok) != nullptr;
    obraz.chwytajacy_mysz = QWidget::mouseGrabber();
    zapis_.push_back(obraz);
    if (QAbstractButton* ok = okno->button(QMessageBox::Ok))
        ok->click();
    else
        okno->reject();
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

} // namespace zorvan::testy
