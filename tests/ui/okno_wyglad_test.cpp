// The window reads the same on every desktop: whatever palette (light or dark) and whatever
// widget style the desktop sets, the window is drawn pixel for pixel alike, in the classic
// colours, with sunken input and result boxes and an etched frame round today's results.
#include "ciemny_motyw.h"
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using zorvan::testy::nowe_okno;
using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

namespace {

enum class Paleta { jasna, ciemna };

// Sets the desktop's style and palette, as a desktop theme does for every program.
void ustaw_pulpit(const QString& styl, Paleta paleta) {
    QApplication::setStyle(QStyleFactory::create(styl));
    // The light palette is the style's own, as on a desktop without a theme.
    QApplication::setPalette(paleta == Paleta::jasna ? QApplication::style()->standardPalette()
                                                     : zorvan::ciemny_motyw());
}

// The classic colours the window draws with, whatever the desktop.
const QColor CZARNY(0, 0, 0);
const QColor BIALY(255, 255, 255);
const QColor SZARY_CIEMNY(128, 128, 128); // the shadow side of a bevel
const QColor SZARY_NAJCIEMNIEJSZY(64, 64, 64);
const QColor SZARY_JASNY(212, 208, 200); // buttons, the light side's inner line
const QColor SREBRNY(192, 192, 192);

QString opis(QColor kolor) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(kolor.red()).arg(kolor.green()).arg(kolor.blue());
}

// Where the picture of `kontrolka` has other colours than `oczekiwane`, described; or nothing.
QString inne_piksele(QWidget* kontrolka, const QImage& obraz,
                     std::initializer_list<std::pair<QPoint, QColor>> oczekiwane) {
    QString opisy;
    for (const auto& [punkt, kolor] : oczekiwane)
        if (obraz.pixelColor(punkt) != kolor)
            opisy += QStringLiteral("%1 at %2,%3: %4, not %5; ")
                         .arg(kontrolka->objectName())
                         .arg(punkt.x())
                         .arg(punkt.y())
                         .arg(opis(obraz.pixelColor(punkt)), opis(kolor));
    return opisy;
}

// How many pixels two pictures of the same size differ in.
int rozne_piksele(const QImage& a, const QImage& b) {
    int liczba = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            liczba += a.pixel(x, y) != b.pixel(x, y);
    return liczba;
}

} // namespace

Q_DECLARE_METATYPE(Paleta)

class OknoWygladTest : public QObject {
    Q_OBJECT

    std::vector<TObrazDialogu> dialogi_;
    std::unique_ptr<TStrazDialogow> straz_;

private slots:
    void initTestCase() {
        // A steady text cursor, so that two pictures of the same window are alike.
        QApplication::setCursorFlashTime(0);
        straz_ = std::make_unique<TStrazDialogow>(dialogi_);
    }

    void cleanup() {
        straz_->sprawdz();
        QCOMPARE(tytuly(std::exchange(dialogi_, {})), QStringList());
    }

    // The window on a light desktop with Qt's Fusion style is the picture every other desktop
    // must give; a theme changed while the window is open included.
    void samePictureOnEveryDesktop_data() {
        QTest::addColumn<QString>("styl");
        QTest::addColumn<Paleta>("paleta");
        QTest::addColumn<bool>("po_otwarciu");
        QTest::newRow("Fusion, dark") << "Fusion" << Paleta::ciemna << false;
        QTest::newRow("Fusion, dark after opening") << "Fusion" << Paleta::ciemna << true;
        QTest::newRow("Windows, light") << "Windows" << Paleta::jasna << false;
        QTest::newRow("Windows, dark") << "Windows" << Paleta::ciemna << false;
        QTest::newRow("Windows, dark after opening") << "Windows" << Paleta::ciemna << true;
    }

