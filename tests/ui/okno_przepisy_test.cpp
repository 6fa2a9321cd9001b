// The choice of the tax rules in the window: the context menu's checkable entry, reached from the
// keyboard, the caption that names 2026's rules while they are on, the run again of the last
// press with results, and what follows the choice besides the boxes: the copied table and the
// breakdown behind today's boxes. The printed and saved page is in okno_raport_test.
#include "../wspolne/oficerowie_podatku.h"
#include "dane_okna.h"
#include "dzialania_raportu.h"
#include "obsluga_menu.h"
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include "zorvan/obliczenia.h"
#include "zorvan/raport.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using zorvan::TPrzepisyPodatkowe;
using zorvan::testy::OFICEROWIE_PODATKU;
using zorvan::testy::start;
using zorvan::testy::TCzytnikEkranu;
using zorvan::testy::TOficerPodatku;
using zorvan::testy::Wejscia;
using zorvan::testy::wpisz;
using zorvan::testy::wypelnij;
using Teksty = std::map<QString, QString>;

// The caption under 2009's rules, as the window has always had it.
const QString TYTUL_2009 =
    QStringLiteral("Zorvan - kalkulator emerytury policyjnej, zespół Zorvan");
const QString TYTUL_2026 = TYTUL_2009 + QStringLiteral(" (podatek 2026)");
const QString WPIS_2026 = QStringLiteral("Podatek według przepisów z 2026 r.");

// The three officers of the tax rules (oficerowie_podatku.inc) as the window's inputs.
Wejscia wejscia_okna(const TOficerPodatku& o) {
    // The names outlive the pairs that point at them, and a set's nodes never move.
    static std::set<std::string> nazwy;
    Wejscia w;
    for (const std::string& a : o.argumenty()) {
        const std::size_t rownosc = a.find('=');
        const std::string& nazwa = *nazwy.insert(a.substr(0, rownosc)).first;
        w.emplace_back(nazwa.c_str(), QString::fromStdString(a.substr(rownosc + 1)));
    }
    return w;
}
const TOficerPodatku& PODATEK_A = OFICEROWIE_PODATKU[0]; // no tax under 2026's rules
const TOficerPodatku& PODATEK_B = OFICEROWIE_PODATKU[1];
const TOficerPodatku& PODATEK_C = OFICEROWIE_PODATKU[2]; // above 2026's monthly threshold
const Wejscia OFICER_A = wejscia_okna(PODATEK_A);
const Wejscia OFICER_B = wejscia_okna(PODATEK_B);
const Wejscia OFICER_C = wejscia_okna(PODATEK_C);

enum class Droga { shift_f10, klawisz_menu };

Teksty teksty_wynikow(const TForm1& okno) {
    Teksty teksty;
    for (const QPlainTextEdit* pole : okno.findChildren<QPlainTextEdit*>())
        teksty[pole->objectName()] = pole->toPlainText();
    return teksty;
}

// The 47 result texts the run over `wejscia` under `przepisy` writes.
Teksty teksty_przebiegu(const Wejscia& wejscia, const zorvan::TSeparatory& sep,
                        TPrzepisyPodatkowe przepisy) {
    zorvan::TPolaFormularza pola = wypelnij(wejscia);
    zorvan::wykonaj_obliczenia(pola, sep, przepisy);
    Teksty teksty;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i) {
        const std::string_view nazwa = zorvan::NAZWY_POL_WYNIKOWYCH[i];
        teksty[QString::fromLatin1(nazwa.data(), qsizetype(nazwa.size()))] =
            QString::fromStdString(zorvan::pole_wynikowe(pola, i));
    }
    return teksty;
}

