#include "dane_okna.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zorvan::testy {

void wpisz(TForm1& okno, const Wejscia& wejscia) {
    for (QLineEdit* pole : okno.findChildren<QLineEdit*>())
        pole->setText(QStringLiteral("0"));
    for (const auto& [nazwa, tekst] : wejscia)
        okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa))->setText(tekst);
}

void start(TForm1& okno) {
    QTest::mouseClick(okno.obliczenia, Qt::LeftButton);
}

void zostaw_bez_wynikow(TForm1& okno, const Wejscia& wejscia, TBezWynikow stan) {
    if (stan == TBezWynikow::nic)
        return;
    wpisz(okno, wejscia);
    start(okno);
    okno.dochod_brutto->setText(stan == TBezWynikow::blad ? okno.dochod_brutto->text() + 'x'
                                                          : QStringLiteral("0"));
    start(okno);
}

TCzytnikEkranu::TCzytnikEkranu() {
    QAccessible::setActive(true);
}

TCzytnikEkranu::~TCzytnikEkranu() {
    QAccessible::setActive(false);
}

} // namespace zorvan::testy
