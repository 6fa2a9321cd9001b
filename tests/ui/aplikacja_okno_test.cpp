// The main window under the application's guard: a run that fails on START shows the error box,
// the result boxes keep what the run wrote, and the window goes on working.

#include "../wspolne/formaty_liczb.h"
#include "../wspolne/wypelnij_pola.h"
#include "straz_dialogow.h"
#include "zorvan/aplikacja/aplikacja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/okno/Program1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>
#include <utility>

using zorvan::testy::roznica_od_okna_bledu;
using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

namespace {

// Decimal comma and a blank between thousands, as the Polish examples show numbers.
using zorvan::testy::PRZECINEK_SPACJA;

QLineEdit* pole(TForm1& okno, std::string_view nazwa) {
    return okno.findChild<QLineEdit*>(QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size())));
}

QPlainTextEdit* wynik(TForm1& okno, std::string_view nazwa) {
    return okno.findChild<QPlainTextEdit*>(
        QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size())));
}

// Puts "0" into every input box, then the texts of `dane` ("name=text" each).
void wpisz(TForm1& okno, const QStringList& dane) {
    for (const std::string_view nazwa : zorvan::NAZWY_POL_WEJSCIOWYCH)
        pole(okno, nazwa)->setText(QStringLiteral("0"));
    for (const QString& para : dane) {
        const qsizetype rowna_sie = para.indexOf(u'=');
        pole(okno, para.left(rowna_sie).toStdString())->setText(para.mid(rowna_sie + 1));
    }
}

// The same inputs in a field set, run by the calculation alone: the result texts it leaves,
// whether or not it ends with an error.
zorvan::TPolaFormularza przebieg_bez_okna(const QStringList& dane) {
    std::vector<std::string> argumenty;
    for (const QString& para : dane)
        argumenty.push_back(para.toStdString());
    zorvan::TPolaFormularza pola = zorvan::testy::wypelnij_z_argumentow(argumenty);
    try {
        zorvan::wykonaj_obliczenia(pola, PRZECINEK_SPACJA);
    } catch (const zorvan::Exception&) {
    }
    return pola;
}

const QStringList POPRAWNE_DANE{QStringLiteral("dochod_brutto=4000"),
                                QStringLiteral("lata_policja=15"), QStringLiteral("lata_wiek=40")};

} // namespace

class TestOknaZBledami : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> okno;
    std::vector<TObrazDialogu> zapis;
    std::unique_ptr<TStrazDialogow> straz;

    void kliknij_start() { QTest::mouseClick(okno->obliczenia, Qt::LeftButton); }

    void sprawdz_jedno_okno_bledu(const QString& tekst) {
        QCOMPARE(zapis.size(), 1u);
        const QString roznica = roznica_od_okna_bledu(zapis.front(), tekst);
        QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
    }

    // After the box: the window is active, START has the focus, and a correct input computes
    // the worked example without a box.
    void sprawdz_ze_okno_dziala() {
        QTRY_COMPARE(QApplication::activeWindow(), okno.get());
        QCOMPARE(QApplication::focusWidget(), okno->obliczenia);
        const auto bylo_okien = zapis.size();
        wpisz(*okno, POPRAWNE_DANE);
        kliknij_start();
        QCOMPARE(zapis.size(), bylo_okien);
        QCOMPARE(okno->podstawa->toPlainText(), QStringLiteral("4 333,33"));
        QCOMPARE(okno->emerytura_netto->toPlainText(), QStringLiteral("1 446,33"));
    }

