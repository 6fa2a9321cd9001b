// Where the window opens: at 216, 146 when its whole frame fits there on the screen, moved just
// enough to fit otherwise. The window's own test runs on a 1024 x 768 screen.
#include "test_okna.h"
#include "zorvan/okno/Program1.h"
#include "zorvan/okno/polozenie_okna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using zorvan::testy::nowe_okno;

class OknoPolozenieTest : public QObject {
    Q_OBJECT

private slots:
    // The frame of a window manager's decoration: 4-pixel borders and a 29-pixel title bar
    // round the 953 x 554 client area.
    void placement_data() {
        QTest::addColumn<QRect>("obszar");
        QTest::addColumn<QSize>("ramka");
        QTest::addColumn<QPoint>("polozenie");
        const QSize ramka(961, 587);
        QTest::newRow("1920x1080, panel below")
            << QRect(0, 0, 1920, 1040) << ramka << QPoint(216, 146);
        QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << ramka << QPoint(216, 146);
        QTest::newRow("1366x768, panel above")
            << QRect(0, 32, 1366, 736) << ramka << QPoint(216, 146);
        QTest::newRow("1366x768, panel below: up by 5")
            << QRect(0, 0, 1366, 728) << ramka << QPoint(216, 141);
        QTest::newRow("1024x768, panel below: left by 153")
            << QRect(0, 0, 1024, 740) << ramka << QPoint(63, 146);
        QTest::newRow("just fits") << QRect(0, 0, 1177, 733) << ramka << QPoint(216, 146);
        QTest::newRow("a pixel short each way")
            << QRect(0, 0, 1176, 732) << ramka << QPoint(215, 145);
        QTest::newRow("800x600, panel above: too small, top-left corner kept")
            << QRect(0, 24, 800, 576) << ramka << QPoint(0, 24);
        QTest::newRow("main screen right of another, 216,146 on neither")
            << QRect(1920, 0, 1280, 1024) << ramka << QPoint(1920, 146);
        QTest::newRow("main screen below another")
            << QRect(0, 1080, 1366, 728) << ramka << QPoint(216, 1080);
        QTest::newRow("no decoration, 1024x768")
            << QRect(0, 0, 1024, 768) << QSize(953, 554) << QPoint(71, 146);
    }

    void placement() {
        QFETCH(QRect, obszar);
        QFETCH(QSize, ramka);
        QFETCH(QPoint, polozenie);
        QCOMPARE(zorvan::polozenie_okna(zorvan::POLOZENIE_OKNA, obszar, ramka), polozenie);
    }

    // 953 pixels do not fit right of 216 on a 1024-pixel screen: the window moves left until
    // its right edge meets the screen's; 146 + 554 fits in 768 and stays.
    void windowMovesOntoSmallScreen() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
        const std::unique_ptr<TForm1> okno = nowe_okno();
        QCOMPARE(okno->size(), QSize(953, 554));
        const QRect ramka = okno->frameGeometry();
        QCOMPARE(ramka.top(), 146);
        QCOMPARE(ramka.right(), 1023);
        QCOMPARE(ramka.topLeft(),
                 zorvan::polozenie_okna({216, 146}, {0, 0, 1024, 768}, ramka.size()));
    }
};

QTEST_MAIN(OknoPolozenieTest)
#include "okno_polozenie_test.moc"
