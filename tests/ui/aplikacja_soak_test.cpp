// The main window under the application's guard, pressed two thousand times: every press types
// random texts into the sixteen input boxes (numbers within the limits, beyond them, texts that
// cannot be read, extreme values) and clicks START with the mouse. Each press is checked against
// the calculation run alone on the same texts: the forty-seven result boxes show what that run
// leaves, and the error box appears exactly when that run fails, once, with its message.
// Afterwards the window still takes the focus, the keyboard and the mouse, and computes the worked
// example.
//
// The texts come from a fixed seed, printed at the start; ZORVAN_SOAK_ZIARNO=<number> replays
// another sequence.

#include "../wspolne/formaty_liczb.h"
#include "oficerowie.h"
#include "straz_dialogow.h"
#include "zorvan/aplikacja/aplikacja.h"
#include "zorvan/obliczenia.h"
#include "zorvan/okno/Program1.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using zorvan::testy::roznica_od_okna_bledu;
using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

namespace {

// Decimal comma and a blank between thousands, as the Polish examples show numbers.
using zorvan::testy::PRZECINEK_SPACJA;

constexpr int LICZBA_NACISNIEC = 2000;
constexpr std::uint64_t DOMYSLNE_ZIARNO = 20240908;

const QString KONIEC_BLEDU_ODCZYTU = QStringLiteral("' is not a valid floating point value");
const QString PRZEPELNIENIE = QStringLiteral("Floating point overflow");
const QString BLEDNA_OPERACJA = QStringLiteral("Invalid floating point operation");

// The position of an input box in the field set's order.
std::size_t nr(std::string_view nazwa) {
    if (const auto pozycja = zorvan::pozycja_pola_wejsciowego(nazwa))
        return *pozycja;
    qFatal("no input box %s", std::string(nazwa).c_str());
}

using TTeksty = std::array<QString, zorvan::LICZBA_POL_WEJSCIOWYCH>;

QString tekst(const std::string& t) {
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

// Draws the texts from the generated officers that the tests share (tests/wspolne): a realistic
// officer, some inputs anywhere within their limits, then inputs replaced by the kinds of wrong
// text a user types. Decimal comma, as PRZECINEK_SPACJA.
class TLosowanie {
public:
    explicit TLosowanie(std::uint64_t ziarno) : los_(ziarno) {}

    // Texts that pass every check; the police years and the age keep 18 years apart.
    TTeksty poprawne() {
        const zorvan::testy::TOficer oficer = zorvan::testy::realistyczny(los_, ',');
        TTeksty t;
        for (std::size_t pole = 0; pole < t.size(); ++pole)
            t[pole] = pole != nr("lata_policja") && pole != nr("lata_wiek") && los_.ponizej(4) == 0
                          ? tekst(zorvan::testy::w_granicach(los_, pole, ','))
                          : tekst(zorvan::pole_wejsciowe(oficer, pole));
        return t;
    }

    // One of the texts the reading refuses. Qt holds one the generator's UTF-8 cannot give: a
    // lone surrogate.
    QString nieczytelny() {
        if (los_.ponizej(40) == 0)
            return QString(QChar(0xD800)) + QStringLiteral("7");
        return tekst(zorvan::testy::nieczytelny(los_, ','));
    }

    // A text of one of the wrong kinds for input `pole`: 0 beyond its limit, 1 unreadable,
    // 2 extreme.
    QString zly(int rodzaj, std::size_t pole) {
        switch (rodzaj) {
        case 0:
            return tekst(zorvan::testy::ponad_limit(los_, pole, ','));
        case 1:
            return nieczytelny();
        default:
            return tekst(zorvan::testy::skrajna_wartosc(los_, ','));
        }
    }

    // The texts of one press: a correct set with one to three fields replaced from one category,
    // and now and then any field from any category.
    TTeksty nacisniecie() {
        TTeksty t = poprawne();
        // 0-4 correct (nearly a third of them below 15 years, which shows a warning), 5-6 beyond a
        // limit, 7-8 unreadable, 9-10 extreme.
        const auto rodzaj = int(los_.ponizej(11));
        if (rodzaj >= 5) {
            const auto ile = los_.z_przedzialu(1, 3);
            for (std::int64_t i = 0; i < ile; ++i) {
                const auto pole = std::size_t(los_.ponizej(zorvan::LICZBA_POL_WEJSCIOWYCH));
                t[pole] = zly((rodzaj - 5) / 2, pole);
            }
        }
        for (std::size_t pole = 0; pole < t.size(); ++pole)
            if (los_.ponizej(50) == 0)
                t[pole] = zly(int(los_.ponizej(3)), pole);
        return t;
    }

private:
    zorvan::testy::TLosowe los_;
};

std::uint64_t ziarno() {
    if (const char* z = std::getenv("ZORVAN_SOAK_ZIARNO"))
        return std::strtoull(z, nullptr, 10);
    return DOMYSLNE_ZIARNO;
}

// What the calculation alone makes of the texts of one press.
struct TPrzebiegBezOkna {
    zorvan::TPolaFormularza pola;
    std::optional<QString> komunikat; // the error's message, when the run failed
};

TPrzebiegBezOkna
przebieg_bez_okna(const std::array<std::string, zorvan::LICZBA_POL_WEJSCIOWYCH>& wejscie) {
    TPrzebiegBezOkna p;
    for (std::size_t i = 0; i < wejscie.size(); ++i)
        zorvan::pole_wejsciowe(p.pola, i) = wejscie[i];
    try {
        zorvan::wykonaj_obliczenia(p.pola, PRZECINEK_SPACJA);
    } catch (const zorvan::Exception& e) {
        p.komunikat = QString::fromStdString(e.Message());
    }
    return p;
}

// Whether a message is one the calculation may raise for these inputs: the conversion error
// quoting one of the texts, or one of the two arithmetic errors.
bool znany_komunikat(const QString& komunikat,
                     const std::array<std::string, zorvan::LICZBA_POL_WEJSCIOWYCH>& wejscie) {
    if (komunikat == PRZEPELNIENIE || komunikat == BLEDNA_OPERACJA)
        return true;
    for (const std::string& tekst : wejscie)
        if (komunikat == u'\'' + QString::fromStdString(tekst) + KONIEC_BLEDU_ODCZYTU)
            return true;
    return false;
}

bool ostrzezenie(const zorvan::TPolaFormularza& pola) {
    return pola.podstawa == zorvan::TEKST_UWAGA || pola.podstawa == "WPISZ SWÓJ WIEK";
}

// Qt's warnings and worse while the presses run: an exception that Qt met, a widget that
// complained, a box that could not be shown.
QStringList komunikaty_qt;
bool zbieraj_komunikaty_qt = false;
QtMessageHandler poprzedni_odbiorca = nullptr;

void odbiorca_komunikatow(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst) {
    // The offscreen platform says this of every box it shows and of every window raised after
    // one; on a desktop these are window-manager requests.
    static const QStringList ZAPOWIEDZI_PLATFORMY{
        QStringLiteral("This plugin does not support propagateSizeHints()"),
        QStringLiteral("This plugin does not support raise()")};
    if (zbieraj_komunikaty_qt && typ != QtDebugMsg && typ != QtInfoMsg &&
        !ZAPOWIEDZI_PLATFORMY.contains(tekst))
        komunikaty_qt << tekst;
    poprzedni_odbiorca(typ, kontekst, tekst);
}

// Shown when the program ends through std::terminate, so the failing press can be replayed.
int biezace_nacisniecie = -1;
std::uint64_t biezace_ziarno = 0;

QString opis_tekstow(const TTeksty& t) {
    QStringList pary;
    for (std::size_t i = 0; i < t.size(); ++i)
        pary << QString::fromUtf8(zorvan::NAZWY_POL_WEJSCIOWYCH[i].data(),
                                  qsizetype(zorvan::NAZWY_POL_WEJSCIOWYCH[i].size())) +
                    u'=' + u'"' + t[i].left(60) + u'"';
    return pary.join(u' ');
}

} // namespace

class TestSoakOkna : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> okno;
    std::vector<TObrazDialogu> zapis;
    std::unique_ptr<TStrazDialogow> straz;
    std::array<QLineEdit*, zorvan::LICZBA_POL_WEJSCIOWYCH> wejscia{};
    std::array<QPlainTextEdit*, zorvan::LICZBA_POL_WYNIKOWYCH> wyniki{};

