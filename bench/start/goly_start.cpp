// The bare comparison program: a window with the same number and kinds of widgets as Zorvan's
// (labels, input boxes, result boxes, one button, one group box, two picture boxes), but no
// calculation, pictures, fonts, icon or error guard.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QWidget okno;
    okno.setFixedSize(953, 554);
    auto* grupa = new QGroupBox(&okno);
    grupa->setGeometry(338, 123, 281, 423);
    new QPushButton(QStringLiteral("S  T  A  R  T"), &okno);
    new QLabel(&okno); // banner
    new QLabel(grupa); // logo
    for (int i = 0; i < 16; ++i)
        (new QLineEdit(QStringLiteral("0"), &okno))->setGeometry(10, 90 + 25 * i, 50, 21);
    for (int i = 0; i < 7; ++i)
        (new QPlainTextEdit(grupa))->setGeometry(2, 87 + 50 * i, 277, 26);
    for (int i = 0; i < 40; ++i)
        (new QPlainTextEdit(&okno))->setGeometry(696 + 144 * (i % 2), 152 + 16 * (i / 2), 81, 17);
    for (int i = 0; i < 63; ++i) // 50 labels in the window, 13 in the group
        new QLabel(QStringLiteral("etykieta"), i < 50 ? &okno : static_cast<QWidget*>(grupa));
    okno.show();
    return aplikacja.exec();
}
