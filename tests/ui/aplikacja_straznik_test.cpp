// The guard around every event and the error box it shows, driven through real clicks and key
// presses on a small window whose button runs whatever error a case needs.

#include "straz_dialogow.h"
#include "zorvan/aplikacja/aplikacja.h"
#include "zorvan/bledy.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <new>
#include <stdexcept>

using zorvan::testy::roznica_od_okna_bledu;
using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

using TAkcja = std::function<void()>;
Q_DECLARE_METATYPE(TAkcja)

namespace {

// An input line and a button; both run `akcja` (the line on Enter), the button also counts.
class TOknoProby : public QWidget {
public:
    TOknoProby() {
        auto* uklad = new QVBoxLayout(this);
        pole = new QLineEdit;
        przycisk = new QPushButton(QStringLiteral("S T A R T"));
        uklad->addWidget(pole);
        uklad->addWidget(przycisk);
        connect(przycisk, &QPushButton::clicked, this, [this] {
            ++klikniecia;
            if (akcja)
                akcja();
        });
        connect(pole, &QLineEdit::returnPressed, this, [this] {
            if (akcja)
                akcja();
        });
    }

    QLineEdit* pole;
    QPushButton* przycisk;
    int klikniecia = 0;
    TAkcja akcja;
};

template <typename Blad> TAkcja rzuc(Blad blad) {
    return [blad] { throw blad; };
}

TAkcja rzuc_komunikat(const char* komunikat) {
    return rzuc(zorvan::Exception(komunikat));
}

} // namespace

class TestStraznika : public QObject {
    Q_OBJECT

private:
    TOknoProby* okno = nullptr;
    std::vector<TObrazDialogu> zapis;
    TStrazDialogow* straz = nullptr;

    void sprawdz_okno_bledu(const TObrazDialogu& obraz, const QString& tekst) {
        const QString roznica = roznica_od_okna_bledu(obraz, tekst);
        QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
    }

private slots:
    void init() {
        zapis.clear();
        okno = new TOknoProby;
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
        straz = new TStrazDialogow(zapis);
    }

    void cleanup() {
        delete straz;
        delete okno;
    }

    void applicationTitle() {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Zorvan"));
    }

    void messageInBox_data() {
        QTest::addColumn<TAkcja>("akcja");
        QTest::addColumn<bool>("pokazuje_okno");
        QTest::addColumn<QString>("tekst");

        const auto wiersz = [](const char* nazwa, TAkcja akcja, bool pokazuje, const char* tekst) {
            QTest::newRow(nazwa) << akcja << pokazuje << QString::fromUtf8(tekst);
        };
        // The program's own errors, as a run raises them.
        wiersz("nieczytelna liczba", rzuc(zorvan::EConvertError::dla_tekstu("abc")), true,
               "'abc' is not a valid floating point value.");
        wiersz("pusty tekst pola", rzuc(zorvan::EConvertError::dla_tekstu("")), true,
               "'' is not a valid floating point value.");
        wiersz("przepełnienie", rzuc(zorvan::EOverflow()), true, "Floating point overflow.");
        wiersz("niedozwolona operacja", rzuc(zorvan::EInvalidOp()), true,
               "Invalid floating point operation.");
        // The full stop: added after any last character above code 46, never after one of 46
        // or less.
        wiersz("kończy się kropką (46)", rzuc_komunikat("Gotowe."), true, "Gotowe.");
        wiersz("przecinek (44)", rzuc_komunikat("a,"), true, "a,");
        wiersz("nawias (41)", rzuc_komunikat("(koniec)"), true, "(koniec)");
        wiersz("apostrof (39)", rzuc_komunikat("'12.5'"), true, "'12.5'");
        wiersz("wykrzyknik (33)", rzuc_komunikat("Dlaczego?!"), true, "Dlaczego?!");
        wiersz("spacja (32)", rzuc_komunikat("koniec "), true, "koniec ");
        wiersz("ukośnik (47)", rzuc_komunikat("a/"), true, "a/.");
        wiersz("cyfra (48)", rzuc_komunikat("wynik 0"), true, "wynik 0.");
        wiersz("polska litera", rzuc_komunikat("Zapłać ł"), true, "Zapłać ł.");
        wiersz("pusty komunikat", rzuc_komunikat(""), true, "");
        // Typed text is shown as typed, never read as markup.
        wiersz("znaczniki w tekście", rzuc(zorvan::EConvertError::dla_tekstu("<b>1</b>")), true,
               "'<b>1</b>' is not a valid floating point value.");
        // Errors that are not the program's own show an empty box.
        wiersz("obcy std::exception", rzuc(std::runtime_error("internal detail")), true, "");
        wiersz("brak pamięci", rzuc(std::bad_alloc()), true, "");
        wiersz("rzucona liczba", rzuc(42), true, "");
        // A silent abort shows nothing at all.
        wiersz("EAbort", rzuc(zorvan::EAbort()), false, "");
    }

