// Draws the window for the README: a sample officer's data typed in, START pressed, the whole
// client area saved as a PNG. Run by script/screenshot under Xvfb, also at QT_SCALE_FACTOR=2.
//   okno_zrzut FILE.png
//   okno_zrzut --ciemny-pulpit FILE.png
//   okno_zrzut --raport FILE.pdf
//   okno_zrzut --podatek-2026 FILE.png
//   okno_zrzut --decyzja FILE.png
//   okno_zrzut --raport-decyzja FILE.pdf
//   okno_zrzut --ustawa FILE.png
// With --raport it writes the report the window saves with Ctrl+S for worked example (a), dated
// today, as the window draws it, the decision on its second page; script/screenshot turns the
// first page into docs/raport.png. With --raport-decyzja it writes the same for the officer of
// the window's picture under 2026's tax rules, whose second page becomes
// docs/raport-decyzja.png. With --decyzja the picture is the dialog "Odejść czy zostać?" the
// context menu opens for that officer under 2026's rules; with --ustawa the dialog "Według
// ustawy" for that officer, who joined on 1 September 2005 (art. 15a), the date typed in.
// With --ciemny-pulpit the desktop has a dark theme (Qt's Fusion style, light text on
// near-black): the picture is the screen round the window, with a line of another program's
// controls under it in that theme, to show the window keeping its own look.
// With --podatek-2026 the window taxes under 2026's rules, chosen as the context menu does, and
// the picture is the window with the title bar that names them: run it under a window manager,
// which draws the title bar (script/screenshot starts one).
#include "ciemny_motyw.h"
#include "zorvan/decyzja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/okno/Program1.h"
#include "zorvan/raport_qt/zapisz_raport.h"

#include <QAction>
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
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// The officer of the window's picture: 22 years and 4 months of service, 3 of them as a
// diver, 5 years of school, aged 47.
zorvan::TPolaFormularza przyklad_okna() {
    zorvan::TPolaFormularza pola;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
        zorvan::pole_wejsciowe(pola, i) = "0";
    pola.dochod_brutto = "6200";
    pola.podwyzka_brutto = "300";
    pola.lata_policja = "22";
    pola.miesiace_policja = "4";
    pola.lata_at = "3";
    pola.lata_szkola = "5";
    pola.lata_wiek = "47";
    return pola;
}

// That officer typed into the window, START pressed.
void wpisz_przyklad(TForm1& okno) {
    const zorvan::TPolaFormularza pola = przyklad_okna();
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i) {
        const std::string_view nazwa = zorvan::NAZWY_POL_WEJSCIOWYCH[i];
        auto* pole = okno.findChild<QLineEdit*>(
            QString::fromLatin1(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
        pole->setText(QString::fromStdString(zorvan::pole_wejsciowe(pola, i)));
    }
    QTest::mouseClick(okno.obliczenia, Qt::LeftButton);
    // Leave the keyboard focus where a user would next type, without a text cursor in a result.
    okno.dochod_brutto->setFocus(Qt::OtherFocusReason);
    okno.dochod_brutto->deselect();
}

// The report as the window saves it, with the decision of the same run on its second page.
int zapisz_raport(const QString& plik, zorvan::TPolaFormularza pola,
                  zorvan::TPrzepisyPodatkowe przepisy) {
    const zorvan::TSeparatory separatory{",", " "};
    const QDate dzis = QDate::currentDate();
    const std::optional<zorvan::TRaport> raport =
        zorvan::zbuduj_raport(pola, separatory, {dzis.year(), dzis.month(), dzis.day()}, przepisy);
    zorvan::TPolaFormularza wyniki = pola;
    const zorvan::TStanObliczen stan = zorvan::wykonaj_obliczenia(wyniki, separatory, przepisy);
    const std::optional<zorvan::TDecyzja> decyzja = zorvan::zbuduj_decyzje(
        wyniki,
        stan == zorvan::TStanObliczen::wyniki ? zorvan::TKoniecPrzebiegu::wyniki
                                              : zorvan::TKoniecPrzebiegu::ostrzezenie,
        separatory);
    QFile pdf(plik);
    if (!raport || !decyzja || !pdf.open(QIODevice::WriteOnly) ||
        !zorvan::zapisz_raport_pdf(*raport, separatory, pdf, &*decyzja)) {
        std::fprintf(stderr, "okno_zrzut: cannot write %s\n", qPrintable(plik));
        return 1;
    }
    return 0;
}

// Worked example (a): pay 4000, 15 years of service, aged 40, the other inputs left empty.
zorvan::TPolaFormularza przyklad_a() {
    zorvan::TPolaFormularza pola;
    pola.dochod_brutto = "4000";
    pola.lata_policja = "15";
    pola.lata_wiek = "40";
    return pola;
}

// The dialog the context menu's entry `nazwa` opens over `okno`, given `przygotuj` to fill in,
// saved once it is drawn.
int zapisz_dialog(TForm1& okno, const char* nazwa, const QString& plik,
                  const std::function<void(QWidget&)>& przygotuj) {
    auto* wpis = okno.findChild<QAction*>(QString::fromLatin1(nazwa));
    if (wpis == nullptr) {
        std::fprintf(stderr, "okno_zrzut: the window has no entry \"%s\"\n", nazwa);
        return 1;
    }
    bool zapisany = false;
    QTimer::singleShot(300, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        przygotuj(*dialog);
        QTest::qWait(200);
        zapisany = dialog->grab().save(plik, "PNG");
        dialog->close();
    });
    wpis->trigger();
    if (!zapisany) {
        std::fprintf(stderr, "okno_zrzut: cannot write %s\n", qPrintable(plik));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--raport") == 0)
        return zapisz_raport(QString::fromLocal8Bit(argv[2]), przyklad_a(),
                             zorvan::DOMYSLNE_PRZEPISY_PODATKOWE);
    if (argc == 3 && std::strcmp(argv[1], "--raport-decyzja") == 0)
        return zapisz_raport(QString::fromLocal8Bit(argv[2]), przyklad_okna(),
                             zorvan::TPrzepisyPodatkowe::rok_2026);
    const bool ciemny = argc == 3 && std::strcmp(argv[1], "--ciemny-pulpit") == 0;
    const bool podatek_2026 = argc == 3 && std::strcmp(argv[1], "--podatek-2026") == 0;
    const bool decyzja = argc == 3 && std::strcmp(argv[1], "--decyzja") == 0;
    const bool ustawa = argc == 3 && std::strcmp(argv[1], "--ustawa") == 0;
    if (argc != 2 && !ciemny && !podatek_2026 && !decyzja && !ustawa) {
        std::fprintf(stderr,
                     "usage: okno_zrzut [--ciemny-pulpit | --podatek-2026 | --decyzja | --ustawa] "
                     "FILE.png\n"
                     "       okno_zrzut --raport FILE.pdf | --raport-decyzja FILE.pdf\n");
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
    if (podatek_2026 || decyzja || ustawa)
        okno.ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
    wpisz_przyklad(okno);
    if (decyzja)
        return zapisz_dialog(okno, "decyzja", plik, [](QWidget&) {});
    if (ustawa)
        return zapisz_dialog(okno, "ustawa", plik, [](QWidget& dialog) {
            auto* data = dialog.findChild<QLineEdit*>(QStringLiteral("data_przyjecia"));
            auto* pokaz = dialog.findChild<QPushButton*>(QStringLiteral("pokaz_ustawe"));
            if (data == nullptr || pokaz == nullptr)
                return;
            data->setText(QStringLiteral("01.09.2005"));
            pokaz->click();
        });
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