    // Compares the press's effect with the calculation run alone; empty when they agree.
    QString porownaj(const TPrzebiegBezOkna& oczekiwany,
                     const std::array<std::string, zorvan::LICZBA_POL_WEJSCIOWYCH>& wejscie,
                     std::size_t okien_przed, qsizetype klikniec) {
        if (klikniec != 1)
            return QStringLiteral("START emitted clicked %1 times").arg(klikniec);
        const std::size_t nowych = zapis.size() - okien_przed;
        if (nowych != (oczekiwany.komunikat ? 1u : 0u))
            return QStringLiteral("%1 error boxes, the run alone %2")
                .arg(nowych)
                .arg(oczekiwany.komunikat
                         ? QStringLiteral("failed with \"%1\"").arg(*oczekiwany.komunikat)
                         : QStringLiteral("computed"));
        if (oczekiwany.komunikat) {
            if (!znany_komunikat(*oczekiwany.komunikat, wejscie))
                return QStringLiteral("unknown error \"%1\"").arg(*oczekiwany.komunikat);
            // The box adds the full stop to the run's message.
            const QString roznica =
                roznica_od_okna_bledu(zapis.back(), *oczekiwany.komunikat + u'.');
            if (!roznica.isEmpty())
                return QStringLiteral("error box: ") + roznica;
        }
        for (std::size_t i = 0; i < wyniki.size(); ++i) {
            const QString jest = wyniki[i]->toPlainText();
            const QString ma_byc =
                QString::fromStdString(zorvan::pole_wynikowe(oczekiwany.pola, i));
            if (jest != ma_byc)
                return QStringLiteral("%1 shows \"%2\", the run alone wrote \"%3\"")
                    .arg(wyniki[i]->objectName(), jest, ma_byc);
        }
        // START leaves the inputs as they were before it (a box keeps a given text up to its
        // first line break, and a broken sequence as Qt decoded it).
        for (std::size_t i = 0; i < wejscia.size(); ++i)
            if (wejscia[i]->text().toStdString() != wejscie[i])
                return QStringLiteral("%1 changed to \"%2\"")
                    .arg(wejscia[i]->objectName(), wejscia[i]->text());
        if (QApplication::activeWindow() != okno.get())
            return QStringLiteral("the active window is %1")
                .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                  : QStringLiteral("none"));
        if (QApplication::activeModalWidget() != nullptr)
            return QStringLiteral("a modal window is still open");
        if (okno->obliczenia->isDown())
            return QStringLiteral("START stays pressed");
        return {};
    }