    void messageInBox() {
        QFETCH(TAkcja, akcja);
        QFETCH(bool, pokazuje_okno);
        QFETCH(QString, tekst);

        okno->akcja = akcja;
        QTest::mouseClick(okno->przycisk, Qt::LeftButton);

        QCOMPARE(okno->klikniecia, 1);
        if (pokazuje_okno) {
            QCOMPARE(zapis.size(), 1u);
            sprawdz_okno_bledu(zapis.front(), tekst);
        } else {
            QCOMPARE(zapis.size(), 0u);
        }

        // The loop goes on: the window is active again (activation arrives as an event of its
        // own), START keeps the focus and answers the next click.
        QTRY_COMPARE(QApplication::activeWindow(), okno);
        QCOMPARE(QApplication::focusWidget(), okno->przycisk);
        okno->akcja = {};
        QTest::mouseClick(okno->przycisk, Qt::LeftButton);
        QCOMPARE(okno->klikniecia, 2);
        QCOMPARE(zapis.size(), pokazuje_okno ? 1u : 0u);
    }

    // An error raised from the keyboard: the input line gets the focus back and takes the
    // next keys.
    void focusReturnsToField() {
        okno->pole->setFocus();
        okno->akcja = rzuc(zorvan::EOverflow());
        QTest::keyClicks(okno->pole, QStringLiteral("1E39"));
        QTest::keyClick(okno->pole, Qt::Key_Return);

        QCOMPARE(zapis.size(), 1u);
        sprawdz_okno_bledu(zapis.front(), QStringLiteral("Floating point overflow."));
        QTRY_COMPARE(QApplication::activeWindow(), okno);
        QCOMPARE(QApplication::focusWidget(), okno->pole);
        okno->akcja = {};
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        QCOMPARE(okno->pole->text(), QStringLiteral("1E390"));
    }

    // A widget that grabbed the mouse would keep the clicks away from the box: the grab is
    // released first, for a silent abort too.
    void mouseGrabReleased_data() {
        QTest::addColumn<TAkcja>("blad");
        QTest::addColumn<bool>("pokazuje_okno");
        QTest::newRow("przepełnienie") << rzuc(zorvan::EOverflow()) << true;
        QTest::newRow("EAbort") << rzuc(zorvan::EAbort()) << false;
    }

    void mouseGrabReleased() {
        QFETCH(TAkcja, blad);
        QFETCH(bool, pokazuje_okno);
        okno->akcja = [this, blad] {
            okno->pole->grabMouse();
            QCOMPARE(QWidget::mouseGrabber(), okno->pole); // the case really holds a grab
            blad();
        };
        QTest::mouseClick(okno->przycisk, Qt::LeftButton);

        QCOMPARE(zapis.size(), pokazuje_okno ? 1u : 0u);
        if (pokazuje_okno)
            QCOMPARE(zapis.front().chwytajacy_mysz, nullptr);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    // An error raised while the box of an earlier one is open gets a box of its own, and both
    // close in turn.
    void errorWhileErrorBoxOpen() {
        bool drugi_rzucony = false;
        okno->akcja = [&] {
            QTimer::singleShot(0, [&] {
                drugi_rzucony = true;
                throw zorvan::EInvalidOp();
            });
            throw zorvan::EOverflow();
        };
        QTest::mouseClick(okno->przycisk, Qt::LeftButton);
        QTRY_COMPARE(zapis.size(), 2u);
        QVERIFY(drugi_rzucony);
        QStringList teksty{zapis[0].tekst, zapis[1].tekst};
        teksty.sort();
        QCOMPARE(teksty, QStringList({QStringLiteral("Floating point overflow."),
                                      QStringLiteral("Invalid floating point operation.")}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), okno);
    }
};

int main(int argc, char** argv) {
    zorvan::TAplikacja aplikacja(argc, argv);
    TestStraznika test;
    return QTest::qExec(&test, argc, argv);
}

#include "aplikacja_straznik_test.moc"
