// Draws the window for the README: a sample officer's data typed in, START pressed, the whole
// client area saved as a PNG. Run by script/screenshot under Xvfb, also at QT_SCALE_FACTOR=2.
//   okno_zrzut FILE.png
//   okno_zrzut --ciemny-pulpit FILE.png
//   okno_zrzut --raport FILE.pdf
//   okno_zrzut --podatek-2026 FILE.png
// With --raport it writes the report the window saves with Ctrl+S for worked example (a), dated
// today, as the window draws it; script/screenshot turns it into docs/raport.png.
// With --ciemny-pulpit the desktop has a dark theme (Qt's Fusion style, light text on
// near-black): the picture is the screen round the window, with a line of another program's
// controls under it in that theme, to show the window keeping its own look.
// With --podatek-2026 the window taxes under 2026's rules, chosen as the context menu does, and
// the picture is the window with the title bar that names them: run it under a window manager,
// which draws the title bar (script/screenshot starts one).
#include "ciemny_motyw.h"
#include "zorvan/okno/Program1.h"
#include "zorvan/raport_qt/zapisz_raport.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The 22 years and 4 months of service, 3 of them as a diver, 5 years of school, aged 47.
void wpisz_przyklad(TForm1& okno) {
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
}

// Worked example (a): pay 4000, 15 years of service, aged 40; the report as the window saves it.
int zapisz_raport(const QString& plik) {
    zorvan::TPolaFormularza pola;
    pola.dochod_brutto = "4000";
    pola.lata_policja = "15";
    pola.lata_wiek = "40";
    const zorvan::TSeparatory separatory{",", " "};
    const QDate dzis = QDate::currentDate();
    const std::optional<zorvan::TRaport> raport =
        zorvan::zbuduj_raport(pola, separatory, {dzis.year(), dzis.month(), dzis.day()});
    QFile pdf(plik);
    if (!raport || !pdf.open(QIODevice::WriteOnly) ||
        !zorvan::zapisz_raport_pdf(*raport, separatory, pdf)) {
        std::fprintf(stderr, "okno_zrzut: cannot write %s\n", qPrintable(plik));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--raport") == 0)
        return zapisz_raport(QString::fromLocal8Bit(argv[2]));
    const bool ciemny = argc == 3 && std::strcmp(argv[1], "--ciemny-pulpit") == 0;
    const bool podatek_2026 = argc == 3 && std::strcmp(argv[1], "--podatek-2026") == 0;
    if (argc != 2 && !ciemny && !podatek_2026) {
        std::fprintf(stderr, "usage: okno_zrzut [--ciemny-pulpit | --podatek-2026] FILE.png\n"
                             "       okno_zrzut --raport FILE.pdf\n");
        return 2;
    }
    const QString plik = QString::fromLocal8Bit(argv[argc - 1]);

    // The desktop behind the window: another program's background and controls, in the theme.
    QWidget pulpit;
    if (ciemny) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(zorvan::ciemny_motyw());
        pulpit.setWindowFlags(Qt::FramelessWindowHint);
        pulpit.setGeometry(QGuiApplication::primaryScreen()->geometry());
        pulpit.setAutoFillBackground(true);
        auto* wiersz = new QWidget(&pulpit);
        auto* uklad = new QHBoxLayout(wiersz);
        uklad->addWidget(new QLabel(QStringLiteral("Inny program w ciemnym motywie:")));
        uklad->addWidget(new QLineEdit(QStringLiteral("pole tekstowe")));
        uklad->addWidget(new QPushButton(QStringLiteral("Przycisk")));
        wiersz->move(206, 146 + 554 + 8);
        pulpit.show();
        if (!QTest::qWaitForWindowExposed(&pulpit)) {
            std::fprintf(stderr, "okno_zrzut: the desktop was not shown\n");
            return 1;
        }
    }

    TForm1 okno;
    // As a Polish user sees it: a decimal comma and a blank between thousands.
    okno.ustaw_separatory({",", " "});
    okno.show();
    if (!QTest::qWaitForWindowExposed(&okno)) {
        std::fprintf(stderr, "okno_zrzut: the window was not shown\n");
        return 1;
    }
    if (podatek_2026)
        okno.ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
    wpisz_przyklad(okno);
    // The window manager's title bar is drawn by another program: give it time.
    QTest::qWait(podatek_2026 ? 1000 : 100);

    QPixmap obraz;
    if (ciemny) {
        obraz = okno.screen()->grabWindow(0, okno.x() - 16, okno.y() - 16, okno.width() + 32,
                                          okno.height() + 16 + 56);
    } else if (podatek_2026) {
        const QRect ramka = okno.frameGeometry();
        obraz = okno.screen()->grabWindow(0, ramka.x(), ramka.y(), ramka.width(), ramka.height());
    } else {
        obraz = okno.grab();
    }
    if (!obraz.save(plik, "PNG")) {
        std::fprintf(stderr, "okno_zrzut: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
