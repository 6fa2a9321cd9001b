// The dialog "Według ustawy" opened from the window's context menu by the keyboard, the date typed
// into it: the three worked examples' article, sentence, table and decision; a text that is not a
// date, said in the dialog with the window's boxes untouched; the date the window remembers for
// its printout's third page, the PDF's and the copied table; the refusal without results; the
// page's fit on A4.
#include "../wspolne/przyklady_ustawy.h"
#include "dane_okna.h"
#include "obraz_dialogu.h"
#include "obsluga_menu.h"
#include "test_okna.h"
#include "zorvan/okno/Program1.h"

#include "zorvan/obliczenia.h"
#include "zorvan/podpisy.h"
#include "zorvan/raport.h"
#include "zorvan/raport_qt/rysuj_ustawe.h"
#include "zorvan/ustawa.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Stan = zorvan::testy::TBezWynikow;
using zorvan::testy::start;
using zorvan::testy::TObslugaMenu;
using zorvan::testy::Wejscia;
using zorvan::testy::wpisz;

// The inputs "FIELD=TEXT" of the examples' table as the window's boxes take them.
Wejscia wejscia_z(const std::vector<std::string>& pola) {
    // The names the boxes are found by, kept for as long as the tests run.
    static std::deque<std::string> nazwy;
    Wejscia wejscia;
    for (const std::string& w : pola) {
        const std::size_t rowna = w.find('=');
        wejscia.emplace_back(nazwy.emplace_back(w.substr(0, rowna)).c_str(),
                             QString::fromStdString(w.substr(rowna + 1)));
    }
    return wejscia;
}

// The officer of 2005 and 1995 (art. 15a and 15), and the officer of 2013 (art. 18e).
const Wejscia OFICER_1999_2012 = wejscia_z(zorvan::testy::OFICER_USTAWY_2005);
const Wejscia OFICER_OD_2013 = wejscia_z(zorvan::testy::OFICER_USTAWY_2013);

const QString TYTUL = QStringLiteral("Według ustawy");

// The columns of the law's table.
enum { K, WIEK, STAZ, WYSLUGA, NETTO, WYBOR, PROG };

// What the dialog showed, taken while it was open.
struct TObrazUstawy {
    int otwarte = 0;
    QString data;                                       // the date box's text on opening
    std::map<QString, QString> etykiety;                // shown label's name → text
    std::map<QString, std::vector<QStringList>> tabele; // table's name → rows, headings first
    QStringList karty;
};

TObrazUstawy obraz_ustawy(QWidget* okno) {
    TObrazUstawy o;
    for (QLabel* etykieta : okno->findChildren<QLabel*>())
        if (!etykieta->objectName().isEmpty() && !etykieta->isHidden())
            o.etykiety[etykieta->objectName()] = etykieta->text();
    o.tabele = zorvan::testy::tabele_dialogu(*okno);
    if (auto* karty = okno->findChild<QTabWidget*>(QStringLiteral("widok_ustawy")))
        for (int i = 0; i < karty->count(); ++i)
            o.karty << karty->tabText(i);
    return o;
}

// The inputs as a field set, run under `przepisy`.
zorvan::TPolaFormularza przebieg(const Wejscia& wejscia, zorvan::TPrzepisyPodatkowe przepisy,
                                 const zorvan::TSeparatory& sep) {
    zorvan::TPolaFormularza pola = zorvan::testy::wypelnij(wejscia);
    zorvan::wykonaj_obliczenia(pola, sep, przepisy);
    return pola;
}

} // namespace

Q_DECLARE_METATYPE(zorvan::TPrzepisyPodatkowe)

class OknoUstawaTest : public zorvan::testy::TTestOkna {
    Q_OBJECT

