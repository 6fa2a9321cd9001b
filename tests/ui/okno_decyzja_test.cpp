// The dialog "Odejść czy zostać?" opened from the window's context menu by the keyboard: the
// worked example's figures, its texts against the window's own boxes and the decision's named
// texts, the tax rules and the last run it follows, the refusal without results, and the second
// page of the saved PDF.
#include "../wspolne/kwota_w_kazdym_polu.h"
#include "../wspolne/przyklad_decyzji.h"
#include "dane_okna.h"
#include "najdluzszy_raport.h"
#include "obraz_dialogu.h"
#include "obsluga_menu.h"
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include "zorvan/decyzja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/paleta_decyzji.h"
#include "zorvan/raport_qt/rysuj_decyzje.h"
#include "zorvan/systemy.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Stan = zorvan::testy::TBezWynikow;
using zorvan::testy::start;
using zorvan::testy::TObslugaMenu;
using zorvan::testy::Wejscia;
using zorvan::testy::wpisz;

// The worked example: pay 6200 + 300, 22 years 4 months of service, 3 years AT, 5 years of
// school, age 47. Under 2026's tax rules the old system shows 4 114,69 today and 4 259,30,
// 4 403,91, 4 471,94 after 1 … 3 years, and no more after.
// Its inputs and its texts worked by hand are the table every front end's tests read
// (przyklad_decyzji.inc).
const Wejscia PRZYKLAD = [] {
    Wejscia w;
    for (const auto& [pole, tekst] : zorvan::testy::WEJSCIA_PRZYKLADU_DECYZJI)
        w.emplace_back(pole.data(), QString::fromUtf8(tekst.data(), tekst.size()));
    return w;
}();

// A named text worked by hand.
QString tekst_przykladu(std::string_view nazwa) {
    for (const auto& [n, tekst] : zorvan::testy::TEKSTY_PRZYKLADU_DECYZJI)
        if (n == nazwa)
            return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    return QStringLiteral("(not worked by hand)");
}
// Both systems pay: 28 years 7 months, age 50.
const Wejscia OBA_SYSTEMY(zorvan::testy::KWOTA_W_KAZDYM_POLU.begin(),
                          zorvan::testy::KWOTA_W_KAZDYM_POLU.end());

// Two years of service at 25: no pension under either system, today or after 20 more years.
const Wejscia BEZ_EMERYTURY = {
    {"dochod_brutto", "4000"}, {"lata_policja", "2"}, {"lata_wiek", "25"}};

// Absurd inputs the checks let through: negative special service makes the pensions negative,
// or so large that the boxes show them in the exponent form.
const Wejscia UJEMNA_EMERYTURA = {
    {"dochod_brutto", "6200"}, {"lata_policja", "20"}, {"lata_at", "-60"}, {"lata_wiek", "45"}};
const Wejscia POSTAC_WYKLADNICZA = {
    {"dochod_brutto", "6200"}, {"lata_policja", "20"}, {"lata_at", "-1E6"}, {"lata_wiek", "45"}};
// Aged 78: the horizon of 75 is past.
const Wejscia PO_HORYZONCIE = {
    {"dochod_brutto", "5000"}, {"lata_policja", "30"}, {"lata_wiek", "78"}};

Wejscia wszystko_naraz() {
    Wejscia w;
    for (const auto& [nazwa, tekst] : zorvan::testy::WSZYSTKO_NARAZ)
        w.emplace_back(nazwa, QString::fromLatin1(tekst));
    return w;
}

const QString TYTUL = QStringLiteral("Odejść czy zostać?");

// A system's name as the dialog's objects carry it, and its caption as the dialog shows it.
QString nazwa(zorvan::TSystem system) {
    return QString::fromLatin1(zorvan::nazwa_systemu(system).data(),
                               static_cast<qsizetype>(zorvan::nazwa_systemu(system).size()));
}
QString podpis(zorvan::TSystem system) {
    return QString::fromStdString(std::string(zorvan::podpis_systemu(system)));
}
QStringList podpisy_systemow() {
    QStringList podpisy;
    for (const zorvan::TSystem system : zorvan::SYSTEMY)
        podpisy << podpis(system);
    return podpisy;
}

