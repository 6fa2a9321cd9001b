// The program from start to end: each case runs `uruchom_aplikacje` with its own application
// object and a window (or a failure) of its own making, and looks at the exit code and the boxes
// shown.

#include "straz_dialogow.h"
#include "zorvan/aplikacja/uruchom_aplikacje.h"
#include "zorvan/bledy.h"

#include <QTest>

#include <csignal>
#include <functional>
#include <stdexcept>

using zorvan::testy::roznica_od_okna_bledu;
using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

using TAkcja = std::function<void()>;
Q_DECLARE_METATYPE(TAkcja)

namespace {

// Runs the program with the given window maker; the boxes it shows land in `zapis`.
int uruchom_ze_straza(std::vector<TObrazDialogu>& zapis,
                      const zorvan::TTworzenieOkna& utworz_okno) {
    char nazwa[] = "zorvan";
    char* argumenty[] = {nazwa, nullptr};
    int liczba = 1;
    return zorvan::uruchom_aplikacje(liczba, argumenty, [&] {
        // Lives as long as the application object: it closes boxes until the very end.
        new TStrazDialogow(zapis, QCoreApplication::instance());
        return utworz_okno();
    });
}

// Ends the loop after `ms` in any case, so that a broken case fails instead of hanging.
void zakoncz_po(int ms) {
    QTimer::singleShot(ms, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

} // namespace

class TestStartu : public QObject {
    Q_OBJECT

private slots:
    // A window that is closed ends the loop and the program with 0; the application carries
    // its title and its icon in all three sizes meanwhile.
    void closingWindowEndsProgram() {
        std::vector<TObrazDialogu> zapis;
        QString tytul;
        QList<QSize> rozmiary_ikony;
        bool okno_zamkniete = false;
        const int kod = uruchom_ze_straza(zapis, [&] {
            tytul = QGuiApplication::applicationDisplayName();
            rozmiary_ikony = QApplication::windowIcon().availableSizes();
            QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                             [&] { okno_zamkniete = true; });
            QTimer::singleShot(0, [] { QApplication::closeAllWindows(); });
            zakoncz_po(10000);
            return std::make_unique<QWidget>();
        });
        QCOMPARE(kod, 0);
        QVERIFY(okno_zamkniete);
        QCOMPARE(zapis.size(), 0u);
        QCOMPARE(tytul, QStringLiteral("Zorvan"));
        QCOMPARE(rozmiary_ikony, QList<QSize>({QSize(32, 32), QSize(64, 64), QSize(96, 96)}));
    }

    // An error while the program starts, outside any event, is shown, and the program then
    // ends with 0.
    void errorAtStartUp_data() {
        QTest::addColumn<TAkcja>("blad");
        QTest::addColumn<int>("liczba_okien");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nieczytelna liczba")
            << TAkcja([] { throw zorvan::EConvertError::dla_tekstu("x"); }) << 1
            << QStringLiteral("'x' is not a valid floating point value.");
        QTest::newRow("obcy std::exception")
            << TAkcja([] { throw std::runtime_error("no JPEG decoder"); }) << 1 << QString();
        QTest::newRow("rzucona liczba") << TAkcja([] { throw 7; }) << 1 << QString();
        QTest::newRow("EAbort") << TAkcja([] { throw zorvan::EAbort(); }) << 0 << QString();
    }

    void errorAtStartUp() {
        QFETCH(TAkcja, blad);
        QFETCH(int, liczba_okien);
        QFETCH(QString, tekst);
        std::vector<TObrazDialogu> zapis;
        const int kod = uruchom_ze_straza(zapis, [&]() -> std::unique_ptr<QWidget> {
            blad();
            return std::make_unique<QWidget>();
        });
        QCOMPARE(kod, 0);
        QCOMPARE(zapis.size(), static_cast<std::size_t>(liczba_okien));
        if (liczba_okien > 0) {
            const QString roznica = roznica_od_okna_bledu(zapis.front(), tekst);
            QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
        }
    }

    // An error in the handling of an event is shown and the loop goes on: a later event still
    // runs and closes the window.
    void errorInEventDoesNotEndLoop() {
        std::vector<TObrazDialogu> zapis;
        bool dalej = false;
        const int kod = uruchom_ze_straza(zapis, [&] {
            QTimer::singleShot(0, [] { throw zorvan::EOverflow(); });
            QTimer::singleShot(50, [&] {
                dalej = true;
                QApplication::closeAllWindows();
            });
            zakoncz_po(10000);
            return std::make_unique<QWidget>();
        });
        QCOMPARE(kod, 0);
        QCOMPARE(zapis.size(), 1u);
        QCOMPARE(zapis.front().tekst, QStringLiteral("Floating point overflow."));
        QVERIFY(dalej);
    }

    // A termination request closes the window through the loop instead of killing the program.
    void signalClosesWindow_data() {
        QTest::addColumn<int>("sygnal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalClosesWindow() {
        QFETCH(int, sygnal);
        std::vector<TObrazDialogu> zapis;
        bool okno_zamkniete = false;
        const int kod = uruchom_ze_straza(zapis, [&] {
            QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                             [&] { okno_zamkniete = true; });
            QTimer::singleShot(0, [sygnal] { std::raise(sygnal); });
            zakoncz_po(10000);
            return std::make_unique<QWidget>();
        });
        QCOMPARE(kod, 0);
        QVERIFY(okno_zamkniete);
        QCOMPARE(zapis.size(), 0u);
    }
};

QTEST_APPLESS_MAIN(TestStartu)

#include "aplikacja_start_test.moc"