private slots:
    void initTestCase() {
        okno = std::make_unique<TForm1>();
        okno->ustaw_separatory(PRZECINEK_SPACJA);
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        for (std::size_t i = 0; i < wejscia.size(); ++i) {
            const std::string_view nazwa = zorvan::NAZWY_POL_WEJSCIOWYCH[i];
            wejscia[i] = okno->findChild<QLineEdit*>(
                QString::fromLatin1(nazwa.data(), qsizetype(nazwa.size())));
            QVERIFY(wejscia[i] != nullptr);
        }
        for (std::size_t i = 0; i < wyniki.size(); ++i) {
            const std::string_view nazwa = zorvan::NAZWY_POL_WYNIKOWYCH[i];
            wyniki[i] = okno->findChild<QPlainTextEdit*>(
                QString::fromLatin1(nazwa.data(), qsizetype(nazwa.size())));
            QVERIFY(wyniki[i] != nullptr);
        }
        straz = std::make_unique<TStrazDialogow>(zapis);
        poprzedni_odbiorca = qInstallMessageHandler(odbiorca_komunikatow);
        std::set_terminate([] {
            qCritical("terminated at press %d of seed %llu", biezace_nacisniecie,
                      static_cast<unsigned long long>(biezace_ziarno));
            std::abort();
        });
    }

    void cleanupTestCase() {
        qInstallMessageHandler(poprzedni_odbiorca);
        straz.reset();
        okno.reset();
    }

    void twoThousandPresses() {
        biezace_ziarno = ziarno();
        qInfo("seed %llu (ZORVAN_SOAK_ZIARNO=<number> for another)",
              static_cast<unsigned long long>(biezace_ziarno));
        TLosowanie losowanie(biezace_ziarno);
        QSignalSpy klikniecia(okno->obliczenia, &QPushButton::clicked);
        int policzone = 0, ostrzezone = 0;
        // Error boxes by message: conversion, overflow, invalid operation.
        int bledy_odczytu = 0, przepelnienia = 0, bledne_operacje = 0;
        QElapsedTimer czas;
        czas.start();
        zbieraj_komunikaty_qt = true;

        for (int n = 0; n < LICZBA_NACISNIEC; ++n) {
            biezace_nacisniecie = n;
            const TTeksty wpisane = losowanie.nacisniecie();
            // The run reads what the boxes hold, which for a broken sequence or a text with a
            // line break is not what was given to them.
            std::array<std::string, zorvan::LICZBA_POL_WEJSCIOWYCH> wejscie;
            for (std::size_t i = 0; i < wpisane.size(); ++i) {
                wejscia[i]->setText(wpisane[i]);
                wejscie[i] = wejscia[i]->text().toStdString();
            }
            const TPrzebiegBezOkna oczekiwany = przebieg_bez_okna(wejscie);

            const std::size_t okien_przed = zapis.size();
            klikniecia.clear();
            QTest::mouseClick(okno->obliczenia, Qt::LeftButton);
            // The click came straight from the test; a user's next action waits behind what
            // the press left queued (the window's activation after a box, say).
            QCoreApplication::processEvents();

            const QString roznica = porownaj(oczekiwany, wejscie, okien_przed, klikniecia.size());
            QVERIFY2(roznica.isEmpty(), qPrintable(QStringLiteral("press %1 of seed %2: %3; %4")
                                                       .arg(n)
                                                       .arg(biezace_ziarno)
                                                       .arg(roznica, opis_tekstow(wpisane))));
            if (oczekiwany.komunikat == PRZEPELNIENIE)
                ++przepelnienia;
            else if (oczekiwany.komunikat == BLEDNA_OPERACJA)
                ++bledne_operacje;
            else if (oczekiwany.komunikat)
                ++bledy_odczytu;
            else if (ostrzezenie(oczekiwany.pola))
                ++ostrzezone;
            else
                ++policzone;
        }

        zbieraj_komunikaty_qt = false;
        biezace_nacisniecie = -1;
        const int bledne = bledy_odczytu + przepelnienia + bledne_operacje;
        qInfo("%d presses in %lld ms: %d computed, %d warned, %d error boxes (%d unreadable, "
              "%d overflow, %d invalid operation)",
              LICZBA_NACISNIEC, static_cast<long long>(czas.elapsed()), policzone, ostrzezone,
              bledne, bledy_odczytu, przepelnienia, bledne_operacje);
        QCOMPARE(komunikaty_qt, QStringList());
        QCOMPARE(zapis.size(), std::size_t(bledne));
        // The mix reaches every outcome often: otherwise the soak would test little.
        QVERIFY2(policzone >= LICZBA_NACISNIEC / 5, qPrintable(QString::number(policzone)));
        QVERIFY2(ostrzezone >= LICZBA_NACISNIEC / 10, qPrintable(QString::number(ostrzezone)));
        QVERIFY2(bledy_odczytu >= LICZBA_NACISNIEC / 10,
                 qPrintable(QString::number(bledy_odczytu)));
        QVERIFY2(przepelnienia >= LICZBA_NACISNIEC / 40,
                 qPrintable(QString::number(przepelnienia)));
        QVERIFY2(bledne_operacje >= 10, qPrintable(QString::number(bledne_operacje)));
    }

    // After the soak the window is as the user left it: active, START enabled, the boxes take
    // the focus and the keyboard, and example (a) comes out as always.
    void windowWorksAfterPresses() {
        QTRY_COMPARE(QApplication::activeWindow(), okno.get());
        QVERIFY(okno->obliczenia->isEnabled());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const std::size_t okien_przed = zapis.size();

        const std::array<QString, zorvan::LICZBA_POL_WEJSCIOWYCH> przyklad_a = [] {
            std::array<QString, zorvan::LICZBA_POL_WEJSCIOWYCH> t;
            t.fill(QStringLiteral("0"));
            t[nr("dochod_brutto")] = QStringLiteral("4000");
            t[nr("lata_policja")] = QStringLiteral("15");
            t[nr("lata_wiek")] = QStringLiteral("40");
            return t;
        }();
        for (std::size_t i = 0; i < wejscia.size(); ++i) {
            QTest::mouseClick(wejscia[i], Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), wejscia[i]);
            QTest::keyClick(wejscia[i], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(wejscia[i], przyklad_a[i]);
            QCOMPARE(wejscia[i]->text(), przyklad_a[i]);
        }
        QTest::mouseClick(okno->obliczenia, Qt::LeftButton);

        QCOMPARE(zapis.size(), okien_przed);
        QCOMPARE(okno->podstawa->toPlainText(), QStringLiteral("4 333,33"));
        QCOMPARE(okno->wysluga->toPlainText(), QStringLiteral("40,00"));
        QCOMPARE(okno->emerytura_brutto->toPlainText(), QStringLiteral("1 733,33"));
        QCOMPARE(okno->kasa_chorych->toPlainText(), QStringLiteral("156,00"));
        QCOMPARE(okno->podatek_dochodowy->toPlainText(), QStringLiteral("131,00"));
        QCOMPARE(okno->emerytura_netto->toPlainText(), QStringLiteral("1 446,33"));
        QCOMPARE(okno->emerytura_netto_nowa->toPlainText(), QStringLiteral("BRAK"));

        // The keyboard's START: Space on the focused button computes the same.
        for (QPlainTextEdit* w : wyniki)
            w->clear();
        okno->obliczenia->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), okno->obliczenia);
        QTest::keyClick(okno->obliczenia, Qt::Key_Space);
        QCOMPARE(okno->emerytura_netto->toPlainText(), QStringLiteral("1 446,33"));
        QCOMPARE(zapis.size(), okien_przed);
    }
};

int main(int argc, char** argv) {
    zorvan::TAplikacja aplikacja(argc, argv);
    TestSoakOkna test;
    return QTest::qExec(&test, argc, argv);
}

#include "aplikacja_soak_test.moc"
