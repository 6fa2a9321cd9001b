// The bare comparison program: a window with the same number and kinds of widgets as Zorvan's
// (labels, input boxes, result boxes, one button, one group box, two picture boxes), but no
// calculation, pictures, icon or error guard. With --czcionki the widgets also get the window's
// eight fonts (pixel sizes 10 to 16, bold and regular), to show what the fonts alone cost.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {

bool czcionki = false;

void ustaw(QWidget* w, int piksele, bool pogrubiona) {
    if (!czcionki)
        return;
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    w->setFont(f);
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    czcionki = aplikacja.arguments().contains(QStringLiteral("--czcionki"));
    if (czcionki)
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
    QWidget okno;
    okno.setFixedSize(953, 554);
    auto* grupa = new QGroupBox(&okno);
    grupa->setGeometry(338, 123, 281, 423);
    ustaw(new QPushButton(QStringLiteral("S  T  A  R  T"), &okno), 16, true);
    new QLabel(&okno); // banner
    new QLabel(grupa); // logo
    for (int i = 0; i < 16; ++i)
        for (int i = 0; i < 16; ++i) {
            auto* pole = new QLineEdit(QStringLiteral("0"), &okno);
            pole->setGeometry(10, 90 + 25 * i, 50, 21);
            ustaw(pole, 11, true);
        }
    for (int i = 0; i < 7; ++i) {
        auto* pole = new QPlainTextEdit(grupa);
        pole->setGeometry(2, 87 + 50 * i, 277, 26);
        ustaw(pole, 13, true);
    }
    for (int i = 0; i < 40; ++i) {
        auto* pole = new QPlainTextEdit(&okno);
        pole->setGeometry(696 + 144 * (i % 2), 152 + 16 * (i / 2), 81, 17);
        ustaw(pole, 10, true);
    }
    // 50 labels in the window, 13 in the group; most 11 px bold, a few in the other sizes.
    const std::pair<int, bool> CZCIONKI_ETYKIET[] = {
        {11, false}, {13, true}, {14, true}, {16, true}};
    for (int i = 0; i < 63; ++i) {
        auto* etykieta =
            new QLabel(QStringLiteral("etykieta"), i < 50 ? &okno : static_cast<QWidget*>(grupa));
        const auto [piksele, pogrubiona] = i < 4 ? CZCIONKI_ETYKIET[i] : std::pair{11, true};
        ustaw(etykieta, piksele, pogrubiona);
        etykieta->setGeometry(10, 10 + 8 * i, 120, 13);
    }
    okno.show();
    return aplikacja.exec();
}
