// Draws the window for the README: a sample officer's data typed in, START pressed, the whole
// client area saved as a PNG. Run by script/screenshot under Xvfb, also at QT_SCALE_FACTOR=2.
//   okno_zrzut <file.png>
#include "zorvan/okno/Program1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: okno_zrzut FILE.png\n");
        return 2;
    }
    TForm1 okno;
    // As a Polish user sees it: a decimal comma and a blank between thousands.
    okno.ustaw_separatory({",", " "});
    okno.show();
    if (!QTest::qWaitForWindowExposed(&okno)) {
        std::fprintf(stderr, "okno_zrzut: the window was not shown\n");
        return 1;
    }

    // 22 years and 4 months of service, 3 of them as a diver, 5 years of school, aged 47.
    const std::pair<QLineEdit*, const char*> dane[] = {
        {okno.dochod_brutto, "6200"}, {okno.podwyzka_brutto, "300"}, {okno.lata_policja, "22"},
        {okno.miesiace_policja, "4"}, {okno.lata_at, "3"},           {okno.lata_szkola, "5"},
        {okno.lata_wiek, "47"}};
    for (const auto& [pole, tekst] : dane)
        pole->setText(QString::fromLatin1(tekst));
    QTest::mouseClick(okno.obliczenia, Qt::LeftButton);
    // Leave the keyboard focus where a user would next type, without a text cursor in a result.
    okno.dochod_brutto->setFocus(Qt::OtherFocusReason);
    okno.dochod_brutto->deselect();
    QTest::qWait(100);

    if (!okno.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "okno_zrzut: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
