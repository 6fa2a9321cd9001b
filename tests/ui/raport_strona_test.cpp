// The printed report's page: one A4 page that holds the whole report of every kind of officer
// at a readable size, draws nothing into its margins, shrinks a longer report rather than cut
// it, and a chart whose lines break at the years without a result. How long writing the PDF
// takes is measured by bench/raport_bench.cpp.
#include "../wspolne/formaty_liczb.h"
#include "../wspolne/kwota_w_kazdym_polu.h"
#include "../wspolne/wypelnij_pola.h"
#include "najdluzszy_raport.h"
#include "wykres_prognozy.h"

#include "zorvan/raport.h"
#include "zorvan/raport_qt/rysuj_raport.h"
#include "zorvan/raport_qt/zapisz_raport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Wejscia = std::vector<std::pair<const char*, const char*>>;

using zorvan::testy::PRZECINEK_SPACJA;
using zorvan::testy::PRZECINEK_WASKA_NBSP;

zorvan::TRaport
raport_z(const Wejscia& wejscia, const zorvan::TSeparatory& sep,
         zorvan::TPrzepisyPodatkowe przepisy = zorvan::DOMYSLNE_PRZEPISY_PODATKOWE) {
    const std::optional<zorvan::TRaport> raport =
        zorvan::zbuduj_raport(zorvan::testy::wypelnij(wejscia), sep, {2026, 12, 16}, przepisy);
    if (!raport)
        qFatal("the officer's run ends with a warning");
    return *raport;
}

// The worked examples, and the officers with the longest pages: every special service and
// civilian period at once under both systems, and the largest amounts the checks let through.
const Wejscia PRZYKLAD_A = {{"dochod_brutto", "4000"}, {"lata_policja", "15"}, {"lata_wiek", "40"}};
const Wejscia PRZYKLAD_B(zorvan::testy::KWOTA_W_KAZDYM_POLU.begin(),
                         zorvan::testy::KWOTA_W_KAZDYM_POLU.end());
const Wejscia PRZYKLAD_F = {{"dochod_brutto", "4000"},
                            {"procenty_zdrowie", "10"},
                            {"lata_policja", "35"},
                            {"lata_wiek", "60"}};
const Wejscia WSZYSTKO_NARAZ(zorvan::testy::WSZYSTKO_NARAZ.begin(),
                             zorvan::testy::WSZYSTKO_NARAZ.end());
const Wejscia NAJWYZSZE_KWOTY = {{"dochod_brutto", "20000"},
                                 {"podwyzka_brutto", "10000"},
                                 {"lata_policja", "30"},
                                 {"lata_cywil", "9"},
                                 {"lata_wiek", "55"}};

struct TStrona {
    QImage obraz;
    QRect wnetrze;
    zorvan::TUkladRaportu uklad;
};

// The whole A4 page at `dpi`, white, with the report drawn inside margins of 15 mm.
TStrona narysuj_strone(const zorvan::TRaport& raport, const zorvan::TSeparatory& sep, int dpi) {
    TStrona s;
    const int szerokosc = static_cast<int>(std::lround(210 / 25.4 * dpi));
    const int wysokosc = static_cast<int>(std::lround(297 / 25.4 * dpi));
    const int margines = static_cast<int>(std::lround(15 / 25.4 * dpi));
    s.obraz = QImage(szerokosc, wysokosc, QImage::Format_RGB32);
    s.obraz.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    s.obraz.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    s.obraz.fill(Qt::white);
    s.wnetrze = QRect(margines, margines, szerokosc - 2 * margines, wysokosc - 2 * margines);
    QPainter malarz(&s.obraz);
    s.uklad = zorvan::rysuj_raport(malarz, QRectF(s.wnetrze), raport, sep);
    return s;
}

bool blisko(QRgb piksel, QRgb kolor, int tolerancja = 60) {
    return std::abs(qRed(piksel) - qRed(kolor)) + std::abs(qGreen(piksel) - qGreen(kolor)) +
               std::abs(qBlue(piksel) - qBlue(kolor)) <=
           tolerancja;
}

// Whether a pixel of `kolor` lies within `promien` pixels of (x, y).
bool jest_kolor(const QImage& obraz, double x, double y, QRgb kolor, int promien) {
    for (int dy = -promien; dy <= promien; ++dy)
        for (int dx = -promien; dx <= promien; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx;
            const int py = static_cast<int>(std::lround(y)) + dy;
            if (obraz.rect().contains(px, py) && blisko(obraz.pixel(px, py), kolor))
                return true;
        }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Wejscia)
Q_DECLARE_METATYPE(zorvan::TSeparatory)
Q_DECLARE_METATYPE(zorvan::TPrzepisyPodatkowe)

