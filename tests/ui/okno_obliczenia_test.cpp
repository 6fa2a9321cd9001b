// START and the boxes: the window copies its inputs into the calculation and its results back,
// box by box, by name.
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include "zorvan/obliczenia.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace {

using Teksty = std::map<QString, QString>;

const QString UWAGA = QStringLiteral("U W A G A   ! ! !");

// Every result box's name and text.
Teksty teksty_wynikow(const TForm1& okno) {
    Teksty teksty;
    for (const QPlainTextEdit* pole : okno.findChildren<QPlainTextEdit*>())
        teksty[pole->objectName()] = pole->toPlainText();
    return teksty;
}

// The result texts the window should show: `niepuste` as given, every other box empty.
Teksty tylko(const Teksty& niepuste) {
    Teksty teksty = niepuste;
    for (const std::string_view nazwa : zorvan::NAZWY_POL_WYNIKOWYCH)
        teksty.try_emplace(QString::fromLatin1(nazwa.data(), qsizetype(nazwa.size())));
    return teksty;
}

void wpisz(TForm1& okno, const char* nazwa, const QString& tekst) {
    auto* pole = okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
    QVERIFY2(pole != nullptr, nazwa);
    pole->setText(tekst);
}

// Example (a): pay 4000, 15 years of service, age 40, everything else "0".
void wpisz_przyklad_a(TForm1& okno) {
    wpisz(okno, "dochod_brutto", QStringLiteral("4000"));
    wpisz(okno, "lata_policja", QStringLiteral("15"));
    wpisz(okno, "lata_wiek", QStringLiteral("40"));
}

} // namespace

class OknoObliczeniaTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

    void start() { QTest::mouseClick(okno_->obliczenia, Qt::LeftButton); }