// The columns of the table of further years.
enum { K, WIEK, STAZ, NETTO, ZYSK_ROKU, ZYSK_DO_K0, ZWROT, NAJLEPIEJ };

// What the dialog showed, taken while it was open.
struct TObrazDecyzji {
    QString tytul;
    QStringList karty;
    std::map<QString, QString> etykiety;                    // label's name → text
    std::map<QString, std::vector<QStringList>> tabele;     // table's name → rows
    std::map<QString, std::map<QRgb, int>> kolory_wykresow; // chart's name → its line colours
    std::map<QString, QString> opisy_wykresow;              // chart's name → its legend, read out
    int otwarte = 0;
};

// How many pixels of the chart are close to each colour of its lines.
std::map<QRgb, int> kolory_linii(QWidget* wykres) {
    const QImage obraz = wykres->grab().toImage();
    std::map<QRgb, int> ile;
    for (const zorvan::TStylLiniiDecyzji& styl : zorvan::STYLE_LINII_DECYZJI) {
        const QRgb kolor = styl.kolor;
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QRgb p = obraz.pixel(x, y);
                if (std::abs(qRed(p) - qRed(kolor)) + std::abs(qGreen(p) - qGreen(kolor)) +
                        std::abs(qBlue(p) - qBlue(kolor)) <
                    40)
                    ++n;
            }
        ile[kolor] = n;
    }
    return ile;
}

TObrazDecyzji obraz_decyzji(QWidget* okno) {
    TObrazDecyzji o;
    o.tytul = okno->windowTitle();
    if (auto* karty = okno->findChild<QTabWidget*>(QStringLiteral("systemy_decyzji")))
        for (int i = 0; i < karty->count(); ++i) {
            o.karty << karty->tabText(i);
            // Shown, so that the chart is laid out and drawn at its size.
            karty->setCurrentIndex(i);
            QApplication::processEvents();
        }
    for (QLabel* etykieta : okno->findChildren<QLabel*>())
        if (!etykieta->objectName().isEmpty())
            o.etykiety[etykieta->objectName()] = etykieta->text();
    o.tabele = zorvan::testy::tabele_dialogu(*okno);
    for (const zorvan::TSystem system : zorvan::SYSTEMY) {
        const QString wykres_systemu = QStringLiteral("wykres_") + nazwa(system);
        if (auto* wykres = okno->findChild<QWidget*>(wykres_systemu)) {
            o.kolory_wykresow[wykres_systemu] = kolory_linii(wykres);
            o.opisy_wykresow[wykres_systemu] = wykres->accessibleDescription();
        }
    }
    return o;
}

// The field set of the inputs, "0" in every box not named, and the run over it.
zorvan::TPolaFormularza przebieg(const Wejscia& wejscia, zorvan::TPrzepisyPodatkowe przepisy,
                                 const zorvan::TSeparatory& sep) {
    zorvan::TPolaFormularza pola;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
        zorvan::pole_wejsciowe(pola, i) = "0";
    for (const auto& [nazwa, tekst] : wejscia)
        *pola.pole(nazwa) = tekst.toStdString();
    zorvan::wykonaj_obliczenia(pola, sep, przepisy);
    return pola;
}

// The decision's named text, as zorvan-calc --decyzja prints it.
QString tekst_nazwany(const std::array<std::string, zorvan::LICZBA_POL_DECYZJI>& teksty,
                      const QString& nazwa) {
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_DECYZJI; ++i)
        if (QString::fromUtf8(zorvan::nazwy_pol_decyzji()[i].data(),
                              static_cast<qsizetype>(zorvan::nazwy_pol_decyzji()[i].size())) ==
            nazwa)
            return QString::fromStdString(teksty[i]);
    return QStringLiteral("(no such name)");
}

} // namespace

Q_DECLARE_METATYPE(zorvan::TPrzepisyPodatkowe)

class OknoDecyzjaTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

    // Opens the menu with Shift+F10 on START, goes up to its last entry but one ("Według
    // ustawy…" is the last) and takes it; the dialog that opens is looked at and closed with
    // Escape.
    TObrazDecyzji otworz_z_klawiatury() {
        TObrazDecyzji obraz;
        straz_.ustaw_odpowiedz([&](QWidget* w) {
            if (w->windowTitle() == TYTUL) {
                obraz = obraz_decyzji(w);
                ++obraz.otwarte;
                QTest::keyClick(w, Qt::Key_Escape);
                if (w->isVisible())
                    w->close();
                return;
            }
            zorvan::testy::TStrazDialogow::zamknij(w);
        });
        TObslugaMenu menu([](QMenu* m) {
            QTest::keyClick(m, Qt::Key_Up);
            QTest::keyClick(m, Qt::Key_Up);
            QTest::keyClick(m, Qt::Key_Return);
        });
        okno_->obliczenia->setFocus(Qt::TabFocusReason);
        QTest::keyClick(okno_->obliczenia, Qt::Key_F10, Qt::ShiftModifier);
        straz_.ustaw_odpowiedz({});
        wpisy_menu_ = menu.wpisy;
        return obraz;
    }

    QString pole(const char* nazwa) const {
        return okno_->findChild<QPlainTextEdit*>(QString::fromLatin1(nazwa))->toPlainText();
    }

    QStringList wpisy_menu_;

    // Opens the dialog and compares it with the boxes and with the decision over the inputs run
    // under `przepisy`.
    void sprawdz_teksty(const Wejscia& wejscia, zorvan::TPrzepisyPodatkowe przepisy) {
        const TObrazDecyzji o = otworz_z_klawiatury();
        QCOMPARE(zorvan::testy::tytuly(dialogi()), QStringList{TYTUL});

        const zorvan::TPolaFormularza pola = przebieg(wejscia, przepisy, okno_->separatory());
        const auto decyzja =
            zorvan::zbuduj_decyzje(pola, zorvan::TKoniecPrzebiegu::wyniki, okno_->separatory());
        QVERIFY(decyzja.has_value());
        const auto teksty = zorvan::teksty_decyzji(decyzja, okno_->separatory());
        QCOMPARE(o.etykiety.at(QStringLiteral("zastrzezenie")),
                 QString::fromStdString(decyzja->zastrzezenie));
        for (std::size_t s = 0; s < decyzja->systemy.size(); ++s) {
            const QString system = nazwa(zorvan::SYSTEMY[s]);
            QCOMPARE(o.etykiety.at(QStringLiteral("odpowiedz_") + system),
                     QString::fromStdString(decyzja->systemy[s].odpowiedz));
            if (decyzja->systemy[s].stan != zorvan::TStanDecyzji::kwoty) {
                QVERIFY(!o.tabele.count(QStringLiteral("lata_") + system));
                QCOMPARE(o.etykiety.at(QStringLiteral("bez_porownania_") + system),
                         tekst_nazwany(teksty, system + QStringLiteral("_decyzja_od")));
                continue;
            }
            const std::vector<QStringList>& lata = o.tabele.at(QStringLiteral("lata_") + system);
            QCOMPARE(lata.size(), 22u);
            for (int k = 0; k <= zorvan::LATA_PROGNOZY; ++k) {
                const std::string nazwa_pola(zorvan::nazwa_pola_netto(zorvan::SYSTEMY[s], k));
                QCOMPARE(lata[static_cast<std::size_t>(k) + 1][NETTO], pole(nazwa_pola.c_str()));
            }
            const std::vector<QStringList>& horyzonty =
                o.tabele.at(QStringLiteral("horyzonty_") + system);
            QCOMPARE(horyzonty.size(), zorvan::HORYZONTY_DECYZJI.size() + 1);
            for (std::size_t h = 0; h < zorvan::HORYZONTY_DECYZJI.size(); ++h) {
                const QString do_h = QStringLiteral("_do_%1").arg(zorvan::HORYZONTY_DECYZJI[h]);
                QCOMPARE(
                    horyzonty[h + 1][1],
                    QString::fromStdString(decyzja->systemy[s].horyzonty[h].najlepsze_slownie));
                QCOMPARE(horyzonty[h + 1][2],
                         tekst_nazwany(teksty, system + QStringLiteral("_suma") + do_h));
            }
        }
    }