// Opens the window's context menu from the keyboard with START focused.
void otworz_menu_z_klawiatury(TForm1& okno, Droga droga) {
    okno.obliczenia->setFocus(Qt::TabFocusReason);
    if (droga == Droga::shift_f10) {
        QTest::keyClick(okno.obliczenia, Qt::Key_F10, Qt::ShiftModifier);
        return;
    }
    // The Menu key: the platform sends the focused control a keyboard request.
    const QPoint gdzie(5, 5);
    QContextMenuEvent prosba(QContextMenuEvent::Keyboard, gdzie,
                             okno.obliczenia->mapToGlobal(gdzie));
    QApplication::sendEvent(okno.obliczenia, &prosba);
}

// Checks or unchecks the tax rules' entry with the arrow keys and Return: print, save, copy,
// then the entry.
void wybierz_podatek(QMenu* menu) {
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace

Q_DECLARE_METATYPE(Droga)
Q_DECLARE_METATYPE(std::vector<zorvan::TOpisPrzepisowPodatkowych>)

class OknoPrzepisyTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

    // Checks or unchecks the entry from the keyboard; `zaznaczony_przed` is whether the menu
    // showed it checked.
    void przelacz(Droga droga, bool zaznaczony_przed) {
        zorvan::testy::TObslugaMenu menu(wybierz_podatek);
        otworz_menu_z_klawiatury(*okno_, droga);
        QCOMPARE(menu.ile, 1);
        QVERIFY2(menu.wpisy.contains(WPIS_2026 + '\t'), qPrintable(menu.wpisy.join(" | ")));
        QCOMPARE(menu.zaznaczone, zaznaczony_przed ? QStringList{WPIS_2026} : QStringList());
    }

private slots:
    // The menu's entries for a table of two sets of rules and for tables of more: one
    // checkable entry for the set that is not the default, or an entry per set in a group that
    // lets one alone be checked, each named after its set and announcing it.
    void entriesForEveryNumberOfRules_data() {
        QTest::addColumn<std::vector<zorvan::TOpisPrzepisowPodatkowych>>("tabela");
        QTest::addColumn<QStringList>("nazwy");
        QTest::addColumn<bool>("w_grupie");
        const auto rok_2027 = [] {
            zorvan::TOpisPrzepisowPodatkowych p =
                zorvan::opis_przepisow(TPrzepisyPodatkowe::rok_2026);
            p.przepisy = static_cast<TPrzepisyPodatkowe>(2);
            p.nazwa = "2027";
            return p;
        }();
        const auto rok_2028 = [&] {
            zorvan::TOpisPrzepisowPodatkowych p = rok_2027;
            p.przepisy = static_cast<TPrzepisyPodatkowe>(3);
            p.nazwa = "2028";
            return p;
        }();
        // The tables of the test, whatever the calculation's holds: 2009's and 2026's rows, then
        // copies of 2026's under further values.
        const std::vector<zorvan::TOpisPrzepisowPodatkowych> dwa = {
            zorvan::opis_przepisow(TPrzepisyPodatkowe::rok_2009),
            zorvan::opis_przepisow(TPrzepisyPodatkowe::rok_2026)};
        std::vector<zorvan::TOpisPrzepisowPodatkowych> trzy = dwa;
        trzy.push_back(rok_2027);
        std::vector<zorvan::TOpisPrzepisowPodatkowych> cztery = trzy;
        cztery.push_back(rok_2028);
        const auto nazwy = [](std::initializer_list<const char*> lata) {
            QStringList n;
            for (const char* rok : lata)
                n << QStringLiteral("Podatek według przepisów z %1 r.").arg(QLatin1String(rok));
            return n;
        };
        QTest::newRow("two sets") << dwa << nazwy({"2026"}) << false;
        QTest::newRow("three sets") << trzy << nazwy({"2009", "2026", "2027"}) << true;
        QTest::newRow("four sets") << cztery << nazwy({"2009", "2026", "2027", "2028"}) << true;
    }

    void entriesForEveryNumberOfRules() {
        QFETCH(std::vector<zorvan::TOpisPrzepisowPodatkowych>, tabela);
        QFETCH(QStringList, nazwy);
        QFETCH(bool, w_grupie);
        QObject wlasciciel;
        const std::vector<zorvan::TWpisPodatku> wpisy = zorvan::wpisy_przepisow(wlasciciel, tabela);
        QStringList teksty;
        for (const zorvan::TWpisPodatku& w : wpisy) {
            teksty << w.akcja->text();
            QVERIFY(w.akcja->isCheckable());
            QVERIFY(!w.akcja->isChecked());
            QCOMPARE(w.akcja->actionGroup() != nullptr, w_grupie);
            QCOMPARE(w.akcja->objectName(),
                     QStringLiteral("podatek_") + w.akcja->text().section(' ', 4, 4));
        }
        QCOMPARE(teksty, nazwy);
        // Each entry announces its own set; in a group, checking one unchecks the one before.
        for (std::size_t i = 0; i < wpisy.size(); ++i) {
            QCOMPARE(wpisy[i].przepisy, tabela[tabela.size() - wpisy.size() + i].przepisy);
            std::optional<bool> ogloszone;
            const auto polaczenie = QObject::connect(wpisy[i].akcja, &QAction::triggered,
                                                     [&](bool wlaczone) { ogloszone = wlaczone; });
            wpisy[i].akcja->trigger();
            QObject::disconnect(polaczenie);
            QCOMPARE(ogloszone, std::optional<bool>(true));
            if (w_grupie)
                for (std::size_t j = 0; j < wpisy.size(); ++j)
                    QCOMPARE(wpisy[j].akcja->isChecked(), i == j);
        }
    }

    // A new window taxes under 2009's rules with the caption it always had, and a choice made
    // in one window is not carried into the next.
    void startsUnder2009() {
        QCOMPARE(okno_->przepisy_podatkowe(), TPrzepisyPodatkowe::rok_2009);
        QCOMPARE(okno_->windowTitle(), TYTUL_2009);
        przelacz(Droga::shift_f10, false);
        QCOMPARE(okno_->przepisy_podatkowe(), TPrzepisyPodatkowe::rok_2026);
        okno_.reset();
        okno_ = zorvan::testy::nowe_okno();
        QCOMPARE(okno_->przepisy_podatkowe(), TPrzepisyPodatkowe::rok_2009);
        QCOMPARE(okno_->windowTitle(), TYTUL_2009);
    }

    // After START the entry, checked and unchecked from the keyboard, runs the same press
    // again: every box shows the chosen rules' figures, and the caption names 2026's rules
    // exactly while they are on.
    void toggleRerunsAndCaptionFollows_data() {
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<Droga>("droga");
        QTest::addColumn<QString>("podatek_2009");
        QTest::addColumn<QString>("netto_2009");
        QTest::addColumn<QString>("podatek_2026");
        QTest::addColumn<QString>("netto_2026");
        // Each way to the menu with more than one officer.
        for (std::size_t i = 0; i < OFICEROWIE_PODATKU.size(); ++i) {
            const TOficerPodatku& o = OFICEROWIE_PODATKU[i];
            const bool klawisz = i % 2 == 1;
            const std::string nazwa =
                std::string(o.nazwa) + (klawisz ? ", Menu key" : ", Shift+F10");
            QTest::newRow(nazwa.c_str())
                << wejscia_okna(o) << (klawisz ? Droga::klawisz_menu : Droga::shift_f10)
                << QString::fromUtf8(o.pod(TPrzepisyPodatkowe::rok_2009).podatek)
                << QString::fromUtf8(o.pod(TPrzepisyPodatkowe::rok_2009).netto)
                << QString::fromUtf8(o.pod(TPrzepisyPodatkowe::rok_2026).podatek)
                << QString::fromUtf8(o.pod(TPrzepisyPodatkowe::rok_2026).netto);
        }
    }

    void toggleRerunsAndCaptionFollows() {
        QFETCH(Wejscia, wejscia);
        QFETCH(Droga, droga);
        QFETCH(QString, podatek_2009);
        QFETCH(QString, netto_2009);
        QFETCH(QString, podatek_2026);
        QFETCH(QString, netto_2026);
        const zorvan::TSeparatory sep = okno_->separatory();
        wpisz(*okno_, wejscia);
        start(*okno_);
        QCOMPARE(okno_->podatek_dochodowy->toPlainText(), podatek_2009);
        QCOMPARE(okno_->emerytura_netto->toPlainText(), netto_2009);

        przelacz(droga, false);
        QCOMPARE(okno_->windowTitle(), TYTUL_2026);
        QCOMPARE(okno_->podatek_dochodowy->toPlainText(), podatek_2026);
        QCOMPARE(okno_->emerytura_netto->toPlainText(), netto_2026);
        QCOMPARE(teksty_wynikow(*okno_),
                 teksty_przebiegu(wejscia, sep, TPrzepisyPodatkowe::rok_2026));

        przelacz(droga, true);
        QCOMPARE(okno_->windowTitle(), TYTUL_2009);
        QCOMPARE(okno_->podatek_dochodowy->toPlainText(), podatek_2009);
        QCOMPARE(okno_->emerytura_netto->toPlainText(), netto_2009);
        QCOMPARE(teksty_wynikow(*okno_),
                 teksty_przebiegu(wejscia, sep, TPrzepisyPodatkowe::rok_2009));
    }

    // The run again is the last press's: its inputs, although the user has typed over a box
    // since, and its number format, although the settings have changed since.
    void rerunIsTheLastPress() {
        const zorvan::TSeparatory sep = okno_->separatory();
        wpisz(*okno_, OFICER_B);
        start(*okno_);
        okno_->dochod_brutto->setText(QStringLiteral("9999"));
        okno_->ustaw_separatory({".", ","});
        przelacz(Droga::shift_f10, false);
        QCOMPARE(okno_->dochod_brutto->text(), QStringLiteral("9999"));
        QCOMPARE(teksty_wynikow(*okno_),
                 teksty_przebiegu(OFICER_B, sep, TPrzepisyPodatkowe::rok_2026));
        QCOMPARE(okno_->emerytura_netto->toPlainText(),
                 QString::fromUtf8(PODATEK_B.pod(TPrzepisyPodatkowe::rok_2026).netto));
    }

    // Without results of the last press (none yet, a warning, an error) the entry changes the
    // choice and the caption alone: no box changes and no box opens. The next START applies it.
    void toggleWithoutResultsOnlyChangesTheChoice_data() {
        QTest::addColumn<QString>("dochod");
        QTest::addColumn<int>("bledy");
        QTest::newRow("before any press") << QString() << 0;
        QTest::newRow("after a warning") << QStringLiteral("500") << 0;
        QTest::newRow("after an error") << QStringLiteral("4000x") << 1;
    }

    void toggleWithoutResultsOnlyChangesTheChoice() {
        QFETCH(QString, dochod);
        QFETCH(int, bledy);
        if (!dochod.isEmpty()) {
            wpisz(*okno_, OFICER_A);
            start(*okno_);
            okno_->dochod_brutto->setText(dochod);
            start(*okno_);
            QCOMPARE(dialogi().size(), std::size_t(bledy));
            QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        }
        const Teksty przed = teksty_wynikow(*okno_);
        przelacz(Droga::shift_f10, false);
        QCOMPARE(okno_->windowTitle(), TYTUL_2026);
        QCOMPARE(teksty_wynikow(*okno_), przed);
        QCOMPARE(dialogi().size(), 0u);

        wpisz(*okno_, OFICER_A);
        start(*okno_);
        QCOMPARE(okno_->podatek_dochodowy->toPlainText(),
                 QString::fromUtf8(PODATEK_A.pod(TPrzepisyPodatkowe::rok_2026).podatek));
        QCOMPARE(okno_->emerytura_netto->toPlainText(),
                 QString::fromUtf8(PODATEK_A.pod(TPrzepisyPodatkowe::rok_2026).netto));
    }

    // The copied table is the one of the rules on show: under 2026's it ends with the line that
    // names them, under 2009's it is the sixty-three lines alone.
    void copyStatesTheRules() {
        const zorvan::TSeparatory sep = okno_->separatory();
        const QKeySequence kopiuj(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        wpisz(*okno_, OFICER_C);
        start(*okno_);
        przelacz(Droga::klawisz_menu, false);
        // The shortcut belongs to the window; the offscreen platform does not always give it its
        // activation back after a popup, as a desktop does.
        okno_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QTest::keySequence(okno_->obliczenia, kopiuj);
        const QString tabela_2026 = QGuiApplication::clipboard()->text();
        QCOMPARE(tabela_2026, QString::fromStdString(zorvan::tabela_do_arkusza(
                                  wypelnij(OFICER_C), sep, TPrzepisyPodatkowe::rok_2026)));
        QVERIFY(tabela_2026.endsWith(
            QStringLiteral("\nPodatek i składka zdrowotna\tprzepisy z 2026 r.\n")));
        QVERIFY(tabela_2026.contains(QStringLiteral("\t6020,00\n")));

        przelacz(Droga::klawisz_menu, true);
        okno_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QTest::keySequence(okno_->obliczenia, kopiuj);
        const QString tabela_2009 = QGuiApplication::clipboard()->text();
        QCOMPARE(tabela_2009, QString::fromStdString(zorvan::tabela_do_arkusza(
                                  wypelnij(OFICER_C), sep, TPrzepisyPodatkowe::rok_2009)));
        QCOMPARE(tabela_2009.count('\n'), 16 + 47);
        QVERIFY(!tabela_2009.contains(QStringLiteral("2026")));
    }

    // The breakdown behind the tax box follows the choice, for a screen reader that listens
    // during the run again and for the mouse that rests on the box afterwards.
    void breakdownFollowsTheRules_data() {
        QTest::addColumn<bool>("czytnik");
        QTest::newRow("screen reader") << true;
        QTest::newRow("mouse") << false;
    }

    void breakdownFollowsTheRules() {
        QFETCH(bool, czytnik);
        std::optional<TCzytnikEkranu> sluchacz;
        if (czytnik)
            sluchacz.emplace();
        wpisz(*okno_, OFICER_B);
        start(*okno_);
        QPlainTextEdit* pudelko = okno_->podatek_dochodowy;
        const auto objasnienie = [&](TPrzepisyPodatkowe przepisy) {
            const auto raport = zorvan::zbuduj_raport(wypelnij(OFICER_B), okno_->separatory(),
                                                      {2026, 1, 1}, przepisy);
            return QString::fromStdString(raport->objasnienie_pola("podatek_dochodowy")).trimmed();
        };
        const QString opis_2026 = objasnienie(TPrzepisyPodatkowe::rok_2026);
        QVERIFY(opis_2026.contains(QStringLiteral("Podstawa opodatkowania")));
        QVERIFY(opis_2026 != objasnienie(TPrzepisyPodatkowe::rok_2009));

        for (const bool rok_2026 : {true, false}) {
            przelacz(Droga::shift_f10, !rok_2026);
            const QString oczekiwany =
                objasnienie(rok_2026 ? TPrzepisyPodatkowe::rok_2026 : TPrzepisyPodatkowe::rok_2009);
            if (czytnik) {
                QCOMPARE(pudelko->accessibleDescription(), oczekiwany);
                continue;
            }
            const QPoint srodek = pudelko->viewport()->rect().center();
            QHelpEvent najechanie(QEvent::ToolTip, srodek,
                                  pudelko->viewport()->mapToGlobal(srodek));
            QApplication::sendEvent(pudelko->viewport(), &najechanie);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text().contains(QStringLiteral("Podstawa opodatkowania")), rok_2026);
            QCOMPARE(pudelko->accessibleDescription(), oczekiwany);
            QToolTip::hideText();
        }
    }
};

QTEST_MAIN(OknoPrzepisyTest)
#include "okno_przepisy_test.moc"