    static int stron_pdf(const QString& plik) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\nPages:\\s+(\\d+)\\n"))
                .match(wyjscie_programu({QStringLiteral("pdfinfo"), plik}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // Opens the menu with Shift+F10 on START, goes up to its last entry and takes it. In the
    // dialog that opens the date box is cleared and `data` typed and entered, unless it is null,
    // when the dialog is looked at as it opened; then it is closed with Escape.
    TObrazUstawy otworz(const char* data) {
        TObrazUstawy obraz;
        straz_.ustaw_odpowiedz([&](QWidget* w) {
            if (w->windowTitle() != TYTUL) {
                zorvan::testy::TStrazDialogow::zamknij(w);
                return;
            }
            auto* pole = w->findChild<QLineEdit*>(QStringLiteral("data_przyjecia"));
            const QString na_poczatku = pole != nullptr ? pole->text() : QStringLiteral("(none)");
            if (pole != nullptr && data != nullptr) {
                QTRY_VERIFY(pole->hasFocus());
                QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(pole, Qt::Key_Delete);
                QTest::keyClicks(pole, QString::fromUtf8(data));
                QTest::keyClick(pole, Qt::Key_Return);
            }
            obraz = obraz_ustawy(w);
            obraz.data = na_poczatku;
            ++obraz.otwarte;
            QTest::keyClick(w, Qt::Key_Escape);
            if (w->isVisible())
                w->close();
        });
        TObslugaMenu menu([](QMenu* m) {
            QTest::keyClick(m, Qt::Key_Up);
            QTest::keyClick(m, Qt::Key_Return);
        });
        okno_->obliczenia->setFocus(Qt::TabFocusReason);
        QTest::keyClick(okno_->obliczenia, Qt::Key_F10, Qt::ShiftModifier);
        straz_.ustaw_odpowiedz({});
        wpisy_menu_ = menu.wpisy;
        return obraz;
    }

    // The texts of the window's 47 result boxes.
    QStringList wyniki_okna() const {
        QStringList teksty;
        for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i)
            teksty << okno_
                          ->findChild<QPlainTextEdit*>(QString::fromLatin1(
                              zorvan::NAZWY_POL_WYNIKOWYCH[i].data(),
                              static_cast<qsizetype>(zorvan::NAZWY_POL_WYNIKOWYCH[i].size())))
                          ->toPlainText();
        return teksty;
    }

    // What the dialog shows of the law view's named text `nazwa`; none for a text it does not
    // show as such (the decision's first, highest and best k and its break-evens in months,
    // which its tables say in words).
    std::optional<QString> tekst_w_dialogu(const TObrazUstawy& o, const QString& nazwa) const {
        if (auto* pole = okno_->findChild<QPlainTextEdit*>(nazwa))
            return pole->toPlainText();
        if (nazwa == QStringLiteral("ustawa_przepis"))
            return o.etykiety.at(QStringLiteral("przepis_ustawy"))
                .section(QStringLiteral(" ("), 0, 0);
        const QRegularExpressionMatch rok =
            QRegularExpression(QStringLiteral("^(ustawa_wysluga|ustawa|wybor_prog|wybor)(\\d+)$"))
                .match(nazwa);
        if (rok.hasMatch()) {
            const int kolumna = rok.captured(1) == QStringLiteral("ustawa")           ? NETTO
                                : rok.captured(1) == QStringLiteral("ustawa_wysluga") ? WYSLUGA
                                : rok.captured(1) == QStringLiteral("wybor")          ? WYBOR
                                                                                      : PROG;
            const auto t = o.tabele.find(QStringLiteral("tabela_ustawy"));
            if (t == o.tabele.end())
                return QString();
            return t->second.at(static_cast<std::size_t>(rok.captured(2).toInt()) + 1)[kolumna];
        }
        const QRegularExpressionMatch horyzont =
            QRegularExpression(QStringLiteral("^ustawa_suma_do_(\\d+)$")).match(nazwa);
        if (horyzont.hasMatch()) {
            const std::vector<QStringList>* h = tabela_zaczynajaca(o, QStringLiteral("horyzonty_"));
            if (h == nullptr)
                return QString();
            for (std::size_t w = 1; w < h->size(); ++w)
                if ((*h)[w][0] ==
                    QStringLiteral("do ") + horyzont.captured(1) + QStringLiteral(" lat"))
                    return (*h)[w][2];
            return QStringLiteral("(no horizon)");
        }
        if (nazwa.startsWith(QStringLiteral("ustawa_decyzja_od")) ||
            nazwa.startsWith(QStringLiteral("ustawa_najlepiej_do_")) ||
            nazwa.startsWith(QStringLiteral("ustawa_najwyzsza_od")) ||
            nazwa.startsWith(QStringLiteral("ustawa_zwrot_")))
            return std::nullopt;
        return QStringLiteral("(a name the dialog does not know)");
    }

    static const std::vector<QStringList>* tabela_zaczynajaca(const TObrazUstawy& o,
                                                              const QString& przedrostek) {
        for (const auto& [nazwa, wiersze] : o.tabele)
            if (nazwa.startsWith(przedrostek))
                return &wiersze;
        return nullptr;
    }

    QStringList wpisy_menu_;

private slots:
    // The examples of docs/ustawa.md under 2026's tax rules, from the table every front end's
    // tests read, the date typed as the table gives it: each named text where the dialog shows
    // it, and every row of the table as the model has it.
    void workedExamples_data() {
        QTest::addColumn<int>("przyklad");
        for (std::size_t i = 0; i < zorvan::testy::PRZYKLADY_USTAWY.size(); ++i)
            QTest::newRow(zorvan::testy::PRZYKLADY_USTAWY[i].opis) << static_cast<int>(i);
    }

    void workedExamples() {
        QFETCH(int, przyklad);
        const zorvan::testy::TPrzykladUstawy& p =
            zorvan::testy::PRZYKLADY_USTAWY[static_cast<std::size_t>(przyklad)];
        const Wejscia wejscia = wejscia_z(p.wejscia);
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        wpisz(*okno_, wejscia);
        start(*okno_);
        // Typed over after START: the view is the run's.
        okno_->lata_wiek->setText(QStringLiteral("55"));
        const TObrazUstawy o = otworz(p.data_przyjecia.c_str());
        QCOMPARE(zorvan::testy::tytuly(dialogi()), QStringList{TYTUL});
        QCOMPARE(wpisy_menu_.last(), QStringLiteral("Według ustawy…\t"));
        QCOMPARE(o.otwarte, 1);
        QVERIFY(!o.etykiety.count(QStringLiteral("blad_daty")));
        int sprawdzone = 0;
        for (const auto& [nazwa, tekst] : p.oczekiwane) {
            const std::optional<QString> pokazany =
                tekst_w_dialogu(o, QString::fromStdString(nazwa));
            if (!pokazany)
                continue;
            QVERIFY2(*pokazany == QString::fromStdString(tekst),
                     qPrintable(QString::fromStdString(nazwa) + ": " + *pokazany));
            ++sprawdzone;
        }
        QVERIFY(sprawdzone >= 4);

        // Every row is the model's, the age and the service in words included; under art. 15
        // today's amount is the window's own; the decision's nets are the table's.
        const zorvan::TPolaFormularza pola =
            przebieg(wejscia, zorvan::TPrzepisyPodatkowe::rok_2026, okno_->separatory());
        const auto model =
            zorvan::zbuduj_ustawe(pola, zorvan::TKoniecPrzebiegu::wyniki, p.data_przyjecia,
                                  okno_->separatory(), zorvan::TPrzepisyPodatkowe::rok_2026);
        QVERIFY(model.has_value());
        QCOMPARE(o.etykiety.at(QStringLiteral("objasnienie_przepisu")),
                 QString::fromStdString(model->objasnienie));
        if (!model->przepis) {
            QVERIFY(o.tabele.empty());
            return;
        }
        const std::vector<QStringList>& tabela = o.tabele.at(QStringLiteral("tabela_ustawy"));
        QCOMPARE(tabela.size(), 22u);
        for (const zorvan::TRokUstawy& rok : model->lata) {
            const QStringList& wiersz = tabela[static_cast<std::size_t>(rok.lata_dalsze) + 1];
            QCOMPARE(wiersz[K], rok.lata_dalsze == 0 ? QStringLiteral("dziś")
                                                     : QString::fromStdString(
                                                           zorvan::lata_slownie(rok.lata_dalsze)));
            QCOMPARE(wiersz[WIEK], QString::fromStdString(rok.wiek));
            QCOMPARE(wiersz[STAZ], QString::fromStdString(rok.sluzba));
        }
        if (model->przepis == zorvan::TPrzepisUstawy::art_15)
            QCOMPARE(tabela[1][NETTO], okno_->emerytura_netto->toPlainText());
        QCOMPARE(o.karty, (QStringList{QStringLiteral("Emerytura według ustawy"),
                                       QStringLiteral("Odejść czy zostać?")}));
        const std::vector<QStringList>* lata = tabela_zaczynajaca(o, QStringLiteral("lata_"));
        QVERIFY(lata != nullptr);
        QCOMPARE(lata->size(), 22u);
        for (std::size_t k = 1; k < lata->size(); ++k)
            QCOMPARE((*lata)[k][3], tabela[k][NETTO]);
        QVERIFY(o.etykiety.count(QStringLiteral("zastrzezenie")));
    }

    // The ages and the service at leaving in words, as worked by hand for the officers of 2005
    // and 2013.
    void ageAndServiceInWords_data() {
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("wiersz");
        QTest::newRow("2005, k = 3") << OFICER_1999_2012 << QStringLiteral("01.09.2005") << 3
                                     << QStringList{QStringLiteral("3 lata"),
                                                    QStringLiteral("50 lat"),
                                                    QStringLiteral("25 lat i 4 miesiące"),
                                                    QStringLiteral("72,87"),
                                                    QStringLiteral("4 353,24"),
                                                    QStringLiteral("3 693,83"),
                                                    QStringLiteral("19,5")};
        QTest::newRow("2013, k = 16") << OFICER_OD_2013 << QStringLiteral("01.09.2013") << 16
                                      << QStringList{QStringLiteral("16 lat"),
                                                     QStringLiteral("52 lata"),
                                                     QStringLiteral("29 lat i 4 miesiące"),
                                                     QStringLiteral("73,00"),
                                                     QStringLiteral("4 048,95"),
                                                     QString(),
                                                     QString()};
    }

    void ageAndServiceInWords() {
        QFETCH(Wejscia, wejscia);
        QFETCH(QString, data);
        QFETCH(int, k);
        QFETCH(QStringList, wiersz);
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        wpisz(*okno_, wejscia);
        start(*okno_);
        const TObrazUstawy o = otworz(data.toUtf8().constData());
        QCOMPARE(dialogi().size(), 1u);
        QCOMPARE(o.tabele.at(QStringLiteral("tabela_ustawy"))[static_cast<std::size_t>(k) + 1],
                 wiersz);
    }

    // A text that is not a date: the dialog says so in the model's words, shows no figure, and
    // the window's boxes and the date it remembers stay as they were.
    void badDate_data() {
        QTest::addColumn<QString>("data");
        for (const char* data : {"1.9.2005", "31.02.2013", "29.02.2023", "2005-9-01", "01/09/2005",
                                 "abc", "01.09.2005x", "1899-12-31"})
            QTest::newRow(data) << QString::fromLatin1(data);
    }

    void badDate() {
        QFETCH(QString, data);
        wpisz(*okno_, OFICER_1999_2012);
        start(*okno_);
        const TObrazUstawy dobra = otworz("01.09.2005");
        QCOMPARE(dialogi().size(), 1u);
        QVERIFY(dobra.tabele.count(QStringLiteral("tabela_ustawy")));
        const QStringList przed = wyniki_okna();
        const TObrazUstawy o = otworz(data.toUtf8().constData());
        QCOMPARE(zorvan::testy::tytuly(dialogi()), QStringList{TYTUL});
        QCOMPARE(
            o.etykiety.at(QStringLiteral("blad_daty")),
            QStringLiteral("'%1' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).").arg(data));
        QVERIFY(!o.etykiety.count(QStringLiteral("przepis_ustawy")));
        QVERIFY(o.tabele.empty());
        QCOMPARE(wyniki_okna(), przed);
        // The date shown last stays the window's.
        const TObrazUstawy potem = otworz(nullptr);
        QCOMPARE(potem.data, QStringLiteral("01.09.2005"));
        QVERIFY(potem.tabele.count(QStringLiteral("tabela_ustawy")));
        QCOMPARE(dialogi().size(), 1u);
    }

    // The window remembers the date: the dialog opens with it and its view, follows the tax
    // rules and the last run with results, and forgets it once the box is emptied.
    void remembersTheDate() {
        wpisz(*okno_, OFICER_1999_2012);
        start(*okno_);
        const TObrazUstawy przed_data = otworz(nullptr);
        QCOMPARE(przed_data.data, QString());
        QVERIFY(!przed_data.etykiety.count(QStringLiteral("przepis_ustawy")));
        QVERIFY(przed_data.tabele.empty());
        otworz("01.09.2005");
        // 2009's rules: k = 0 gives 3 746,42 (docs/ustawa.md).
        TObrazUstawy o = otworz(nullptr);
        QCOMPARE(o.data, QStringLiteral("01.09.2005"));
        QCOMPARE(o.tabele.at(QStringLiteral("tabela_ustawy"))[1][NETTO],
                 QStringLiteral("3 746,42"));
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        o = otworz(nullptr);
        QCOMPARE(o.tabele.at(QStringLiteral("tabela_ustawy"))[1][NETTO],
                 QStringLiteral("3 919,42"));
        // Another run: the view is the new one's, for the same date.
        okno_->lata_szkola->setText(QStringLiteral("0"));
        start(*okno_);
        o = otworz(nullptr);
        QCOMPARE(o.data, QStringLiteral("01.09.2005"));
        QCOMPARE(o.tabele.at(QStringLiteral("tabela_ustawy"))[1][NETTO],
                 QStringLiteral("3 919,42"));
        QCOMPARE(o.tabele.at(QStringLiteral("tabela_ustawy"))[1][NETTO],
                 okno_->emerytura_netto->toPlainText());
        // Emptied: no date, no view.
        o = otworz("");
        QCOMPARE(o.etykiety.at(QStringLiteral("przepis_ustawy")),
                 QString::fromUtf8(zorvan::TEKST_BRAK_DATY.data(),
                                   static_cast<qsizetype>(zorvan::TEKST_BRAK_DATY.size())));
        QVERIFY(o.tabele.empty());
        QCOMPARE(otworz(nullptr).data, QString());
        QCOMPARE(dialogi().size(), 7u);
    }

    // Without results of the last run there is no view: the entry says why, as the decision's
    // does, and no dialog opens.
    void noViewWithoutResults_data() {
        QTest::addColumn<Stan>("stan");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nothing computed yet")
            << Stan::nic
            << QStringLiteral(
                   "Nie ma jeszcze wyników do porównania z ustawą: wpisz dane i naciśnij START.");
        QTest::newRow("after a warning")
            << Stan::ostrzezenie
            << QStringLiteral("Ostatnie obliczenie zakończyło się ostrzeżeniem, więc nie ma "
                              "wyników do porównania z ustawą. Popraw dane i naciśnij START.");
    }

    void noViewWithoutResults() {
        QFETCH(Stan, stan);
        QFETCH(QString, tekst);
        zorvan::testy::zostaw_bez_wynikow(*okno_, OFICER_1999_2012, stan);
        const TObrazUstawy o = otworz("01.09.2005");
        QCOMPARE(o.otwarte, 0);
        const auto pokazane = dialogi();
        QCOMPARE(pokazane.size(), 1u);
        QCOMPARE(pokazane[0].ikona, QMessageBox::Information);
        QCOMPARE(pokazane[0].tekst, tekst);
    }

    // With a date the saved PDF and the printout have the law's page third, with the dialog's
    // texts; without one the PDF has the two pages it had.
    void pdfHasTheLawsPage() {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        wpisz(*okno_, OFICER_1999_2012);
        start(*okno_);
        const QString bez_daty = katalog.filePath(QStringLiteral("bez_daty.pdf"));
        zapisz_pdf(bez_daty);
        QCOMPARE(stron_pdf(bez_daty), 2);
        otworz("01.09.2005");
        QCOMPARE(dialogi().size(), 1u);
        const QString z_data = katalog.filePath(QStringLiteral("z_data.pdf"));
        zapisz_pdf(z_data);
        QCOMPARE(stron_pdf(z_data), 3);
        QVERIFY(!zorvan::testy::jedna_spacja(tekst_pdf(z_data, 2)).contains(TYTUL));
        const QString trzecia = zorvan::testy::jedna_spacja(tekst_pdf(z_data, 3));
        // Printed, the same three pages: the print dialog's file box takes a PDF.
        const QString druk = katalog.filePath(QStringLiteral("druk.pdf"));
        drukuj_do_pliku(druk);
        okno_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QTest::keySequence(okno_->lata_wiek, QKeySequence(Qt::CTRL | Qt::Key_P));
        straz_.ustaw_odpowiedz({});
        QCOMPARE(dialogi().size(), 1u);
        QCOMPARE(stron_pdf(druk), 3);
        QCOMPARE(zorvan::testy::jedna_spacja(tekst_pdf(druk, 3)), trzecia);
        for (const char* tekst :
             {"Według ustawy", "art. 15a (przyjęcie do służby 01.09.2005)", "ZUS", "netto według",
              "3 919,42", "65,07", "4 353,24", "3 693,83", "19,5", "Odejść czy zostać?"})
            QVERIFY2(trzecia.contains(QString::fromUtf8(tekst)),
                     qPrintable(QString::fromUtf8(tekst) + '\n' + trzecia));
    }

    // The copied table is the calculation's, then the law view's lines: the date, the article and
    // each year's four texts, the amounts without grouping as the calculation's are.
    void copiedTableHasTheLaw() {
        okno_->ustaw_przepisy_podatkowe(zorvan::TPrzepisyPodatkowe::rok_2026);
        wpisz(*okno_, OFICER_1999_2012);
        start(*okno_);
        otworz("01.09.2005");
        QCOMPARE(dialogi().size(), 1u);
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        okno_->lata_wiek->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(okno_->lata_wiek, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        const QString tabela = QGuiApplication::clipboard()->text();
        const QString obliczenia = QString::fromStdString(
            zorvan::tabela_do_arkusza(zorvan::testy::wypelnij(OFICER_1999_2012),
                                      okno_->separatory(), zorvan::TPrzepisyPodatkowe::rok_2026));
        QVERIFY(tabela.startsWith(obliczenia));
        const QStringList wiersze = tabela.mid(obliczenia.size()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(wiersze.size(), 2 + 4 * (zorvan::LATA_PROGNOZY + 1));
        for (const QString& wiersz : wiersze)
            QCOMPARE(wiersz.count('\t'), 1);
        for (const char* wiersz :
             {"Według ustawy, data przyjęcia do służby\t01.09.2005",
              "Według ustawy, przepis\tart. 15a", "Według ustawy, dziś: wysługa (%)\t65,07",
              "Według ustawy, dziś: emerytura netto\t3919,42",
              "Według ustawy, 3 lata: netto według art. 18e\t3693,83",
              "Według ustawy, 3 lata: próg wyboru art. 18e (%)\t19,5"})
            QVERIFY2(wiersze.contains(QString::fromUtf8(wiersz)), qPrintable(wiersz));
        // Without a date the table is the calculation's alone.
        otworz("");
        QCOMPARE(dialogi().size(), 1u);
        QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
        QTest::keySequence(okno_->lata_wiek, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QCOMPARE(QGuiApplication::clipboard()->text(), obliczenia);
    }

    // The law's page fits on A4 at a size that can be read, nothing in the margins, for each
    // article.
    void lawsPageFits_data() {
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<QString>("data");
        QTest::newRow("art. 15") << OFICER_1999_2012 << QStringLiteral("01.09.1995");
        QTest::newRow("art. 15a") << OFICER_1999_2012 << QStringLiteral("01.09.2005");
        QTest::newRow("art. 18e") << OFICER_OD_2013 << QStringLiteral("01.09.2013");
    }

    void lawsPageFits() {
        QFETCH(Wejscia, wejscia);
        QFETCH(QString, data);
        const zorvan::TSeparatory sep{",", " "};
        const auto ustawa =
            zorvan::zbuduj_ustawe(przebieg(wejscia, zorvan::TPrzepisyPodatkowe::rok_2026, sep),
                                  zorvan::TKoniecPrzebiegu::wyniki, data.toStdString(), sep,
                                  zorvan::TPrzepisyPodatkowe::rok_2026);
        QVERIFY(ustawa.has_value());
        zorvan::testy::TStronaA4 strona = zorvan::testy::strona_a4();
        QPainter malarz(&strona.obraz);
        const zorvan::TUkladRaportu uklad =
            zorvan::rysuj_ustawe(malarz, QRectF(strona.wnetrze), *ustawa, sep, "1 stycznia 2026");
        malarz.end();
        QVERIFY(uklad.miesci_sie);
        QVERIFY2(uklad.skala >= 0.9, qPrintable(QString::number(uklad.skala)));
        QCOMPARE(zorvan::testy::poza_marginesami(strona), 0);
    }
};

QTEST_MAIN(OknoUstawaTest)
#include "okno_ustawa_test.moc"