private slots:
    // The worked example under 2026's rules, typed in and opened from the keyboard. The inputs
    // typed over after START do not count: the dialog is the run's.
    void workedExample() {
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        wpisz(*okno_, PRZYKLAD);
        start(*okno_);
        okno_->lata_wiek->setText(QStringLiteral("55"));
        const TObrazDecyzji o = otworz_z_klawiatury();
        QCOMPARE(zorvan::testy::tytuly(dialogi()), QStringList{TYTUL});
        QCOMPARE(wpisy_menu_.value(wpisy_menu_.size() - 2), TYTUL + '\t');
        QCOMPARE(o.otwarte, 1);
        QCOMPARE(o.karty, podpisy_systemow());
        const std::vector<QStringList>& lata = o.tabele.at(QStringLiteral("lata_stary"));
        QCOMPARE(lata.size(), 22u);
        const struct {
            int k;
            const char* podpis;
            const char* wiek;
            const char* staz;
            const char* netto;
            const char* zysk_roku;
            const char* zysk_do_k0;
            const char* zwrot;
        } oczekiwane[] = {
            {0, "dziś", "47 lat", "22 lata i 4 miesiące", "4 114,69", "", "", ""},
            {1, "1 rok", "48 lat", "23 lata i 4 miesiące", "4 259,30", "144,61", "144,61",
             "76 lat i 6 miesięcy"},
            {2, "2 lata", "49 lat", "24 lata i 4 miesiące", "4 403,91", "144,61", "289,22",
             "77 lat i 6 miesięcy"},
            {3, "3 lata", "50 lat", "25 lat i 4 miesiące", "4 471,94", "68,03", "357,25",
             "84 lata i 7 miesięcy"},
            // Capped from here on: no gain, but the break-even still comes, later each year.
            {4, "4 lata", "51 lat", "26 lat i 4 miesiące", "4 471,94", "0,00", "357,25",
             "97 lat i 1 miesiąc"},
            // Past 100 years of age the break-even is not said as an age.
            {11, "11 lat", "58 lat", "33 lata i 4 miesiące", "4 471,94", "0,00", "357,25",
             "nie wcześniej niż w wieku 100 lat"},
        };
        for (const auto& w : oczekiwane) {
            const QStringList& wiersz = lata[static_cast<std::size_t>(w.k) + 1];
            QCOMPARE(wiersz[K], QString::fromUtf8(w.podpis));
            QCOMPARE(wiersz[WIEK], QString::fromUtf8(w.wiek));
            QCOMPARE(wiersz[STAZ], QString::fromUtf8(w.staz));
            QCOMPARE(wiersz[NETTO], QString::fromUtf8(w.netto));
            QCOMPARE(wiersz[ZYSK_ROKU], QString::fromUtf8(w.zysk_roku));
            QCOMPARE(wiersz[ZYSK_DO_K0], QString::fromUtf8(w.zysk_do_k0));
            QCOMPARE(wiersz[ZWROT], QString::fromUtf8(w.zwrot));
        }
        // Leaving now is best counted to 75; two more years to 80.
        const std::vector<QStringList>& horyzonty = o.tabele.at(QStringLiteral("horyzonty_stary"));
        QCOMPARE(horyzonty.size(), 5u);
        QCOMPARE(horyzonty[1],
                 (QStringList{QStringLiteral("do 75 lat"), QStringLiteral("teraz (47 lat)"),
                              tekst_przykladu("stary_suma_do_75")}));
        QCOMPARE(horyzonty[2],
                 (QStringList{QStringLiteral("do 80 lat"), QStringLiteral("za 2 lata (49 lat)"),
                              tekst_przykladu("stary_suma_do_80")}));
        QCOMPARE(lata[1][NAJLEPIEJ], QStringLiteral("75 lat"));
        QCOMPARE(lata[3][NAJLEPIEJ], QStringLiteral("80, 85 i 90 lat"));
        QCOMPARE(lata[2][NAJLEPIEJ], QString());
        // The headings are the calculation's, as the page's are.
        QCOMPARE(QString(lata[0][NAJLEPIEJ]).replace('\n', ' '),
                 QString::fromUtf8(zorvan::NAGLOWKI_LAT_DECYZJI[NAJLEPIEJ].data()));
        QVERIFY(!o.etykiety.at(QStringLiteral("odpowiedz_stary")).isEmpty());
        QVERIFY(!o.etykiety.at(QStringLiteral("zastrzezenie")).isEmpty());
        // Three lines on the old system's chart: now, to 80, the highest pension, each named with
        // the age of leaving and of paying back, after "w wieku" as Polish declines them.
        const QString legenda = o.opisy_wykresow.at(QStringLiteral("wykres_stary"));
        for (const char* wpis : {"(odejście w wieku 47 lat)",
                                 "(odejście w wieku 49 lat, zwrot w wieku 77 lat i 6 miesięcy)",
                                 "(odejście w wieku 50 lat, zwrot w wieku 84 lat i 7 miesięcy)"})
            QVERIFY2(legenda.contains(QString::fromUtf8(wpis)), qPrintable(legenda));
        for (const auto& [kolor, ile] : o.kolory_wykresow.at(QStringLiteral("wykres_stary")))
            QVERIFY2(ile > 20,
                     qPrintable(QString::number(kolor, 16) + ": " + QString::number(ile)));
    }

    // The dialog follows the tax rules chosen and shows what the boxes show: the net pension of
    // every further year is the box's, and the horizons' best k and sums, the answer and the
    // sentence of what is left out are the decision's over that run.
    void textsAreTheRunsAndTheModels_data() {
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<zorvan::TPrzepisyPodatkowe>("przepisy");
        for (const auto przepisy :
             {zorvan::TPrzepisyPodatkowe::rok_2009, zorvan::TPrzepisyPodatkowe::rok_2026}) {
            const char* rok = przepisy == zorvan::TPrzepisyPodatkowe::rok_2009 ? "2009" : "2026";
            QTest::addRow("example, %s's tax", rok) << PRZYKLAD << przepisy;
            QTest::addRow("both systems, %s's tax", rok) << OBA_SYSTEMY << przepisy;
            QTest::addRow("no pension, %s's tax", rok) << BEZ_EMERYTURY << przepisy;
            QTest::addRow("negative pension, %s's tax", rok) << UJEMNA_EMERYTURA << przepisy;
            QTest::addRow("exponent form, %s's tax", rok) << POSTAC_WYKLADNICZA << przepisy;
            QTest::addRow("past a horizon, %s's tax", rok) << PO_HORYZONCIE << przepisy;
        }
    }

    void textsAreTheRunsAndTheModels() {
        QFETCH(Wejscia, wejscia);
        QFETCH(zorvan::TPrzepisyPodatkowe, przepisy);
        // The other rules first, the dialog opened, then the change: the dialog must follow it,
        // not keep the first run's decision.
        const auto inne = przepisy == zorvan::TPrzepisyPodatkowe::rok_2009
                              ? zorvan::TPrzepisyPodatkowe::rok_2026
                              : zorvan::TPrzepisyPodatkowe::rok_2009;
        okno_->ustaw_przepisy_podatkowe(inne);
        wpisz(*okno_, wejscia);
        start(*okno_);
        sprawdz_teksty(wejscia, inne);
        if (QTest::currentTestFailed())
            return;
        okno_->ustaw_przepisy_podatkowe(przepisy);
        sprawdz_teksty(wejscia, przepisy);
    }

    // Without results of the last run there is no decision: the entry says why, as print, save
    // and copy do, and no dialog opens.
    void noDecisionWithoutResults_data() {
        QTest::addColumn<Stan>("stan");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nothing computed yet")
            << Stan::nic
            << QStringLiteral("Nie ma jeszcze wyników do porównania: wpisz dane i naciśnij START.");
        QTest::newRow("after a warning")
            << Stan::ostrzezenie
            << QStringLiteral("Ostatnie obliczenie zakończyło się ostrzeżeniem, więc nie ma "
                              "wyników do porównania. Popraw dane i naciśnij START.");
        QTest::newRow("after an error")
            << Stan::blad
            << QStringLiteral("Ostatnie obliczenie zakończyło się błędem, więc nie ma wyników "
                              "do porównania. Popraw dane i naciśnij START.");
    }

    void noDecisionWithoutResults() {
        QFETCH(Stan, stan);
        QFETCH(QString, tekst);
        zorvan::testy::zostaw_bez_wynikow(*okno_, PRZYKLAD, stan);
        if (stan != Stan::nic) {
            QCOMPARE(dialogi().size(), stan == Stan::blad ? 1u : 0u);
            QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        }
        const TObrazDecyzji o = otworz_z_klawiatury();
        QCOMPARE(o.otwarte, 0);
        const auto pokazane = dialogi();
        QCOMPARE(pokazane.size(), 1u);
        QCOMPARE(pokazane[0].ikona, QMessageBox::Information);
        QCOMPARE(pokazane[0].tekst, tekst);
    }

    // The saved PDF has the decision as its second page, with the example's figures.
    void pdfHasTheDecisionAsItsSecondPage() {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        const QString plik = katalog.filePath(QStringLiteral("wyliczenie.pdf"));
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        wpisz(*okno_, PRZYKLAD);
        start(*okno_);
        zapisz_pdf(plik);
        if (QTest::currentTestFailed())
            return;
        const QString info = wyjscie_programu({QStringLiteral("pdfinfo"), plik});
        QVERIFY2(QRegularExpression(QStringLiteral("\\nPages:\\s+2\\n")).match(info).hasMatch(),
                 qPrintable(info));
        const QString pierwsza = zorvan::testy::jedna_spacja(tekst_pdf(plik, 1));
        const QString druga = zorvan::testy::jedna_spacja(tekst_pdf(plik, 2));
        QVERIFY2(!pierwsza.contains(TYTUL), qPrintable(pierwsza));
        for (const QString& tekst :
             podpisy_systemow() + QStringList{TYTUL, QStringLiteral("77 lat i 6 miesięcy"),
                                              QStringLiteral("1 638 254,52"),
                                              QStringLiteral("4 403,91"), QStringLiteral("289,22")})
            QVERIFY2(druga.contains(tekst), qPrintable(tekst + QStringLiteral("\n") + druga));
    }

    // The second page fits on A4 at a size that can be read (its 7-point table no smaller than
    // 6.3 points), for officers whose table has one system's rows, both systems', and none to
    // compare.
    void decisionPageFits_data() {
        QTest::addColumn<Wejscia>("wejscia");
        QTest::newRow("example") << PRZYKLAD;
        QTest::newRow("both systems") << OBA_SYSTEMY;
        QTest::newRow("every period at once") << wszystko_naraz();
        QTest::newRow("no pension") << BEZ_EMERYTURY;
        QTest::newRow("exponent form") << POSTAC_WYKLADNICZA;
    }

    void decisionPageFits() {
        QFETCH(Wejscia, wejscia);
        const zorvan::TSeparatory sep{",", " "};
        const auto decyzja =
            zorvan::zbuduj_decyzje(przebieg(wejscia, zorvan::TPrzepisyPodatkowe::rok_2026, sep),
                                   zorvan::TKoniecPrzebiegu::wyniki, sep);
        QVERIFY(decyzja.has_value());
        zorvan::testy::TStronaA4 strona = zorvan::testy::strona_a4();
        QPainter malarz(&strona.obraz);
        const zorvan::TUkladRaportu uklad =
            zorvan::rysuj_decyzje(malarz, QRectF(strona.wnetrze), *decyzja, sep, "1 stycznia 2026");
        malarz.end();
        QVERIFY(uklad.miesci_sie);
        QVERIFY2(uklad.skala >= 0.9, qPrintable(QString::number(uklad.skala)));
        QVERIFY(uklad.wysokosc <= strona.wnetrze.height());
        QCOMPARE(zorvan::testy::poza_marginesami(strona), 0);
    }
};

QTEST_MAIN(OknoDecyzjaTest)
#include "okno_decyzja_test.moc"
