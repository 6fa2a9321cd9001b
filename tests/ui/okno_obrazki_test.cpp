// The two pictures: the embedded JPEGs decode to their sizes, a broken JPEG gives an empty
// picture instead of ending the program, and a picture box draws its image unscaled from the
// top-left corner, clipped to the box.
#include "test_okna.h"
#include "zorvan/okno/Program1.h"
#include "zorvan/okno/dekoduj_jpeg.h"
#include "zorvan/okno/osadzone_jpegi.h"
#include "zorvan/okno/pole_obrazu.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImageWriter>
#include <QTest>

#include <vector>

using zorvan::dekoduj_jpeg;

Q_DECLARE_METATYPE(std::vector<unsigned char>)

namespace {

std::vector<unsigned char> bajty(std::span<const unsigned char> dane) {
    return {dane.begin(), dane.end()};
}

// A picture is in colour when some pixel is not grey.
bool kolorowy(const QImage& obraz) {
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return true;
        }
    return false;
}

} // namespace

class OknoObrazkiTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

private slots:
    void embeddedPictures() {
        const QImage fotka = dekoduj_jpeg(zorvan::jpeg_fotka());
        QCOMPARE(fotka.size(), QSize(953, 65));
        QVERIFY(kolorowy(fotka));
        const QImage logo = dekoduj_jpeg(zorvan::jpeg_logo());
        QCOMPARE(logo.size(), QSize(64, 34));
        QVERIFY(kolorowy(logo));
        QCOMPARE(okno_->fotka->obraz().size(), QSize(953, 65));
        QCOMPARE(okno_->logo->obraz().size(), QSize(64, 34));
    }

    void brokenJpegGivesNullImage_data() {
        QTest::addColumn<std::vector<unsigned char>>("dane");
        const std::vector<unsigned char> fotka = bajty(zorvan::jpeg_fotka());
        QTest::newRow("empty") << std::vector<unsigned char>{};
        QTest::newRow("not a JPEG") << std::vector<unsigned char>{'G', 'I', 'F', '8', '9', 'a'};
        QTest::newRow("start-of-image marker only") << std::vector<unsigned char>{0xFF, 0xD8};
        QTest::newRow("header cut short")
            << std::vector<unsigned char>(fotka.begin(), fotka.begin() + 100);
        QTest::newRow("data cut off halfway")
            << std::vector<unsigned char>(fotka.begin(), fotka.begin() + fotka.size() / 2);
        QTest::newRow("end marker missing") // the last two bytes are the end-of-image marker
            << std::vector<unsigned char>(fotka.begin(), fotka.end() - 2);
        std::vector<unsigned char> zly_znacznik = fotka;
        zly_znacznik[2] = 0x00; // the marker after start-of-image is no marker
        QTest::newRow("corrupt marker") << zly_znacznik;
    }

    void brokenJpegGivesNullImage() {
        QFETCH(std::vector<unsigned char>, dane);
        QVERIFY(dekoduj_jpeg(dane).isNull());
    }

    // A picture claiming huge dimensions is refused before anything is allocated.
    void hugeHeaderRejected() {
        QImage duzy(zorvan::NAJWIEKSZY_BOK_OBRAZU + 1, 8, QImage::Format_RGB32);
        duzy.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer bufor(&jpeg);
        bufor.open(QIODevice::WriteOnly);
        QVERIFY(duzy.save(&bufor, "JPEG"));
        const auto* poczatek = reinterpret_cast<const unsigned char*>(jpeg.constData());
        QVERIFY(dekoduj_jpeg({poczatek, std::size_t(jpeg.size())}).isNull());
    }

    // A grey JPEG decodes too, into the same RGB format.
    void greyJpeg() {
        QImage szary(20, 10, QImage::Format_Grayscale8);
        szary.fill(128);
        QByteArray jpeg;
        QBuffer bufor(&jpeg);
        bufor.open(QIODevice::WriteOnly);
        QVERIFY(szary.save(&bufor, "JPEG"));
        const auto* poczatek = reinterpret_cast<const unsigned char*>(jpeg.constData());
        const QImage obraz = dekoduj_jpeg({poczatek, std::size_t(jpeg.size())});
        QCOMPARE(obraz.size(), QSize(20, 10));
        QVERIFY(std::abs(obraz.pixelColor(5, 5).red() - 128) <= 2);
    }

    // The logo (64 x 34) in its 81 x 33 box: drawn unscaled from the top-left corner, the rest
    // of the box showing the group's background, the picture's bottom row cut off.
    void logoDrawnUnscaled() {
        const QImage zrzut = okno_->logo->grab().toImage();
        QCOMPARE(zrzut.size(), QSize(81, 33));
        const QImage& logo = okno_->logo->obraz();
        for (const QPoint p :
             {QPoint(0, 0), QPoint(63, 0), QPoint(30, 17), QPoint(0, 32), QPoint(63, 32)})
            QCOMPARE(zrzut.pixelColor(p), logo.pixelColor(p));
        const QColor tlo = okno_->wyniki->palette().color(QPalette::Window);
        for (const QPoint p : {QPoint(64, 0), QPoint(80, 16), QPoint(70, 32)})
            QCOMPARE(zrzut.pixelColor(p), tlo);
    }

    void bannerDrawnUnscaled() {
        const QImage zrzut = okno_->fotka->grab().toImage();
        QCOMPARE(zrzut.size(), QSize(953, 65));
        const QImage& fotka = okno_->fotka->obraz();
        for (const QPoint p : {QPoint(0, 0), QPoint(476, 32), QPoint(952, 64), QPoint(100, 50)})
            QCOMPARE(zrzut.pixelColor(p), fotka.pixelColor(p));
    }

    // A box whose picture is broken shows its parent's background and nothing else.
    void emptyPictureDrawsNothing() {
        okno_->logo->ustaw_obraz(dekoduj_jpeg(std::vector<unsigned char>{0xFF, 0xD8, 0xFF}));
        const QImage zrzut = okno_->logo->grab().toImage();
        const QColor tlo = okno_->wyniki->palette().color(QPalette::Window);
        for (int y = 0; y < zrzut.height(); ++y)
            for (int x = 0; x < zrzut.width(); ++x)
                QCOMPARE(zrzut.pixelColor(x, y), tlo);
    }
};

QTEST_MAIN(OknoObrazkiTest)
#include "okno_obrazki_test.moc"