    void samePictureOnEveryDesktop() {
        QFETCH(QString, styl);
        QFETCH(Paleta, paleta);
        QFETCH(bool, po_otwarciu);

        ustaw_pulpit(QStringLiteral("Fusion"), Paleta::jasna);
        const QImage wzor = nowe_okno()->grab().toImage();

        if (!po_otwarciu)
            ustaw_pulpit(styl, paleta);
        const std::unique_ptr<TForm1> okno = nowe_okno();
        if (po_otwarciu)
            ustaw_pulpit(styl, paleta);
        const QImage obraz = okno->grab().toImage();

        QCOMPARE(obraz.size(), wzor.size());
        const int rozne = rozne_piksele(obraz, wzor);
        QVERIFY2(rozne == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(rozne)));
    }

    // Sunken input and result boxes (a grey and a darker line on the top and left, white and
    // light grey on the bottom and right) and the etched frame of the group (a grey line with a
    // white one inside it, on every side), under the style that draws them flat by itself.
    void classicFramesUnderFusion_data() {
        QTest::addColumn<Paleta>("paleta");
        QTest::newRow("light") << Paleta::jasna;
        QTest::newRow("dark") << Paleta::ciemna;
    }

    void classicFramesUnderFusion() {
        QFETCH(Paleta, paleta);
        ustaw_pulpit(QStringLiteral("Fusion"), paleta);
        const std::unique_ptr<TForm1> okno = nowe_okno();

        // The inner line of the lit side: the window's silver round an input box (the classic
        // style draws an edit's edge so), the light grey round a result box.
        const std::pair<QWidget*, QColor> pola[] = {
            {okno->dochod_brutto, SREBRNY}, {okno->lata_wiek, SREBRNY},
            {okno->podstawa, SZARY_JASNY},  {okno->emerytura_netto_nowa, SZARY_JASNY},
            {okno->stary7, SZARY_JASNY},    {okno->nowy20, SZARY_JASNY}};
        for (const auto& [pole, wewnatrz_jasny] : pola) {
            const QImage obraz = pole->grab().toImage();
            const int x = obraz.width() / 2, y = obraz.height() / 2;
            const int w = obraz.width(), h = obraz.height();
            const QString inne = inne_piksele(pole, obraz,
                                              {{{0, y}, SZARY_CIEMNY},
                                               {{1, y}, SZARY_NAJCIEMNIEJSZY},
                                               {{x, 0}, SZARY_CIEMNY},
                                               {{x, 1}, SZARY_NAJCIEMNIEJSZY},
                                               {{w - 1, y}, BIALY},
                                               {{w - 2, y}, wewnatrz_jasny},
                                               {{x, h - 1}, BIALY},
                                               {{x, h - 2}, wewnatrz_jasny}});
            QVERIFY2(inne.isEmpty(), qPrintable(inne));
        }

        const QImage grupa = okno->wyniki->grab().toImage();
        const int x = grupa.width() / 2, y = grupa.height() / 2;
        const int w = grupa.width(), h = grupa.height();
        const QString inne = inne_piksele(okno->wyniki, grupa,
                                          {{{x, 0}, SZARY_CIEMNY},
                                           {{x, 1}, BIALY},
                                           {{0, y}, SZARY_CIEMNY},
                                           {{1, y}, BIALY},
                                           {{x, h - 2}, SZARY_CIEMNY},
                                           {{x, h - 1}, BIALY},
                                           {{w - 2, y}, SZARY_CIEMNY},
                                           {{w - 1, y}, BIALY},
                                           {{x, 2}, SZARY_JASNY}});
        QVERIFY2(inne.isEmpty(), qPrintable(inne));
    }

    // Every colour the window paints with, in every state of the window (active, inactive,
    // disabled), is the classic one.
    void classicColourRoles_data() {
        QTest::addColumn<Paleta>("paleta");
        QTest::newRow("light") << Paleta::jasna;
        QTest::newRow("dark") << Paleta::ciemna;
    }

    void classicColourRoles() {
        QFETCH(Paleta, paleta);
        ustaw_pulpit(QStringLiteral("Fusion"), paleta);
        const std::unique_ptr<TForm1> okno = nowe_okno();
        const QPalette p = okno->palette();

        const std::pair<QPalette::ColorRole, QColor> role[] = {
            {QPalette::Window, SREBRNY},
            {QPalette::WindowText, CZARNY},
            {QPalette::Base, BIALY},
            {QPalette::Text, CZARNY},
            {QPalette::Button, SZARY_JASNY},
            {QPalette::ButtonText, CZARNY},
            {QPalette::Highlight, QColor(10, 36, 106)},
            {QPalette::HighlightedText, BIALY},
            {QPalette::PlaceholderText, SZARY_CIEMNY},
            {QPalette::Light, BIALY},
            {QPalette::Midlight, SZARY_JASNY},
            {QPalette::Mid, QColor(170, 168, 164)},
            {QPalette::Dark, SZARY_CIEMNY},
            {QPalette::Shadow, SZARY_NAJCIEMNIEJSZY}};
        for (const auto grupa : {QPalette::Active, QPalette::Inactive})
            for (const auto& [rola, kolor] : role)
                QVERIFY2(p.color(grupa, rola) == kolor,
                         qPrintable(QStringLiteral("group %1, role %2: %3, not %4")
                                        .arg(int(grupa))
                                        .arg(int(rola))
                                        .arg(opis(p.color(grupa, rola)), opis(kolor))));
        // Disabled, texts turn grey and the box behind them takes the button's grey.
        for (const auto& [rola, kolor] : role) {
            const bool tekst = rola == QPalette::WindowText || rola == QPalette::Text ||
                               rola == QPalette::ButtonText;
            const QColor oczekiwany = tekst                    ? SZARY_CIEMNY
                                      : rola == QPalette::Base ? SZARY_JASNY
                                                               : kolor;
            QVERIFY2(
                p.color(QPalette::Disabled, rola) == oczekiwany,
                qPrintable(QStringLiteral("disabled, role %1: %2, not %3")
                               .arg(int(rola))
                               .arg(opis(p.color(QPalette::Disabled, rola)), opis(oczekiwany))));
        }
        // The results group keeps its own grey, the result boxes theirs, the input boxes white.
        QCOMPARE(okno->wyniki->palette().color(QPalette::Window), SZARY_JASNY);
        QCOMPARE(okno->podstawa->palette().color(QPalette::Base), SZARY_JASNY);
        QCOMPARE(okno->podstawa->palette().color(QPalette::Text), CZARNY);
        QCOMPARE(okno->procenty_zdrowie->palette().color(QPalette::Base), BIALY);
        QCOMPARE(okno->procenty_zdrowie->palette().color(QPalette::Text), CZARNY);
        QCOMPARE(okno->opis_szkola->palette().color(QPalette::WindowText), CZARNY);
    }
};

QTEST_MAIN(OknoWygladTest)
#include "okno_wyglad_test.moc"
