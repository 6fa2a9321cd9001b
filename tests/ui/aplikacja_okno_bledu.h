// Test helper: watches for the error box, records what it shows and presses its OK button.
//
// The box is modal, so the code under test waits inside it; a timer polling the application's
// modal widget runs in the box's own event loop, takes a snapshot and closes it. Any modal widget
// is closed, so a box that the code should not have opened ends up in the record rather than
// hanging the test.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <vector>

struct TObrazOknaBledu {
    QString tytul;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QString tekst;
    Qt::TextFormat format_tekstu = Qt::AutoText;
    QList<QAbstractButton*>::size_type liczba_przyciskow = 0;
    bool ma_przycisk_ok = false;
    // Who held the mouse grab while the box was open.
    QWidget* chwytajacy_mysz = nullptr;
};

class TObserwatorOknaBledu : public QObject {
public:
    explicit TObserwatorOknaBledu(std::vector<TObrazOknaBledu>& zapis, QObject* rodzic = nullptr)
        : QObject(rodzic), zapis_(zapis) {
        zegar_.setInterval(5);
        QObject::connect(&zegar_, &QTimer::timeout, this, [this] { sprawdz(); });
        zegar_.start();
    }

private:
    void sprawdz() {
        QWidget* modalny = QApplication::activeModalWidget();
        if (modalny == nullptr || !modalny->isVisible())
            return;
        auto* okno = qobject_cast<QMessageBox*>(modalny);
        if (okno == nullptr) {
            zapis_.push_back({});
            modalny->close();
            return;
        }
        TObrazOknaBledu obraz;
        obraz.tytul = okno->windowTitle();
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

    std::vector<TObrazOknaBledu>& zapis_;
    QTimer zegar_;
};