class RaportStronaTest : public QObject {
    Q_OBJECT

private slots:
    // Under 2026's tax rules the page has a line more in each system and a longer heading and
    // closing note.
    void officers_data() {
        using zorvan::TPrzepisyPodatkowe;
        QTest::addColumn<Wejscia>("wejscia");
        QTest::addColumn<zorvan::TSeparatory>("sep");
        QTest::addColumn<TPrzepisyPodatkowe>("przepisy");
        const TPrzepisyPodatkowe r2009 = TPrzepisyPodatkowe::rok_2009;
        const TPrzepisyPodatkowe r2026 = TPrzepisyPodatkowe::rok_2026;
        QTest::newRow("a: old system only") << PRZYKLAD_A << PRZECINEK_SPACJA << r2009;
        QTest::newRow("b: both systems") << PRZYKLAD_B << PRZECINEK_SPACJA << r2009;
        QTest::newRow("f: the cap of 80") << PRZYKLAD_F << PRZECINEK_WASKA_NBSP << r2009;
        QTest::newRow("every period at once") << WSZYSTKO_NARAZ << PRZECINEK_WASKA_NBSP << r2009;
        QTest::newRow("the largest pay and raise") << NAJWYZSZE_KWOTY << PRZECINEK_SPACJA << r2009;
        QTest::newRow("every period at once, 2026's tax")
            << WSZYSTKO_NARAZ << PRZECINEK_WASKA_NBSP << r2026;
        QTest::newRow("the largest pay and raise, 2026's tax")
            << NAJWYZSZE_KWOTY << PRZECINEK_SPACJA << r2026;
    }

    // The PDF of every kind of officer is one A4 page, and the whole report fits on it at a
    // readable size: the body text no smaller than 6.75 points.
    void onePdfPage_data() { officers_data(); }

    void onePdfPage() {
        QFETCH(Wejscia, wejscia);
        QFETCH(zorvan::TSeparatory, sep);
        QFETCH(zorvan::TPrzepisyPodatkowe, przepisy);
        QBuffer pdf;
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        const auto uklad = zorvan::zapisz_raport_pdf(raport_z(wejscia, sep, przepisy), sep, pdf);
        QVERIFY(uklad.has_value());
        QVERIFY(uklad->miesci_sie);
        QVERIFY2(uklad->skala >= 0.9, qPrintable(QString::number(uklad->skala)));
        const QByteArray dane = pdf.data();
        QVERIFY(dane.startsWith("%PDF-"));
        QCOMPARE(dane.count("/Type /Page\n") + dane.count("/Type /Page\r") +
                     dane.count("/Type /Page/") + dane.count("/Type /Page "),
                 1);
        QVERIFY(dane.contains("/Count 1"));
        QVERIFY(dane.contains("/MediaBox [0 0 595.000000 842.000000]"));
    }

    // Nothing is drawn into the margins, and the content ends where the layout says it does,
    // inside the page: a line or caption running over an edge would show in the margin.
    void nothingInTheMargins_data() { officers_data(); }