private slots:
    void init() {
        zapis.clear();
        okno = std::make_unique<TForm1>();
        okno->ustaw_separatory(PRZECINEK_SPACJA);
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        straz = std::make_unique<TStrazDialogow>(zapis);

        // Every result box holds a text before the failing run, so blank boxes afterwards are
        // the failing run's doing.
        wpisz(*okno, POPRAWNE_DANE);
        kliknij_start();
        QCOMPARE(zapis.size(), 0u);
        for (const std::string_view nazwa : zorvan::NAZWY_POL_WYNIKOWYCH)
            QVERIFY2(!wynik(*okno, nazwa)->toPlainText().isEmpty(), nazwa.data());
    }

    void cleanup() {
        straz.reset();
        okno.reset();
    }

    // A field that cannot be read (or holds a number beyond single precision) is met while
    // every earlier check has passed, before anything but the clearing is written.
    void unreadableField_data() {
        QTest::addColumn<QStringList>("dane");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("abc w dochodzie") << QStringList{QStringLiteral("dochod_brutto=abc")}
                                         << QStringLiteral("'abc' is not a valid floating point "
                                                           "value.");
        QTest::newRow("pusta podwyżka")
            << QStringList{QStringLiteral("dochod_brutto=3000"), QStringLiteral("podwyzka_brutto=")}
            << QStringLiteral("'' is not a valid floating point value.");
        QTest::newRow("kropka przy przecinku")
            << QStringList{QStringLiteral("dochod_brutto=12.5")}
            << QStringLiteral("'12.5' is not a valid floating point value.");
        QTest::newRow("1E39 w dochodzie") << QStringList{QStringLiteral("dochod_brutto=1E39")}
                                          << QStringLiteral("Floating point overflow.");
        QTest::newRow("pierwsze z kilku nieczytelnych")
            << QStringList{QStringLiteral("dochod_brutto=3000"), QStringLiteral("lata_policja=x"),
                           QStringLiteral("lata_wiek=y")}
            << QStringLiteral("'x' is not a valid floating point value.");
    }

    void unreadableField() {
        QFETCH(QStringList, dane);
        QFETCH(QString, tekst);
        wpisz(*okno, dane);
        kliknij_start();

        sprawdz_jedno_okno_bledu(tekst);
        for (const std::string_view nazwa : zorvan::NAZWY_POL_WYNIKOWYCH)
            QVERIFY2(wynik(*okno, nazwa)->toPlainText().isEmpty(), nazwa.data());
        // The inputs are as the user left them.
        const QString& pierwsze = dane.front();
        QCOMPARE(pole(*okno, pierwsze.left(pierwsze.indexOf(u'=')).toStdString())->text(),
                 pierwsze.mid(pierwsze.indexOf(u'=') + 1));
        sprawdz_ze_okno_dziala();
    }

    // Extreme input that passes every check and fails in the formula, in the rounding of a tax
    // far beyond 64 bits: the boxes written before the failing scenario keep their texts.
    void errorInFormula_data() {
        QTest::addColumn<QString>("lata_policja");
        QTest::addColumn<QString>("ostatni_zapisany");
        QTest::addColumn<QString>("pierwszy_pusty");
        // Today's result has its warning (fewer than 15 years); the projections show "BRAK"
        // until the first year with 15 years of service, which fails.
        QTest::newRow("9 lat: stary1..stary5 BRAK, stary6 zawodzi")
            << QStringLiteral("9") << QStringLiteral("stary5") << QStringLiteral("stary6");
        QTest::newRow("14 lat: stary1 zawodzi")
            << QStringLiteral("14") << QStringLiteral("emerytura_netto")
            << QStringLiteral("stary1");
    }

    void errorInFormula() {
        QFETCH(QString, lata_policja);
        QFETCH(QString, ostatni_zapisany);
        QFETCH(QString, pierwszy_pusty);
        const QStringList dane{QStringLiteral("dochod_brutto=4000"),
                               QStringLiteral("lata_policja=") + lata_policja,
                               QStringLiteral("lata_wiek=40"), QStringLiteral("lata_szkola=-1E20")};
        wpisz(*okno, dane);
        kliknij_start();

        sprawdz_jedno_okno_bledu(QStringLiteral("Invalid floating point operation."));
        QCOMPARE(wynik(*okno, ostatni_zapisany.toStdString())->toPlainText(),
                 QStringLiteral("BRAK"));
        QCOMPARE(wynik(*okno, pierwszy_pusty.toStdString())->toPlainText(), QString());
        QCOMPARE(okno->emerytura_netto_nowa->toPlainText(), QString());
        // Every box shows what the calculation wrote before the error, nothing more or less.
        const zorvan::TPolaFormularza oczekiwane = przebieg_bez_okna(dane);
        for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i)
            QCOMPARE(wynik(*okno, zorvan::NAZWY_POL_WYNIKOWYCH[i])->toPlainText(),
                     QString::fromStdString(zorvan::pole_wynikowe(oczekiwane, i)));
        sprawdz_ze_okno_dziala();
    }

    // While the error box is open the window takes no input: a click on START and keys typed to
    // the window reach nothing, so no second run and no second box; the window's texts stay.
    void errorBoxBlocksWindow() {
        wpisz(*okno, {QStringLiteral("dochod_brutto=abc")});
        // The watch hands over every box; any box after the first, opened by input that got
        // through, is recorded and closed.
        bool pierwsze = true;
        straz->ustaw_odpowiedz([&](QWidget* box) {
            if (std::exchange(pierwsze, false)) {
                // Input as the window system delivers it to the main window.
                QWindow* okno_glowne = okno->windowHandle();
                QTest::mouseClick(okno_glowne, Qt::LeftButton, {},
                                  okno->obliczenia->mapTo(okno.get(), QPoint(20, 20)));
                QTest::keyClick(okno_glowne, Qt::Key_Space);
                QTest::keyClick(okno_glowne, Qt::Key_Return);
                QTest::keyClick(okno_glowne, Qt::Key_Tab);
                QTest::keyClick(okno_glowne, Qt::Key_9);
                QVERIFY(box->isVisible());
            }
            TStrazDialogow::zamknij(box);
        });
        kliknij_start();
        straz->ustaw_odpowiedz({});

        QVERIFY(!pierwsze);
        sprawdz_jedno_okno_bledu(QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(okno->dochod_brutto->text(), QStringLiteral("abc"));
        QCOMPARE(okno->lata_wiek->text(), QStringLiteral("0"));
        QTRY_COMPARE(QApplication::activeWindow(), okno.get());
        QCOMPARE(QApplication::focusWidget(), okno->obliczenia);
        for (const std::string_view nazwa : zorvan::NAZWY_POL_WYNIKOWYCH)
            QVERIFY2(wynik(*okno, nazwa)->toPlainText().isEmpty(), nazwa.data());
    }

    // A readable value that fails its check ends the run with warnings, before a later field
    // that cannot be read is reached: no box.
    void warningBeforeUnreadableField() {
        wpisz(*okno, {QStringLiteral("dochod_brutto=-5"), QStringLiteral("lata_policja=15"),
                      QStringLiteral("lata_wiek=abc")});
        kliknij_start();
        QCOMPARE(zapis.size(), 0u);
        QVERIFY(!okno->wysluga->toPlainText().isEmpty());
    }
};

int main(int argc, char** argv) {
    zorvan::TAplikacja aplikacja(argc, argv);
    TestOknaZBledami test;
    return QTest::qExec(&test, argc, argv);
}

#include "aplikacja_okno_test.moc"