private slots:
    void firstStartOnZeros() {
        start();
        QCOMPARE(teksty_wynikow(*okno_),
                 tylko({{"podstawa", UWAGA}, {"wysluga", "WPISZ LOGICZNY DOCHÓD BRUTTO"}}));
    }

    void exampleA() {
        wpisz_przyklad_a(*okno_);
        start();
        const Teksty wyniki = teksty_wynikow(*okno_);
        const Teksty oczekiwane = {
            {"podstawa", "4 333,33"},         {"wysluga", "40,00"},
            {"emerytura_brutto", "1 733,33"}, {"kasa_chorych", "156,00"},
            {"podatek_dochodowy", "131,00"},  {"emerytura_netto", "1 446,33"},
            {"emerytura_netto_nowa", "BRAK"}};
        for (const auto& [nazwa, tekst] : oczekiwane)
            QCOMPARE(wyniki.at(nazwa), tekst);
        // The new system pays nothing below 25, 24, ... 16 years; from the tenth further year on
        // it pays, and the old system pays in every further year.
        for (int k = 1; k <= 20; ++k) {
            const QString stary = wyniki.at(QStringLiteral("stary%1").arg(k));
            const QString nowy = wyniki.at(QStringLiteral("nowy%1").arg(k));
            QVERIFY2(stary.contains(QLatin1Char(',')), qPrintable(stary));
            if (k <= 9)
                QCOMPARE(nowy, QStringLiteral("BRAK"));
            else
                QVERIFY2(nowy.contains(QLatin1Char(',')), qPrintable(nowy));
        }
    }

    // Each of the 47 boxes shows the field of its own name: the window's texts equal those of
    // the same run made directly on a field set.
    void eachBoxShowsItsField() {
        wpisz_przyklad_a(*okno_);
        wpisz(*okno_, "podwyzka_brutto", QStringLiteral("250,5"));
        wpisz(*okno_, "lata_cywil", QStringLiteral("3"));
        start();

        zorvan::TPolaFormularza pola;
        pola.dochod_brutto = "4000";
        pola.lata_policja = "15";
        pola.lata_wiek = "40";
        pola.podwyzka_brutto = "250,5";
        pola.lata_cywil = "3";
        zorvan::wykonaj_obliczenia(pola, {",", " "});
        Teksty oczekiwane;
        for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i)
            oczekiwane[QString::fromLatin1(zorvan::NAZWY_POL_WYNIKOWYCH[i].data(),
                                           qsizetype(zorvan::NAZWY_POL_WYNIKOWYCH[i].size()))] =
                QString::fromStdString(zorvan::pole_wynikowe(pola, i));
        QCOMPARE(teksty_wynikow(*okno_), oczekiwane);
        // The run's texts differ from box to box, so a swapped binding would show above.
        QVERIFY(oczekiwane.at("stary1") != oczekiwane.at("stary20"));
        QVERIFY(oczekiwane.at("stary20") != oczekiwane.at("nowy20"));
    }

    void laterWarningStandsAlone_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Teksty>("oczekiwane");
        QTest::newRow("dochód za mały")
            << "dochod_brutto"
            << "500" << Teksty{{"podstawa", UWAGA}, {"wysluga", "WPISZ LOGICZNY DOCHÓD BRUTTO"}};
        QTest::newRow("procenty za zdrowie") << "procenty_zdrowie"
                                             << "101"
                                             << Teksty{{"podstawa", UWAGA},
                                                       {"wysluga", "WPISZ LOGICZNE PROCENTY"},
                                                       {"emerytura_brutto", "ZA ZDROWIE"}};
        QTest::newRow("wiek za mały wobec służby")
            << "lata_wiek"
            << "32,5"
            << Teksty{{"podstawa", "WPISZ SWÓJ WIEK"},
                      {"wysluga", "WPISZ SWÓJ WIEK"},
                      {"emerytura_brutto", "WPISZ SWÓJ WIEK"},
                      {"kasa_chorych", "WPISZ SWÓJ WIEK"},
                      {"podatek_dochodowy", "WPISZ SWÓJ WIEK"}};
    }

    // A run whose check fails after a run that showed results leaves only the warning.
    void laterWarningStandsAlone() {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(Teksty, oczekiwane);
        wpisz_przyklad_a(*okno_);
        start();
        QCOMPARE(okno_->stary20->toPlainText().isEmpty(), false);
        wpisz(*okno_, pole.toLatin1().constData(), tekst);
        start();
        QCOMPARE(teksty_wynikow(*okno_), tylko(oczekiwane));
    }

    // Nothing reads the result boxes: text typed into them, even text that is not a number,
    // is replaced or cleared by the next run.
    void textTypedIntoResultIsIgnored() {
        wpisz_przyklad_a(*okno_);
        for (QPlainTextEdit* pole : {okno_->podstawa, okno_->stary3, okno_->nowy20}) {
            pole->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(pole, QStringLiteral("abc 12"));
            QCOMPARE(pole->toPlainText(), QStringLiteral("abc 12"));
        }
        start();
        QCOMPARE(okno_->podstawa->toPlainText(), QStringLiteral("4 333,33"));
        QVERIFY(okno_->stary3->toPlainText().contains(QLatin1Char(',')));
        QVERIFY(okno_->nowy20->toPlainText().contains(QLatin1Char(',')));

        // Typed into a box the next run leaves empty: cleared.
        QTest::keyClicks(okno_->emerytura_netto_nowa, QStringLiteral("xyz"));
        wpisz(*okno_, "dochod_brutto", QStringLiteral("0"));
        start();
        QCOMPARE(teksty_wynikow(*okno_),
                 tylko({{"podstawa", UWAGA}, {"wysluga", "WPISZ LOGICZNY DOCHÓD BRUTTO"}}));
    }

    // A box whose text the run does not change is left alone; one whose text changes is
    // rewritten once.
    void unchangedBoxIsNotRewritten() {
        wpisz_przyklad_a(*okno_);
        start();
        QSignalSpy netto(okno_->emerytura_netto, &QPlainTextEdit::textChanged);
        QSignalSpy podstawa(okno_->podstawa, &QPlainTextEdit::textChanged);
        QSignalSpy nowa(okno_->emerytura_netto_nowa, &QPlainTextEdit::textChanged);
        start();
        QCOMPARE(netto.count(), 0);
        QCOMPARE(podstawa.count(), 0);
        wpisz(*okno_, "dochod_brutto", QStringLiteral("5000"));
        start();
        QCOMPARE(podstawa.count(), 1);
        QCOMPARE(nowa.count(), 0); // still "BRAK"
    }

    // An error of the run goes on to the caller, after the window shows what the run left:
    // here the cleared boxes, since an unreadable input is met during the checks.
    void runErrorLeavesItsTextsAndPropagates() {
        wpisz_przyklad_a(*okno_);
        start();
        wpisz(*okno_, "lata_szkola", QStringLiteral("abc"));
        QVERIFY_THROWS_EXCEPTION(zorvan::EConvertError, okno_->obliczeniaClick());
        QCOMPARE(teksty_wynikow(*okno_), tylko({}));
        // The inputs are untouched and the window goes on working.
        QCOMPARE(okno_->lata_szkola->text(), QStringLiteral("abc"));
        wpisz(*okno_, "lata_szkola", QStringLiteral("0"));
        start();
        QCOMPARE(okno_->emerytura_netto->toPlainText(), QStringLiteral("1 446,33"));
    }

    void overflowErrorPropagates() {
        wpisz_przyklad_a(*okno_);
        wpisz(*okno_, "podwyzka_brutto", QStringLiteral("1E39"));
        QVERIFY_THROWS_EXCEPTION(zorvan::EOverflow, okno_->obliczeniaClick());
        QCOMPARE(teksty_wynikow(*okno_), tylko({}));
    }

    // A new window reads the user's separators as it is made: the first press of START already
    // formats with them.
    void separatorsReadWhenWindowIsMade_data() {
        QTest::addColumn<QByteArray>("lc_all");
        QTest::addColumn<QString>("podstawa");
        QTest::newRow("C") << QByteArray("C") << QStringLiteral("4333.33");
        QTest::newRow("pl_PL.UTF-8")
            << QByteArray("pl_PL.UTF-8") << QStringLiteral("4\u202f333,33");
    }

    void separatorsReadWhenWindowIsMade() {
        QFETCH(QByteArray, lc_all);
        QFETCH(QString, podstawa);
        const QByteArray bylo = qgetenv("LC_ALL");
        qputenv("LC_ALL", lc_all);
        TForm1 okno;
        qputenv("LC_ALL", bylo);
        wpisz_przyklad_a(okno);
        okno.obliczeniaClick();
        QCOMPARE(okno.podstawa->toPlainText(), podstawa);
    }

    // The window reads the user's separators again when the platform announces a change.
    void regionalSettingsChange() {
        const QByteArray bylo = qgetenv("LC_ALL");
        qputenv("LC_ALL", "C");
        QEvent zmiana(QEvent::LocaleChange);
        QCoreApplication::sendEvent(okno_.get(), &zmiana);
        qputenv("LC_ALL", bylo);
        QCOMPARE(okno_->separatory(), (zorvan::TSeparatory{".", ""}));
        wpisz_przyklad_a(*okno_);
        start();
        QCOMPARE(okno_->podstawa->toPlainText(), QStringLiteral("4333.33"));
    }
};

QTEST_MAIN(OknoObliczeniaTest)
#include "okno_obliczenia_test.moc"