    void nothingInTheMargins() {
        QFETCH(Wejscia, wejscia);
        QFETCH(zorvan::TSeparatory, sep);
        QFETCH(zorvan::TPrzepisyPodatkowe, przepisy);
        const TStrona s = narysuj_strone(raport_z(wejscia, sep, przepisy), sep, 100);
        QVERIFY(s.uklad.miesci_sie);
        int najnizszy = -1;
        for (int y = 0; y < s.obraz.height(); ++y)
            for (int x = 0; x < s.obraz.width(); ++x) {
                if (s.obraz.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                QVERIFY2(s.wnetrze.contains(x, y),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                najnizszy = y;
            }
        // Something reaches close to the bottom of what the layout claims, nothing below it.
        const double dol = s.wnetrze.top() + s.uklad.wysokosc;
        QVERIFY2(
            najnizszy <= dol + 1 && najnizszy >= dol - 20,
            qPrintable(QStringLiteral("lowest ink %1, content to %2").arg(najnizszy).arg(dol)));
    }

    // A report longer than the page at the designed sizes is drawn smaller, whole; one too long
    // even at the smallest size says so instead of claiming to fit.
    void longerReportShrinksWhole_data() {
        QTest::addColumn<int>("powtorzenia");
        QTest::addColumn<bool>("miesci_sie");
        QTest::newRow("rules three times as long") << 3 << true;
        QTest::newRow("ten times as many lines") << -10 << false;
    }

    void longerReportShrinksWhole() {
        QFETCH(int, powtorzenia);
        QFETCH(bool, miesci_sie);
        zorvan::TRaport raport = raport_z(PRZYKLAD_B, PRZECINEK_SPACJA);
        for (zorvan::TSekcjaRaportu& sekcja : raport.sekcje) {
            if (powtorzenia > 0) {
                for (zorvan::TWierszRaportu& w : sekcja.wiersze) {
                    const std::string zasada = w.zasada;
                    for (int i = 1; i < powtorzenia; ++i)
                        w.zasada += "; " + zasada;
                }
            } else {
                const auto wiersze = sekcja.wiersze;
                for (int i = 1; i < -powtorzenia; ++i)
                    sekcja.wiersze.insert(sekcja.wiersze.end(), wiersze.begin(), wiersze.end());
            }
        }
        const TStrona s = narysuj_strone(raport, PRZECINEK_SPACJA, 100);
        QCOMPARE(s.uklad.miesci_sie, miesci_sie);
        QVERIFY(s.uklad.skala < 1);
        if (miesci_sie)
            QVERIFY(s.uklad.wysokosc <= s.wnetrze.height());
        else
            QCOMPARE(s.uklad.skala, zorvan::NAJMNIEJSZA_SKALA);
    }

    // A year whose result is "BRAK" has no point: the new system's line starts at its first
    // paying year, breaks around a withheld year and never falls to the bottom of the scale;
    // a paying year between two gaps still shows.
    void chartBreaksAtWithheldYears() {
        constexpr std::size_t STARY = zorvan::indeks_systemu(zorvan::TSystem::stary);
        constexpr std::size_t NOWY = zorvan::indeks_systemu(zorvan::TSystem::nowy);
        std::vector<zorvan::TWierszPrognozy> prognoza;
        const auto nowy_placi = [](int k) { return (k >= 10 && k != 15 && k != 17) || k == 3; };
        for (int k = 0; k <= 20; ++k) {
            zorvan::TWierszPrognozy w;
            w.lata_dalsze = k;
            w.etykieta = std::to_string(k) + " lat";
            w.netto[STARY] = 1000.0f + 50.0f * static_cast<float>(k);
            if (nowy_placi(k))
                w.netto[NOWY] = 1800.0f + 60.0f * static_cast<float>(k);
            prognoza.push_back(w);
        }
        QImage obraz(900, 500, QImage::Format_RGB32);
        obraz.setDotsPerMeterX(3937); // 100 dpi
        obraz.setDotsPerMeterY(3937);
        obraz.fill(Qt::white);
        QPainter malarz(&obraz);
        const zorvan::TPisak pisak(malarz, 1.0, true);
        const zorvan::TOsieWykresu osie = zorvan::rysuj_wykres_prognozy(
            pisak, QRectF(10, 10, 880, 480), prognoza, PRZECINEK_WASKA_NBSP);
        malarz.end();
        QVERIFY(osie.skala.od <= 0);

        const QRgb stary = zorvan::KOLOR_STAREGO_SYSTEMU | 0xff000000;
        const QRgb nowy = zorvan::KOLOR_NOWEGO_SYSTEMU | 0xff000000;
        for (int k = 0; k <= 20; ++k) {
            const zorvan::TWierszPrognozy& w = prognoza[static_cast<std::size_t>(k)];
            QVERIFY2(jest_kolor(obraz, osie.x(k), osie.y(*w.netto[STARY]), stary, 2),
                     qPrintable(QString::number(k)));
            if (w.netto[NOWY]) {
                QVERIFY2(jest_kolor(obraz, osie.x(k), osie.y(*w.netto[NOWY]), nowy, 2),
                         qPrintable(QString::number(k)));
                continue;
            }
            // Nothing of the new system's colour in the whole column of a withheld year.
            for (double y = osie.pole.top(); y <= osie.pole.bottom(); y += 1)
                QVERIFY2(!jest_kolor(obraz, osie.x(k), y, nowy, 1),
                         qPrintable(QStringLiteral("year %1 at %2").arg(k).arg(y)));
        }
        // Between two paying years the line is whole.
        const double x = (osie.x(11) + osie.x(12)) / 2;
        QVERIFY(jest_kolor(obraz, x,
                           osie.y((*prognoza[11].netto[NOWY] + *prognoza[12].netto[NOWY]) / 2),
                           nowy, 3));
    }

    // The amounts' scale: round steps from zero past the largest amount.
    void axisScale_data() {
        QTest::addColumn<double>("najwieksza");
        QTest::addColumn<double>("krok");
        QTest::addColumn<double>("do_");
        QTest::newRow("example a") << 2845.67 << 500.0 << 3000.0;
        QTest::newRow("example b") << 3895.67 << 1000.0 << 4000.0;
        QTest::newRow("seven digits") << 9876543.0 << 2000000.0 << 10000000.0;
        QTest::newRow("nothing to show") << 0.0 << 0.1 << 0.1;
    }

    void axisScale() {
        QFETCH(double, najwieksza);
        QFETCH(double, krok);
        QFETCH(double, do_);
        const zorvan::TPodzialka p = zorvan::podzialka_osi(0, najwieksza, 5);
        QCOMPARE(p.od, 0.0);
        QVERIFY2(std::abs(p.krok - krok) < 1e-9 * krok, qPrintable(QString::number(p.krok)));
        QVERIFY2(std::abs(p.do_ - do_) < 1e-9 * do_, qPrintable(QString::number(p.do_)));
    }
};

QTEST_MAIN(RaportStronaTest)
#include "raport_strona_test.moc"
