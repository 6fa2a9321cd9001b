// What the window does with its last results besides showing them: the breakdown behind today's
// boxes for the mouse and for a screen reader, printing, saving a PDF and copying the table, from
// the keyboard and from the context menu, and the box that says why when there is nothing to
// print, save or copy.
#include "../wspolne/kwota_w_kazdym_polu.h"
#include "dane_okna.h"
#include "obsluga_menu.h"
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include "zorvan/raport.h"
#include "zorvan/systemy.h"
#include "zorvan/ustawa.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Stan = zorvan::testy::TBezWynikow;
using zorvan::testy::start;
using zorvan::testy::TCzytnikEkranu;
using zorvan::testy::TObslugaMenu;
using zorvan::testy::TYTUL_ZAPISU;
using zorvan::testy::Wejscia;
using zorvan::testy::wpisz;
using zorvan::testy::wypelnij;

// Example (a): pay 4000, 15 years of service, age 40, everything else "0".
const Wejscia PRZYKLAD_A = {{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};
// Example (b): both systems pay today; the cap of 75 cuts in.
const Wejscia PRZYKLAD_B(zorvan::testy::KWOTA_W_KAZDYM_POLU.begin(),
                         zorvan::testy::KWOTA_W_KAZDYM_POLU.end());

const QString TYTUL_DRUKOWANIA = QStringLiteral("Drukuj wyliczenie");
const QString NIETKNIETY_SCHOWEK = QStringLiteral("schowek sprzed próby");

const QKeySequence DRUKUJ(Qt::CTRL | Qt::Key_P);
const QKeySequence ZAPISZ(Qt::CTRL | Qt::Key_S);
const QKeySequence KOPIUJ(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

QString z_utf8(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

QString opis_dostepny(QWidget* pole) {
    QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(pole);
    return dostep != nullptr ? dostep->text(QAccessible::Description) : QStringLiteral("(brak)");
}

// Presses `skrot` in `kontrolka`, which first takes the focus.
void nacisnij(QWidget* kontrolka, const QKeySequence& skrot) {
    kontrolka->setFocus(Qt::OtherFocusReason);
    QTest::keySequence(kontrolka, skrot);
}

// A pattern that finds `czesci` on one line in this order, with any blanks between them and a
// blank inside a part matching any run of blanks.
QRegularExpression w_jednym_wierszu(const QStringList& czesci) {
    QStringList wzorce;
    for (const QString& czesc : czesci)
        wzorce << QRegularExpression::escape(czesc).replace(QStringLiteral("\\ "),
                                                            QStringLiteral("[ \\x{a0}]+"));
    return QRegularExpression(wzorce.join(QStringLiteral("[ \\x{a0}]+")));
}

// The window's menu: print, save, a separator, copy, a separator, the tax rules, a separator,
// the decision and the law view. Down three times reaches copy.
void wybierz_kopiowanie(QMenu* menu) {
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

const QStringList WPISY_MENU = {
    QStringLiteral("Drukuj wyliczenie…\tCtrl+P"),
    QStringLiteral("Zapisz wyliczenie jako PDF…\tCtrl+S"),
    QStringLiteral("Kopiuj tabelę do arkusza kalkulacyjnego\tCtrl+Shift+C"),
    QStringLiteral("Podatek według przepisów z 2026 r.\t"),
    QStringLiteral("Odejść czy zostać?\t"),
    QStringLiteral("Według ustawy…\t")};

// The boxes whose breakdown the window gives.
const char* const POLA_Z_OBJASNIENIEM[] = {
    "wysluga",           "podstawa",        "emerytura_brutto",    "kasa_chorych",
    "podatek_dochodowy", "emerytura_netto", "emerytura_netto_nowa"};

// What a box of the new system's amounts says of that system's rules after its breakdown; the
// other boxes say nothing more.
QString nazwa_pola(zorvan::TSystem system, int k) {
    const std::string_view nazwa = zorvan::nazwa_pola_netto(system, k);
    return QString::fromLatin1(nazwa.data(), static_cast<qsizetype>(nazwa.size()));
}

QString uwaga(const QString& pole) {
    for (int k = 0; k <= zorvan::LATA_PROGNOZY; ++k)
        if (nazwa_pola(zorvan::TSystem::nowy, k) == pole)
            return QString::fromUtf8(zorvan::UWAGA_NOWY_SYSTEM.data(),
                                     static_cast<qsizetype>(zorvan::UWAGA_NOWY_SYSTEM.size()));
    return {};
}

// The breakdown followed by the note, as a box with both reads them.
QString z_uwaga(const QString& objasnienie, const QString& pole) {
    const QString u = uwaga(pole);
    if (u.isEmpty() || objasnienie.isEmpty())
        return objasnienie + u;
    return objasnienie + QStringLiteral("\n\n") + u;
}

} // namespace

Q_DECLARE_METATYPE(zorvan::TPrzepisyPodatkowe)

class OknoRaportTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

    // The report's breakdown of result field `pole` for these inputs.
    QString objasnienie(const Wejscia& wejscia, const QString& pole) {
        const auto raport =
            zorvan::zbuduj_raport(wypelnij(wejscia), okno_->separatory(), {2026, 1, 1});
        return raport ? z_utf8(raport->objasnienie_pola(pole.toStdString())).trimmed() : QString();
    }

    QString oczekiwana_tabela(const Wejscia& wejscia) {
        return z_utf8(zorvan::tabela_do_arkusza(wypelnij(wejscia), okno_->separatory()));
    }

private slots:
    // A screen reader reads the breakdown of each of today's boxes with its description, whether
    // it was listening when START was pressed or started afterwards.
    void breakdownForScreenReader_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<bool>("czytnik_pozniej");
        for (const char* pole : POLA_Z_OBJASNIENIEM) {
            QTest::addRow("%s, a", pole) << QString::fromLatin1(pole) << PRZYKLAD_A << false;
            QTest::addRow("%s, b", pole) << QString::fromLatin1(pole) << PRZYKLAD_B << false;
            QTest::addRow("%s, b, reader started after the run", pole)
                << QString::fromLatin1(pole) << PRZYKLAD_B << true;
        }
    }

    void breakdownForScreenReader() {
        QFETCH(QString, pole);
        QFETCH(Wejscia, wejscia);
        QFETCH(bool, czytnik_pozniej);
        std::optional<TCzytnikEkranu> czytnik;
        if (!czytnik_pozniej)
            czytnik.emplace();
        // An earlier run, so that a breakdown left over from it would show.
        wpisz(*okno_, wejscia == PRZYKLAD_A ? PRZYKLAD_B : PRZYKLAD_A);
        start(*okno_);
        wpisz(*okno_, wejscia);
        start(*okno_);
        if (czytnik_pozniej)
            czytnik.emplace();
        const QString oczekiwany = objasnienie(wejscia, pole);
        QVERIFY(!oczekiwany.isEmpty());
        auto* pudelko = okno_->findChild<QPlainTextEdit*>(pole);
        QCOMPARE(opis_dostepny(pudelko), z_uwaga(oczekiwany, pole));
        // The box keeps its name.
        QVERIFY(!pudelko->accessibleName().isEmpty());
    }

    // Without a screen reader the mouse resting on a box shows its breakdown, also when an
    // earlier run with other inputs showed another.
    void breakdownOnHover_data() {
        QTest::addColumn<QString>("pole");
        for (const char* pole : POLA_Z_OBJASNIENIEM)
            QTest::newRow(pole) << QString::fromLatin1(pole);
    }

    void breakdownOnHover() {
        QFETCH(QString, pole);
        auto* pudelko = okno_->findChild<QPlainTextEdit*>(pole);
        for (const Wejscia* wejscia : {&PRZYKLAD_A, &PRZYKLAD_B}) {
            wpisz(*okno_, *wejscia);
            start(*okno_);
            const QPoint srodek = pudelko->viewport()->rect().center();
            QHelpEvent najechanie(QEvent::ToolTip, srodek,
                                  pudelko->viewport()->mapToGlobal(srodek));
            QApplication::sendEvent(pudelko->viewport(), &najechanie);
            QTRY_VERIFY(QToolTip::isVisible());
            for (const QString& wiersz : objasnienie(*wejscia, pole).split('\n'))
                QVERIFY2(QToolTip::text().contains(wiersz.toHtmlEscaped()), qPrintable(wiersz));
            QToolTip::hideText();
        }
    }

    // A run that ends without results takes every breakdown away; an error still reaches the
    // error box as before.
    void breakdownGoesWhenRunShowsNoResults_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("blad");
        QTest::newRow("warning") << "dochod_brutto"
                                 << "500" << QString();
        QTest::newRow("error") << "lata_szkola"
                               << "abc"
                               << "'abc' is not a valid floating point value.";
    }

    void breakdownGoesWhenRunShowsNoResults() {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, blad);
        const TCzytnikEkranu czytnik;
        wpisz(*okno_, PRZYKLAD_A);
        start(*okno_);
        QVERIFY(!opis_dostepny(okno_->emerytura_netto).isEmpty());
        okno_->findChild<QLineEdit*>(pole)->setText(tekst);
        start(*okno_);
        const auto pokazane = dialogi();
        if (blad.isEmpty()) {
            QCOMPARE(pokazane.size(), 0u);
        } else {
            QCOMPARE(pokazane.size(), 1u);
            // Without TAplikacja the box is titled with this test program's name.
            const QString roznica = zorvan::testy::roznica_od_okna_bledu(
                pokazane[0], blad, QGuiApplication::applicationDisplayName());
            QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
        }
        // The new system's box keeps the note on its rules, which holds whatever the run.
        for (QPlainTextEdit* pudelko :
             {okno_->wysluga, okno_->podstawa, okno_->emerytura_brutto, okno_->kasa_chorych,
              okno_->podatek_dochodowy, okno_->emerytura_netto, okno_->emerytura_netto_nowa}) {
            const QString u = uwaga(pudelko->objectName());
            QCOMPARE(opis_dostepny(pudelko), u);
            QCOMPARE(pudelko->toolTip().isEmpty(), u.isEmpty());
        }
    }

    // Every box of the new system's amounts, today's and the twenty further years', says that its
    // rules are the calculation's own and not art. 18e's, and points to the law's view: before any
    // run, under the mouse after one and to a screen reader. The old system's boxes, whose rules
    // are art. 15's, say no such thing.
    void newSystemBoxesSayTheirRulesAreNotTheLaws_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<bool>("z_uwaga");
        for (const zorvan::TSystem system : zorvan::SYSTEMY)
            for (int k = 0; k <= zorvan::LATA_PROGNOZY; ++k) {
                const QString pole = nazwa_pola(system, k);
                QTest::newRow(qPrintable(pole)) << pole << (system == zorvan::TSystem::nowy);
            }
    }

    void newSystemBoxesSayTheirRulesAreNotTheLaws() {
        QFETCH(QString, pole);
        QFETCH(bool, z_uwaga);
        auto* pudelko = okno_->findChild<QPlainTextEdit*>(pole);
        QVERIFY(pudelko != nullptr);
        const QString przed = opis_dostepny(pudelko);
        wpisz(*okno_, PRZYKLAD_B);
        start(*okno_);
        const QPoint srodek = pudelko->viewport()->rect().center();
        QHelpEvent najechanie(QEvent::ToolTip, srodek, pudelko->viewport()->mapToGlobal(srodek));
        QApplication::sendEvent(pudelko->viewport(), &najechanie);
        if (!z_uwaga) {
            for (const QString& tekst : {przed, opis_dostepny(pudelko)})
                QVERIFY2(!tekst.contains(QStringLiteral("Według ustawy")), qPrintable(tekst));
            return;
        }
        QTRY_VERIFY(QToolTip::isVisible());
        const QString dymek = QToolTip::text();
        QToolTip::hideText();
        for (const QString& tekst : {przed, dymek, opis_dostepny(pudelko)})
            for (const char* slowa :
                 {"65 % za 25 lat", "do 80 %", "art. 18e", "od 1 stycznia 2013", "Według ustawy"})
                QVERIFY2(tekst.contains(QString::fromUtf8(slowa)),
                         qPrintable(slowa + QStringLiteral(" in ") + tekst));
    }

    // Without results of the last run each action says why and does nothing else.
    void refusalWithoutResults_data() {
        QTest::addColumn<Stan>("stan");
        QTest::addColumn<QKeySequence>("skrot");
        QTest::addColumn<QString>("tekst");
        const struct {
            const char* nazwa;
            QKeySequence skrot;
            const char* czego;
        } czynnosci[] = {{"print", DRUKUJ, "wydrukowania"},
                         {"save", ZAPISZ, "zapisania"},
                         {"copy", KOPIUJ, "skopiowania"}};
        for (const auto& c : czynnosci) {
            const QString czego = QString::fromLatin1(c.czego);
            QTest::addRow("%s, nothing computed yet", c.nazwa)
                << Stan::nic << c.skrot
                << QStringLiteral("Nie ma jeszcze wyników do %1: wpisz dane i naciśnij START.")
                       .arg(czego);
            QTest::addRow("%s, after a warning", c.nazwa)
                << Stan::ostrzezenie << c.skrot
                << QStringLiteral("Ostatnie obliczenie zakończyło się ostrzeżeniem, więc nie ma "
                                  "wyników do %1. Popraw dane i naciśnij START.")
                       .arg(czego);
            QTest::addRow("%s, after an error", c.nazwa)
                << Stan::blad << c.skrot
                << QStringLiteral("Ostatnie obliczenie zakończyło się błędem, więc nie ma "
                                  "wyników do %1. Popraw dane i naciśnij START.")
                       .arg(czego);
        }
    }

    void refusalWithoutResults() {
        QFETCH(Stan, stan);
        QFETCH(QKeySequence, skrot);
        QFETCH(QString, tekst);
        zorvan::testy::zostaw_bez_wynikow(*okno_, PRZYKLAD_A, stan);
        if (stan != Stan::nic) {
            QCOMPARE(dialogi().size(), stan == Stan::blad ? 1u : 0u);
            // The error box gives the window its activation back.
            QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        }
        QGuiApplication::clipboard()->setText(NIETKNIETY_SCHOWEK);
        nacisnij(okno_->lata_policja, skrot);
        const auto pokazane = dialogi();
        QCOMPARE(pokazane.size(), 1u);
        QCOMPARE(pokazane[0].tytul, QStringLiteral("Zorvan"));
        QCOMPARE(pokazane[0].ikona, QMessageBox::Information);
        QCOMPARE(pokazane[0].tekst, tekst);
        QVERIFY(pokazane[0].ma_przycisk_ok);
        QCOMPARE(QGuiApplication::clipboard()->text(), NIETKNIETY_SCHOWEK);
    }

    // The shortcuts work whichever control has the focus: no box keeps them for itself. The
    // print and save dialogs are cancelled here, which leaves the window as it was.
    void shortcutsFromAnyControl_data() {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<QKeySequence>("skrot");
        QTest::addColumn<QString>("dialog");
        for (const char* kontrolka :
             {"dochod_brutto", "lata_wiek", "podstawa", "nowy20", "obliczenia"}) {
            QTest::addRow("print from %s", kontrolka) << kontrolka << DRUKUJ << TYTUL_DRUKOWANIA;
            QTest::addRow("save from %s", kontrolka) << kontrolka << ZAPISZ << TYTUL_ZAPISU;
            QTest::addRow("copy from %s", kontrolka) << kontrolka << KOPIUJ << QString();
        }
    }

    void shortcutsFromAnyControl() {
        QFETCH(QString, kontrolka);
        QFETCH(QKeySequence, skrot);
        QFETCH(QString, dialog);
        wpisz(*okno_, PRZYKLAD_A);
        start(*okno_);
        QWidget* w = okno_->findChild<QWidget*>(kontrolka);
        const auto tekst_kontrolki = [w] {
            if (auto* pole = qobject_cast<QLineEdit*>(w))
                return pole->text();
            if (auto* pole = qobject_cast<QPlainTextEdit*>(w))
                return pole->toPlainText();
            return qobject_cast<QPushButton*>(w)->text();
        };
        const QString przed = tekst_kontrolki();
        const QString netto = okno_->emerytura_netto->toPlainText();
        QGuiApplication::clipboard()->setText(NIETKNIETY_SCHOWEK);
        nacisnij(w, skrot);
        const auto pokazane = dialogi();
        if (dialog.isEmpty()) {
            QCOMPARE(pokazane.size(), 0u);
            QCOMPARE(QGuiApplication::clipboard()->text(), oczekiwana_tabela(PRZYKLAD_A));
        } else {
            QCOMPARE(pokazane.size(), 1u);
            QCOMPARE(pokazane[0].tytul, dialog);
            QCOMPARE(QGuiApplication::clipboard()->text(), NIETKNIETY_SCHOWEK);
        }
        // Nothing typed into the control that had the focus, nothing changed in the results,
        // and the window still has its results after a cancelled dialog.
        QCOMPARE(tekst_kontrolki(), przed);
        QCOMPARE(okno_->emerytura_netto->toPlainText(), netto);
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        nacisnij(okno_->dochod_brutto, KOPIUJ);
        QCOMPARE(QGuiApplication::clipboard()->text(), oczekiwana_tabela(PRZYKLAD_A));
    }

    // The copied table pastes into two columns, caption and value: the run's sixteen inputs,
    // also after the user typed over a box, then the forty-seven results, the same figures as
    // the boxes without the grouping.
    void copiedTablePastesIntoTwoColumns_data() {
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<QString>("tysiace");
        QTest::newRow("a, blank grouping") << PRZYKLAD_A << QStringLiteral(" ");
        QTest::newRow("b, blank grouping") << PRZYKLAD_B << QStringLiteral(" ");
        QTest::newRow("b, Polish grouping") << PRZYKLAD_B << QStringLiteral("\u202f");
        QTest::newRow("b, no grouping") << PRZYKLAD_B << QString();
    }

    void copiedTablePastesIntoTwoColumns() {
        QFETCH(Wejscia, wejscia);
        QFETCH(QString, tysiace);
        okno_->ustaw_separatory({",", tysiace.toStdString()});
        wpisz(*okno_, wejscia);
        start(*okno_);
        okno_->dochod_brutto->setText(QStringLiteral("9999"));
        nacisnij(okno_->dochod_brutto, KOPIUJ);

        QStringList wiersze = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(wiersze.takeLast(), QString()); // every line ends in a line break
        QCOMPARE(wiersze.size(), 16 + 47);
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const QStringList kolumny = wiersze[i].split('\t');
            QCOMPARE(kolumny.size(), 2);
            QVERIFY2(!kolumny[0].trimmed().isEmpty(), qPrintable(wiersze[i]));
            const std::size_t n = static_cast<std::size_t>(i);
            if (n < zorvan::LICZBA_POL_WEJSCIOWYCH) {
                const auto nazwa = zorvan::NAZWY_POL_WEJSCIOWYCH[n];
                const zorvan::TPolaFormularza pola = wypelnij(wejscia);
                QCOMPARE(kolumny[1], z_utf8(*pola.pole(nazwa)));
            } else {
                const auto nazwa = zorvan::NAZWY_POL_WYNIKOWYCH[n - 16];
                QString w_oknie = okno_
                                      ->findChild<QPlainTextEdit*>(QString::fromLatin1(
                                          nazwa.data(), qsizetype(nazwa.size())))
                                      ->toPlainText();
                if (!tysiace.isEmpty())
                    w_oknie.remove(tysiace);
                QCOMPARE(kolumny[1], w_oknie);
            }
        }
    }

    // Ctrl+S proposes the day's file name in the user's documents (or home) folder and writes
    // a PDF whose first A4 page holds the inputs, every result text and the rules' date; under
    // 2026's tax rules it names them too and shows the taxable base.
    void savesThePdf_data() {
        QTest::addColumn<zorvan::TPrzepisyPodatkowe>("przepisy");
        QTest::newRow("2009's tax") << zorvan::TPrzepisyPodatkowe::rok_2009;
        QTest::newRow("2026's tax") << zorvan::TPrzepisyPodatkowe::rok_2026;
    }

    void savesThePdf() {
        QFETCH(zorvan::TPrzepisyPodatkowe, przepisy);
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        const QString plik = katalog.filePath(QStringLiteral("wyliczenie.pdf"));
        okno_->ustaw_przepisy_podatkowe(przepisy);
        wpisz(*okno_, PRZYKLAD_A);
        start(*okno_);
        // Typed over after the run: the file is the run's.
        okno_->lata_wiek->setText(QStringLiteral("41"));
        const QString proponowany = zapisz_pdf(plik);
        if (QTest::currentTestFailed())
            return;

        const QDate dzis = QDate::currentDate();
        const QString nazwa =
            z_utf8(zorvan::nazwa_pliku_raportu({dzis.year(), dzis.month(), dzis.day()}));
        QCOMPARE(QFileInfo(proponowany).fileName(), nazwa);
        QVERIFY(nazwa.startsWith(QStringLiteral("zorvan-")) &&
                nazwa.endsWith(QStringLiteral(".pdf")));
        const QString dokumenty =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(QFileInfo(proponowany).absolutePath(),
                 QDir(dokumenty).exists() ? QDir(dokumenty).absolutePath() : QDir::homePath());

        QFile pdf(plik);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString tekst = tekst_pdf(plik);
        QVERIFY2(tekst.contains(QStringLiteral("13 lutego 2009")), qPrintable(tekst));
        const bool rok_2026 = przepisy == zorvan::TPrzepisyPodatkowe::rok_2026;
        QCOMPARE(w_jednym_wierszu({QStringLiteral("według przepisów z 2026 r.")})
                     .match(tekst)
                     .hasMatch(),
                 rok_2026);
        QCOMPARE(tekst.contains(QStringLiteral("Podstawa opodatkowania")), rok_2026);
        // Each page ends in a form feed: the report, then the decision "Odejść czy zostać?".
        QCOMPARE(tekst.count('\f'), 2);
        // Each input with its caption on one line.
        const auto raport = zorvan::zbuduj_raport(wypelnij(PRZYKLAD_A), okno_->separatory(),
                                                  {dzis.year(), dzis.month(), dzis.day()});
        QVERIFY(raport.has_value());
        const zorvan::TSekcjaRaportu* dane = raport->sekcja("dane");
        QVERIFY(dane != nullptr);
        QCOMPARE(dane->wiersze.size(), zorvan::LICZBA_POL_WEJSCIOWYCH);
        for (const zorvan::TWierszRaportu& w : dane->wiersze)
            QVERIFY2(
                w_jednym_wierszu({z_utf8(w.etykieta), z_utf8(w.tekst)}).match(tekst).hasMatch(),
                qPrintable(z_utf8(w.etykieta)));
        QVERIFY(w_jednym_wierszu({QStringLiteral("Ile lat ukończyłeś"), QStringLiteral("40")})
                    .match(tekst)
                    .hasMatch());
        // Every result box's text; the twenty years as rows of the table.
        for (QPlainTextEdit* pudelko : okno_->findChildren<QPlainTextEdit*>())
            QVERIFY2(w_jednym_wierszu({pudelko->toPlainText()}).match(tekst).hasMatch(),
                     qPrintable(pudelko->objectName() + ": " + pudelko->toPlainText()));
        for (int k = 1; k <= 20; ++k) {
            const QString stary =
                okno_->findChild<QPlainTextEdit*>(QStringLiteral("stary%1").arg(k))->toPlainText();
            const QString nowy =
                okno_->findChild<QPlainTextEdit*>(QStringLiteral("nowy%1").arg(k))->toPlainText();
            const QString lata =
                okno_->findChild<QLabel*>(QStringLiteral("Label%1").arg(k + 3))->text();
            QVERIFY2(w_jednym_wierszu({lata, stary, nowy}).match(tekst).hasMatch(),
                     qPrintable(lata));
        }
    }

    // A file that cannot be written is reported, and nothing is left behind.
    void saveFailureIsReported() {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        QString plik = katalog.filePath(QStringLiteral("nie-ma-takiego/wyliczenie.pdf"));
        straz_.ustaw_odpowiedz([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (dialog == nullptr) {
                w->close();
                return;
            }
            nazwij_plik(*dialog, plik);
            // As the dialog reads the name of a folder it cannot enter.
            plik = dialog->selectedFiles().value(0);
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        });
        wpisz(*okno_, PRZYKLAD_A);
        start(*okno_);
        nacisnij(okno_->dochod_brutto, ZAPISZ);
        straz_.ustaw_odpowiedz({});
        const auto pokazane = dialogi();
        QCOMPARE(pokazane.size(), 2u);
        QCOMPARE(pokazane[0].tytul, TYTUL_ZAPISU);
        QCOMPARE(pokazane[1].tytul, QStringLiteral("Zorvan"));
        QCOMPARE(pokazane[1].ikona, QMessageBox::Warning);
        QVERIFY2(pokazane[1].tekst.startsWith(QStringLiteral("Nie udało się zapisać pliku ") +
                                              QDir::toNativeSeparators(plik)),
                 qPrintable(pokazane[1].tekst));
        QVERIFY(!QFileInfo::exists(plik));
    }

    // The window's context menu offers the three actions with their shortcuts and the choice of
    // the tax rules, unchecked at first, from the mouse on the background and on a caption, and
    // from the keyboard with START focused: Shift+F10, and the Menu key, for which the platform
    // sends the focused control a keyboard request. Copy is chosen with the arrow keys and Return.
    void contextMenu_data() {
        QTest::addColumn<int>("droga");
        QTest::newRow("right click on the background") << 0;
        QTest::newRow("right click on a caption") << 1;
        QTest::newRow("Shift+F10 on START") << 2;
        QTest::newRow("Menu key on START") << 3;
    }

    void contextMenu() {
        QFETCH(int, droga);
        wpisz(*okno_, PRZYKLAD_B);
        start(*okno_);
        QGuiApplication::clipboard()->setText(NIETKNIETY_SCHOWEK);
        TObslugaMenu menu(wybierz_kopiowanie);
        switch (droga) {
        case 0: {
            const QPoint tlo(640, 500);
            QCOMPARE(okno_->childAt(tlo), nullptr);
            QContextMenuEvent prosba(QContextMenuEvent::Mouse, tlo, okno_->mapToGlobal(tlo));
            QApplication::sendEvent(okno_.get(), &prosba);
            break;
        }
        case 1: {
            QWidget* podpis = okno_->Label25;
            const QPoint srodek = podpis->rect().center();
            QContextMenuEvent prosba(QContextMenuEvent::Mouse, srodek, podpis->mapToGlobal(srodek));
            QApplication::sendEvent(podpis, &prosba);
            break;
        }
        case 2:
            okno_->obliczenia->setFocus(Qt::TabFocusReason);
            QTest::keyClick(okno_->obliczenia, Qt::Key_F10, Qt::ShiftModifier);
            break;
        default: {
            okno_->obliczenia->setFocus(Qt::TabFocusReason);
            const QPoint mysz = okno_->obliczenia->mapToGlobal(QPoint(-200, -50));
            QContextMenuEvent prosba(QContextMenuEvent::Keyboard, QPoint(-200, -50), mysz);
            QApplication::sendEvent(okno_->obliczenia, &prosba);
            break;
        }
        }
        QCOMPARE(menu.ile, 1);
        QCOMPARE(menu.wpisy, WPISY_MENU);
        QCOMPARE(menu.zaznaczone, QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), oczekiwana_tabela(PRZYKLAD_B));
        // START's tooltip names every shortcut the menu shows.
        for (const QString& wpis : WPISY_MENU)
            QVERIFY2(okno_->obliczenia->toolTip().contains(wpis.section('\t', 1)),
                     qPrintable(wpis));
    }

    // The edit boxes keep their own context menus.
    void editBoxesKeepTheirOwnMenu_data() {
        QTest::addColumn<QString>("pole");
        QTest::newRow("input box") << "dochod_brutto";
        QTest::newRow("result box") << "podstawa";
    }

    void editBoxesKeepTheirOwnMenu() {
        QFETCH(QString, pole);
        wpisz(*okno_, PRZYKLAD_A);
        start(*okno_);
        TObslugaMenu menu([](QMenu* m) { m->close(); });
        QWidget* w = okno_->findChild<QWidget*>(pole);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
        // A box pops its menu up without waiting for it.
        QTRY_COMPARE(menu.ile, 1);
        QVERIFY(!menu.wpisy.isEmpty());
        for (const QString& wpis : WPISY_MENU)
            QVERIFY2(!menu.wpisy.contains(wpis), qPrintable(menu.wpisy.join(" | ")));
    }

    // Printing draws the very page the PDF holds: accepted with the print dialog's "print to
    // file", it writes a PDF with the same text.
    void printingDrawsTheSamePage() {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        const QString druk = katalog.filePath(QStringLiteral("druk.pdf"));
        const QString zapis = katalog.filePath(QStringLiteral("zapis.pdf"));
        wpisz(*okno_, PRZYKLAD_B);
        start(*okno_);
        drukuj_do_pliku(druk);
        nacisnij(okno_->dochod_brutto, DRUKUJ);
        straz_.ustaw_odpowiedz({});
        QCOMPARE(zorvan::testy::tytuly(dialogi()), QStringList{TYTUL_DRUKOWANIA});
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        zapisz_pdf(zapis);
        if (QTest::currentTestFailed())
            return;
        const QString tekst = tekst_pdf(druk);
        // The report and the decision.
        QCOMPARE(tekst.count('\f'), 2);
        QVERIFY2(tekst.contains(okno_->emerytura_netto_nowa->toPlainText()), qPrintable(tekst));
        QCOMPARE(tekst, tekst_pdf(zapis));
    }
};

QTEST_MAIN(OknoRaportTest)
#include "okno_raport_test.moc"
