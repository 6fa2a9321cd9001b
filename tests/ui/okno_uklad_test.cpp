// The window as the user sees it: every one of its 130 controls, checked against one table of
// name, kind, parent, position, size, caption, font and colour, and the window's own frame.
#include "ciemny_motyw.h"
#include "test_okna.h"
#include "zorvan/okno/Program1.h"
#include "zorvan/okno/pole_obrazu.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdlib>

using zorvan::testy::nowe_okno;
using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

namespace {

// The kind decides three things in controls(): which widget class is expected, where the text
// compared with napis is read from, and which palette role carries the text colour. A new kind
// needs a case in that switch.
enum class Rodzaj { etykieta, pole, wynik, przycisk, grupa, obrazek };
// tekst_okna and czarny stand for the same black in oczekiwany_kolor(); brak marks rows whose
// colour is not compared, such as the pictures and the group.
enum class Kolor { tekst_okna, czarny, niebieski, czerwony, zielony, brak };

// One row of the expected layout. controls() looks the widget up by nazwa and compares it with the
// other fields, so changing a control in the window means changing its row here as well.
struct Kontrolka {
    const char* nazwa;
    Rodzaj rodzaj;
    const char* rodzic; // "okno" or "wyniki"
    // Relative to the parent, as QWidget::geometry() gives them. The box "podstawa" at 2, 87 lies
    // in "wyniki", which is at 338, 123, so in the window it starts at 340, 210.
    int x, y, w, h;
    // A label's or the button's caption; for the input and result boxes their accessible name.
    const char* napis;
    int piksele; // 0: the control sets no font of its own
    bool pogrubiona;
    Kolor kolor;
};

// Short names for the kinds and colours that recur in the table, so that a row fits on one line.
// The rarer ones, such as Kolor::czarny, are written out in the rows.
constexpr auto E = Rodzaj::etykieta;
constexpr auto P = Rodzaj::pole;
constexpr auto W = Rodzaj::wynik;
constexpr auto T = Kolor::tekst_okna;
constexpr auto N = Kolor::niebieski;
constexpr auto R = Kolor::czerwony;
constexpr auto Z = Kolor::zielony;

// The positions and sizes are those the window was drawn with. Labels size themselves to their
// captions; the drawn widths are those of "MS Sans Serif", and the substitute font comes out
// between 16 % narrower and 5 % wider (checked below, beside the position).
// clang-format off
const Kontrolka KONTROLKI[] = {
    {"fotka", Rodzaj::obrazek, "okno", 0, 0, 953, 65, "", 0, false, Kolor::brak},
    // The input column.
    {"opis_dochod_brutto", E, "okno", 10, 73, 191, 13, "Dochód brutto na dzień dzisiejszy", 11, true, T},
    {"dochod_brutto", P, "okno", 10, 90, 114, 21, "Dochód brutto na dzień dzisiejszy", 11, true, Kolor::czarny},
    {"opis_podwyzka_brutto", E, "okno", 10, 115, 183, 13, "Na jaką liczysz podwyżkę brutto", 11, true, T},
    {"podwyzka_brutto", P, "okno", 10, 132, 114, 21, "Na jaką liczysz podwyżkę brutto", 11, true, T},
    {"opis_procenty_zdrowie", E, "okno", 10, 158, 115, 13, "Procenty za zdrowie", 11, true, T},
    {"procenty_zdrowie", P, "okno", 10, 175, 114, 21, "Procenty za zdrowie", 11, true, T},
    {"opis_wiek0", E, "okno", 189, 142, 120, 16, "Ile lat ukończyłeś", 13, true, Kolor::czarny},
    {"lata_wiek", P, "okno", 215, 159, 58, 21, "Ile lat ukończyłeś", 11, true, T},
    {"opis_lata_policja", E, "okno", 10, 208, 127, 13, "OGÓŁEM W SŁUŻBIE", 11, true, T},
    {"lata_policja", P, "okno", 10, 225, 49, 21, "OGÓŁEM W SŁUŻBIE, lat", 11, true, T},
    {"opis1_lata_policja", E, "okno", 66, 233, 15, 13, "lat", 11, true, T},
    {"miesiace_policja", P, "okno", 98, 225, 49, 21, "OGÓŁEM W SŁUŻBIE, miesięcy", 11, true, T},
    {"opis2_lata_policja", E, "okno", 151, 233, 49, 13, "miesięcy", 11, true, T},
    {"opis_w_tym", E, "okno", 10, 269, 33, 13, "w tym", 11, true, N},
    {"opis_lata_at", E, "okno", 59, 269, 153, 13, "służba jako nurek lub AT *", 11, true, N},
    {"lata_at", P, "okno", 57, 285, 49, 21, "w tym służba jako nurek lub AT, lat", 11, true, N},
    {"opis1_lata_at", E, "okno", 112, 293, 15, 13, "lat", 11, true, N},
    {"miesiace_at", P, "okno", 136, 285, 49, 21, "w tym służba jako nurek lub AT, miesięcy", 11, true, N},
    {"opis2_lata_at", E, "okno", 189, 293, 49, 13, "miesięcy", 11, true, N},
    {"opis_lotnik", E, "okno", 56, 318, 177, 13, "personel latający / pływający *", 11, true, N},
    {"lata_lotnik", P, "okno", 57, 336, 49, 21, "w tym personel latający / pływający, lat", 11, true, N},
    {"opis1_lotnik", E, "okno", 112, 344, 15, 13, "lat", 11, true, N},
    {"miesiace_lotnik", P, "okno", 136, 336, 49, 21, "w tym personel latający / pływający, miesięcy", 11, true, N},
    {"opis2_lotnik", E, "okno", 189, 344, 49, 13, "miesięcy", 11, true, N},
    {"opis_szkodliwe", E, "okno", 60, 369, 157, 13, "w warunkach szkodliwych *", 11, true, N},
    {"lata_szkodliwe", P, "okno", 57, 386, 49, 21, "w tym w warunkach szkodliwych, lat", 11, true, N},
    {"opis1_szkodliwe", E, "okno", 112, 394, 15, 13, "lat", 11, true, N},
    {"miesiace_szkodliwe", P, "okno", 136, 386, 49, 21, "w tym w warunkach szkodliwych, miesięcy", 11, true, N},
    {"opis2_szkodliwe", E, "okno", 189, 392, 49, 13, "miesięcy", 11, true, N},
    {"opis_cywil", E, "okno", 10, 420, 126, 13, "Praca  \" W CYWILU \"", 11, true, T},
    {"lata_cywil", P, "okno", 10, 437, 49, 21, "Praca w cywilu, lat", 11, true, T},
    {"opis1_cywil", E, "okno", 66, 445, 15, 13, "lat", 11, true, T},
    {"miesiace_cywil", P, "okno", 98, 437, 49, 21, "Praca w cywilu, miesięcy", 11, true, T},
    {"opis2_cywil", E, "okno", 151, 445, 49, 13, "miesięcy", 11, true, T},
    {"opis_szkola", E, "okno", 10, 470, 260, 13, "Szkoła / studia oraz nieskładkowe lata pracy", 11, true, T},
    {"lata_szkola", P, "okno", 10, 488, 49, 21, "Szkoła / studia oraz nieskładkowe lata pracy, lat", 11, true, T},
    {"opis1_szkola", E, "okno", 66, 496, 15, 13, "lat", 11, true, T},
    {"miesiace_szkola", P, "okno", 98, 488, 49, 21, "Szkoła / studia oraz nieskładkowe lata pracy, miesięcy", 11, true, T},
    {"opis2_szkola", E, "okno", 151, 496, 49, 13, "miesięcy", 11, true, T},
    {"opis_gwiazdka", E, "okno", 2, 522, 8, 20, "*", 16, true, N},
    {"opis_gwiazdka_1", E, "okno", 10, 522, 248, 13, "jeżeli lata zwiększenia dotyczą tych samych okresów", 11, false, N},
    {"opis_gwiazdka_2", E, "okno", 10, 534, 235, 13, "służby możesz je wpisać tylko raz w jednej pozycji", 11, false, N},
    // START.
    {"obliczenia", Rodzaj::przycisk, "okno", 354, 70, 249, 41, "S  T  A  R  T", 16, true, R},
    // Today's results.
    {"wyniki", Rodzaj::grupa, "okno", 338, 123, 281, 423, "", 0, false, Kolor::brak},
    {"zastrzezenie1", E, "wyniki", 60, 8, 171, 13, "Wersja 2.0   z dnia 13 lutego 2009 r.", 11, false, Z},
    {"zastrzezenie2", E, "wyniki", 62, 24, 161, 16, "Kalkulator Zorvan", 14, true, Z},
    {"opis_emerytura", E, "wyniki", 32, 52, 212, 13, "OBLICZENIA NA DZIEŃ DZISIEJSZY", 11, true, R},
    {"opis_podstawa", E, "wyniki", 35, 72, 211, 13, "Podstawa (z 13-stką i ew. podwyżką)", 11, true, T},
    {"podstawa", W, "wyniki", 2, 87, 277, 26, "Podstawa (z 13-stką i ew. podwyżką)", 13, true, T},
    {"opis_wysluga", E, "wyniki", 74, 122, 132, 13, "Wysługa w procentach", 11, true, T},
    {"wysluga", W, "wyniki", 2, 137, 277, 26, "Wysługa w procentach", 13, true, T},
    {"opis_emerytura_brutto", E, "wyniki", 93, 172, 94, 13, "Emerytura brutto", 11, true, T},
    {"emerytura_brutto", W, "wyniki", 2, 187, 277, 26, "Emerytura brutto", 13, true, T},
    {"opis_kasa_chorych", E, "wyniki", 101, 222, 78, 13, "Kasa chorych", 11, true, T},
    {"kasa_chorych", W, "wyniki", 2, 237, 277, 26, "Kasa chorych", 13, true, T},
    {"opis_podatek_dochodowy", E, "wyniki", 82, 272, 116, 13, "Podatek dochodowy", 11, true, T},
    {"podatek_dochodowy", W, "wyniki", 2, 287, 277, 26, "Podatek dochodowy", 13, true, T},
    {"Label25", E, "wyniki", 72, 324, 136, 13, "EMERYTURA NA RĘKĘ", 11, true, R},
    {"Label26", E, "wyniki", 16, 340, 96, 13, "STARY SYSTEM", 11, true, R},
    {"Label27", E, "wyniki", 168, 340, 93, 13, "NOWY SYSTEM", 11, true, R},
    {"emerytura_netto", W, "wyniki", 2, 355, 127, 26, "EMERYTURA NA RĘKĘ, STARY SYSTEM", 13, true, R},
    {"emerytura_netto_nowa", W, "wyniki", 152, 355, 127, 26, "EMERYTURA NA RĘKĘ, NOWY SYSTEM", 13, true, R},
    {"zastrzezenie3", E, "wyniki", 33, 384, 134, 13, "Opracowanie: zespół Zorvan", 11, false, Z},
    {"Label28", E, "wyniki", 49, 400, 99, 13, "wydanie dla Qt 6", 11, false, Z},
    {"logo", Rodzaj::obrazek, "wyniki", 192, 384, 81, 33, "", 0, false, Kolor::brak},
    // The projection grid.
    {"Label1", E, "okno", 730, 91, 163, 13, "Zmiana emerytury  \"na rękę\"", 11, true, T},
    {"Label24", E, "okno", 738, 107, 143, 13, "w  okresie dalszej służby", 11, true, T},
    {"Label2", E, "okno", 690, 131, 96, 13, "STARY SYSTEM", 11, true, T},
    {"Label3", E, "okno", 834, 131, 93, 13, "NOWY SYSTEM", 11, true, T},
    {"stary1", W, "okno", 696, 152, 81, 17, "STARY SYSTEM, 1 rok", 10, true, T},
    {"Label4", E, "okno", 794, 155, 30, 13, "1 rok", 11, true, T},
    {"nowy1", W, "okno", 840, 152, 81, 17, "NOWY SYSTEM, 1 rok", 10, true, T},
    {"stary2", W, "okno", 696, 168, 81, 17, "STARY SYSTEM, 2 lata", 10, true, T},
    {"Label5", E, "okno", 794, 171, 33, 13, "2 lata", 11, true, T},
    {"nowy2", W, "okno", 840, 168, 81, 17, "NOWY SYSTEM, 2 lata", 10, true, T},
    {"stary3", W, "okno", 696, 184, 81, 17, "STARY SYSTEM, 3 lata", 10, true, T},
    {"Label6", E, "okno", 794, 187, 33, 13, "3 lata", 11, true, T},
    {"nowy3", W, "okno", 840, 184, 81, 17, "NOWY SYSTEM, 3 lata", 10, true, T},
    {"stary4", W, "okno", 696, 200, 81, 17, "STARY SYSTEM, 4 lata", 10, true, T},
    {"Label7", E, "okno", 794, 203, 33, 13, "4 lata", 11, true, T},
    {"nowy4", W, "okno", 840, 200, 81, 17, "NOWY SYSTEM, 4 lata", 10, true, T},
    {"stary5", W, "okno", 696, 216, 81, 17, "STARY SYSTEM, 5 lat", 10, true, T},
    {"Label8", E, "okno", 794, 219, 26, 13, "5 lat", 11, true, T},
    {"nowy5", W, "okno", 840, 216, 81, 17, "NOWY SYSTEM, 5 lat", 10, true, T},
    {"stary6", W, "okno", 696, 232, 81, 17, "STARY SYSTEM, 6 lat", 10, true, T},
    {"Label9", E, "okno", 794, 235, 26, 13, "6 lat", 11, true, T},
    {"nowy6", W, "okno", 840, 232, 81, 17, "NOWY SYSTEM, 6 lat", 10, true, T},
    {"stary7", W, "okno", 696, 248, 81, 17, "STARY SYSTEM, 7 lat", 10, true, T},
    {"Label10", E, "okno", 794, 251, 26, 13, "7 lat", 11, true, T},
    {"nowy7", W, "okno", 840, 248, 81, 17, "NOWY SYSTEM, 7 lat", 10, true, T},
    {"stary8", W, "okno", 696, 264, 81, 17, "STARY SYSTEM, 8 lat", 10, true, T},
    {"Label11", E, "okno", 794, 267, 26, 13, "8 lat", 11, true, T},
    {"nowy8", W, "okno", 840, 264, 81, 17, "NOWY SYSTEM, 8 lat", 10, true, T},
    {"stary9", W, "okno", 696, 280, 81, 17, "STARY SYSTEM, 9 lat", 10, true, T},
    {"Label12", E, "okno", 794, 283, 26, 13, "9 lat", 11, true, T},
    {"nowy9", W, "okno", 840, 280, 81, 17, "NOWY SYSTEM, 9 lat", 10, true, T},
    {"stary10", W, "okno", 696, 296, 81, 17, "STARY SYSTEM, 10 lat", 10, true, T},
    {"Label13", E, "okno", 794, 299, 33, 13, "10 lat", 11, true, T},
    {"nowy10", W, "okno", 840, 296, 81, 17, "NOWY SYSTEM, 10 lat", 10, true, T},
    {"stary11", W, "okno", 696, 312, 81, 17, "STARY SYSTEM, 11 lat", 10, true, T},
    {"Label14", E, "okno", 794, 315, 33, 13, "11 lat", 11, true, T},
    {"nowy11", W, "okno", 840, 312, 81, 17, "NOWY SYSTEM, 11 lat", 10, true, T},
    {"stary12", W, "okno", 696, 328, 81, 17, "STARY SYSTEM, 12 lat", 10, true, T},
    {"Label15", E, "okno", 794, 331, 33, 13, "12 lat", 11, true, T},
    {"nowy12", W, "okno", 840, 328, 81, 17, "NOWY SYSTEM, 12 lat", 10, true, T},
    {"stary13", W, "okno", 696, 344, 81, 17, "STARY SYSTEM, 13 lat", 10, true, T},
    {"Label16", E, "okno", 794, 347, 33, 13, "13 lat", 11, true, T},
    {"nowy13", W, "okno", 840, 344, 81, 17, "NOWY SYSTEM, 13 lat", 10, true, T},
    {"stary14", W, "okno", 696, 360, 81, 17, "STARY SYSTEM, 14 lat", 10, true, T},
    {"Label17", E, "okno", 794, 363, 33, 13, "14 lat", 11, true, T},
    {"nowy14", W, "okno", 840, 360, 81, 17, "NOWY SYSTEM, 14 lat", 10, true, T},
    {"stary15", W, "okno", 696, 376, 81, 17, "STARY SYSTEM, 15 lat", 10, true, T},
    {"Label18", E, "okno", 794, 379, 33, 13, "15 lat", 11, true, T},
    {"nowy15", W, "okno", 840, 376, 81, 17, "NOWY SYSTEM, 15 lat", 10, true, T},
    {"stary16", W, "okno", 696, 392, 81, 17, "STARY SYSTEM, 16 lat", 10, true, T},
    {"Label19", E, "okno", 794, 395, 33, 13, "16 lat", 11, true, T},
    {"nowy16", W, "okno", 840, 392, 81, 17, "NOWY SYSTEM, 16 lat", 10, true, T},
    {"stary17", W, "okno", 696, 408, 81, 17, "STARY SYSTEM, 17 lat", 10, true, T},
    {"Label20", E, "okno", 794, 411, 33, 13, "17 lat", 11, true, T},
    {"nowy17", W, "okno", 840, 408, 81, 17, "NOWY SYSTEM, 17 lat", 10, true, T},
    {"stary18", W, "okno", 696, 424, 81, 17, "STARY SYSTEM, 18 lat", 10, true, T},
    {"Label21", E, "okno", 794, 427, 33, 13, "18 lat", 11, true, T},
    {"nowy18", W, "okno", 840, 424, 81, 17, "NOWY SYSTEM, 18 lat", 10, true, T},
    {"stary19", W, "okno", 696, 440, 81, 17, "STARY SYSTEM, 19 lat", 10, true, T},
    {"Label22", E, "okno", 794, 443, 33, 13, "19 lat", 11, true, T},
    {"nowy19", W, "okno", 840, 440, 81, 17, "NOWY SYSTEM, 19 lat", 10, true, T},
    {"stary20", W, "okno", 696, 456, 81, 17, "STARY SYSTEM, 20 lat", 10, true, T},
    {"Label23", E, "okno", 794, 459, 33, 13, "20 lat", 11, true, T},
    {"nowy20", W, "okno", 840, 456, 81, 17, "NOWY SYSTEM, 20 lat", 10, true, T},
};
// clang-format on

// The credit labels carry texts of our own, so their drawn widths say nothing about ours.
const QSet<QString> NAPISY_WLASNE = {"zastrzezenie2", "zastrzezenie3", "Label28"};

// The captions drawn centred over a box or a column: the group's headings and the captions of
// its five result boxes, and the grid's headings. A caption that comes out narrower or wider
// than drawn keeps its centre there, and so its left edge moves by half the difference. Every
// other label keeps the left edge drawn for it.
// clang-format off
const QSet<QString> WYSRODKOWANE = {
    "zastrzezenie1", "zastrzezenie2", "opis_emerytura", "opis_podstawa", "opis_wysluga",
    "opis_emerytura_brutto", "opis_kasa_chorych", "opis_podatek_dochodowy",
    "Label25", "Label26", "Label27", "Label1", "Label24", "Label2", "Label3"};
// clang-format on

// How much narrower or wider than drawn a caption comes out in the substitute font, in percent
// of the drawn width: measured from -15.4 % ("5 lat" to "9 lat") to +4.3 % (the second note
// line).
constexpr int WEZSZA_O_NAJWYZEJ = 16;
constexpr int SZERSZA_O_NAJWYZEJ = 5;

// Turns a table colour into the exact RGB value expected in the widget's palette. The switch has
// no default, so a compiler that warns about unhandled enumerators can point out a colour added
// without a case.
QColor oczekiwany_kolor(Kolor kolor) {
    switch (kolor) {
    case Kolor::tekst_okna: // the classic window text, whatever the desktop's
    case Kolor::czarny:
        return QColor(0, 0, 0);
    case Kolor::niebieski:
        return QColor(0, 0, 255);
    case Kolor::czerwony:
        return QColor(255, 0, 0);
    case Kolor::zielony:
        return QColor(0, 128, 0);
    case Kolor::brak:
        break;
    }
    // Reached for brak, with an invalid QColor. controls() tests for brak before calling, so this
    // value does not enter a comparison.
    return {};
}

// The captions hold Polish letters, which take several bytes in UTF-8 and would come out as wrong
// characters through fromLatin1(). The control names are plain ASCII, so fromLatin1() serves for
// them.
QString tekst(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// One window serves all the test functions: initTestCase() builds it and nothing rebuilds it in
// between. A function that changes a control therefore has to put it back, since others rely on
// the starting state: inputBoxesUnrestricted() expects "0" in the input boxes and resultBoxes()
// expects empty result boxes. Qt Test runs the private slots in the order they are declared, with
// cleanup() after each function and after each data row.
class OknoUkladTest : public QObject {
    Q_OBJECT

    std::vector<TObrazDialogu> dialogi_;
    // Constructed with dialogi_, which is declared above it. Members are destroyed in reverse
    // order, so the window goes first, then the watch, and the list outlives both.
    std::unique_ptr<TStrazDialogow> straz_;
    std::unique_ptr<TForm1> okno_;

    // Searches the whole tree under the window, so controls inside the results group are found as
    // well. Gives nullptr when no widget has the name, which the caller has to check before using
    // the result.
    QWidget* znajdz(const char* nazwa) {
        return okno_->findChild<QWidget*>(QString::fromLatin1(nazwa));
    }

private slots:
    void initTestCase() {
        // A dark desktop: the window keeps its own colours.
        QApplication::setPalette(zorvan::ciemny_motyw());
        straz_ = std::make_unique<TStrazDialogow>(dialogi_);
        // Comes after the palette and the watch on purpose: the window is built and polished under
        // the dark palette, so the fixed colours checked later show that it sets its own, and the
        // watch already exists while the window is constructed and shown.
        okno_ = nowe_okno();
    }

    // Runs after each test function, and for controls() after each row of the table, so an
    // unexpected dialog is reported against the function or control that was being tested.
    void cleanup() {
        straz_->sprawdz();
        // std::exchange() empties the list before the comparison is made, so a title fails the
        // function that met it and is not reported again after the next one.
        QCOMPARE(tytuly(std::exchange(dialogi_, {})), QStringList());
    }

    // Gives controls() one data row for each table row, named after the control. A failure then
    // names the control at once, and the remaining controls are still checked. The test data
    // carries just the index; controls() reads the row itself from KONTROLKI.
    void controls_data() {
        QTest::addColumn<int>("i");
        for (int i = 0; i < int(std::size(KONTROLKI)); ++i)
            QTest::newRow(KONTROLKI[i].nazwa) << i;
    }

    // Checks one control against its table row in a fixed sequence: existence and parent, class
    // and text, geometry, font, colour. A failed QVERIFY or QCOMPARE returns from the function, so
    // the later checks can rely on the earlier ones, above all on w not being null.
    void controls() {
        QFETCH(int, i);
        const Kontrolka& k = KONTROLKI[i];
        QWidget* w = znajdz(k.nazwa);
        QVERIFY(w != nullptr);
        // In the table "okno" stands for the window itself, whose object name is "Form1". Another
        // value, such as "wyniki", is taken as the parent's object name unchanged.
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(k.rodzic) == "okno"
                                                      ? QStringLiteral("Form1")
                                                      : QString::fromLatin1(k.rodzic));

        QString napis;
        // Labels draw their text with WindowText, while the boxes use Text and the button uses
        // ButtonText. Reading the wrong role would compare a colour that does not appear on the
        // control. The group and the pictures leave the role as it is, because their colour is
        // brak and is not compared.
        QPalette::ColorRole rola = QPalette::WindowText;
        switch (k.rodzaj) {
        case Rodzaj::etykieta: {
            auto* etykieta = qobject_cast<QLabel*>(w);
            QVERIFY(etykieta != nullptr);
            // A QLabel guesses the format by default and could treat a caption as rich text. Plain
            // text makes it show the characters exactly as they are in the table.
            QCOMPARE(etykieta->textFormat(), Qt::PlainText);
            napis = etykieta->text();
            break;
        }
        case Rodzaj::pole:
            QVERIFY(qobject_cast<QLineEdit*>(w) != nullptr);
            // A line edit has no caption of its own and its text is the value, so the accessible
            // name, which assistive tools read out, is compared instead. It tells apart boxes that
            // share a heading, as in "OGÓŁEM W SŁUŻBIE, lat" and "OGÓŁEM W SŁUŻBIE, miesięcy".
            napis = w->accessibleName();
            rola = QPalette::Text;
            break;
        case Rodzaj::wynik:
            QVERIFY(qobject_cast<QPlainTextEdit*>(w) != nullptr);
            napis = w->accessibleName();
            rola = QPalette::Text;
            break;
        case Rodzaj::przycisk:
            QVERIFY(qobject_cast<QPushButton*>(w) != nullptr);
            napis = qobject_cast<QPushButton*>(w)->text();
            rola = QPalette::ButtonText;
            break;
        case Rodzaj::grupa:
            QVERIFY(qobject_cast<QGroupBox*>(w) != nullptr);
            napis = qobject_cast<QGroupBox*>(w)->title();
            break;
        // A picture has no text, so napis stays a null QString; QString counts null and empty as
        // equal, and the comparison with the "" in the table passes. dynamic_cast works whether or
        // not the class declares Q_OBJECT, which qobject_cast would require.
        case Rodzaj::obrazek:
            QVERIFY(dynamic_cast<zorvan::TPoleObrazu*>(w) != nullptr);
            break;
        }
        QCOMPARE(napis, tekst(k.napis));

        if (k.rodzaj == Rodzaj::etykieta) {
            // As wide as its caption, as high and at the height drawn.
            const QRect r = w->geometry();
            // The width is compared with the label's own size hint, not with the drawn width,
            // because it depends on the font in use. A caption that is cut off, or a label left
            // wider than its text, fails here.
            QCOMPARE(r.width(), w->sizeHint().width());
            QCOMPARE(r.top(), k.y);
            QCOMPARE(r.height(), k.h);
            const QString polozenie = QStringLiteral("left %1 width %2, drawn left %3 width %4")
                                          .arg(r.left())
                                          .arg(r.width())
                                          .arg(k.x)
                                          .arg(k.w);
            // Twice the centre is compared, which keeps the sum in whole pixels. "opis_emerytura"
            // was drawn at 32 and 212 wide, so its doubled centre is 276. If it came out 200 wide,
            // left 38 gives 276 exactly; at 201 wide, left 37 gives 275 and left 38 gives 277, and
            // both pass, since an odd difference cannot be split evenly.
            if (WYSRODKOWANE.contains(k.nazwa)) // the centres agree to the half pixel
                QVERIFY2(std::abs(2 * r.left() + r.width() - (2 * k.x + k.w)) <= 1,
                         qPrintable(polozenie));
            else
                QVERIFY2(r.left() == k.x, qPrintable(polozenie));
            // Both sides are multiplied by 100 to avoid division and its rounding. "5 lat" was
            // drawn 26 wide: the lower bound is 26 * 84 = 2184, so 22 pixels (2200) pass and 21
            // (2100) fail; the upper bound is 26 * 105 = 2730, so 27 pixels pass and 28 fail.
            if (!NAPISY_WLASNE.contains(k.nazwa))
                QVERIFY2(r.width() * 100 >= k.w * (100 - WEZSZA_O_NAJWYZEJ) &&
                             r.width() * 100 <= k.w * (100 + SZERSZA_O_NAJWYZEJ),
                         qPrintable(polozenie));
        } else {
            // Boxes, the button, the group and the pictures do not follow their text, so their
            // geometry has to match to the pixel.
            QCOMPARE(w->geometry(), QRect(k.x, k.y, k.w, k.h));
        }

        // font() gives the font asked for, QFontInfo the one actually found for it. Both are
        // checked: the controls go on asking for "MS Sans Serif", and the substitution has to lead
        // to "Liberation Sans", because the width limits above were measured with the substitute
        // and mean little for another font.
        if (k.piksele != 0) {
            QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(w->font().pixelSize(), k.piksele);
            QCOMPARE(w->font().weight(), k.pogrubiona ? QFont::Bold : QFont::Normal);
            QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
        }
        if (k.kolor != Kolor::brak)
            QCOMPARE(w->palette().color(rola), oczekiwany_kolor(k.kolor));
    }

    // The table holds every control of the window, and the window holds nothing else.
    void tableCoversEveryControl() {
        QSet<QString> z_tabeli;
        for (const Kontrolka& k : KONTROLKI)
            z_tabeli.insert(QString::fromLatin1(k.nazwa));
        // A set drops duplicates, so a name entered twice in the table would leave 129 here.
        // Adding or removing a control means changing this number along with the table.
        QCOMPARE(z_tabeli.size(), 130);

        QSet<QString> w_oknie;
        // findChildren() goes through the whole tree and also returns the inner parts of composite
        // widgets, such as the viewport of a QPlainTextEdit. Keeping the direct children of the
        // window and of the results group leaves those parts out.
        for (QWidget* w : okno_->findChildren<QWidget*>())
            if (w->parentWidget() == okno_.get() || w->parentWidget() == okno_->wyniki)
                w_oknie.insert(w->objectName());
        // Comparing the two sets works both ways: a control missing from the window fails, and so
        // does a widget added to the window without a table row. One without an object name shows
        // up as an empty string.
        QCOMPARE(w_oknie, z_tabeli);
    }

    void window() {
        QCOMPARE(okno_->objectName(), QStringLiteral("Form1"));
        QVERIFY(okno_->windowTitle().startsWith(QStringLiteral("Zorvan - ")));
        // The prefix is 9 characters long, so a title of more than 12 has at least four characters
        // after it. The exact wording is left open.
        QVERIFY(okno_->windowTitle().size() > 12);
        QCOMPARE(okno_->size(), QSize(953, 554));
        // Equal minimum and maximum sizes are what fix the window's size; resizeChangesNothing()
        // tries out the effect.
        QCOMPARE(okno_->minimumSize(), QSize(953, 554));
        QCOMPARE(okno_->maximumSize(), QSize(953, 554));
        // On a screen large enough for it (this test's is 1280 x 1024).
        QCOMPARE(okno_->pos(), QPoint(216, 146));
        QCOMPARE(okno_->palette().color(QPalette::Window), QColor(192, 192, 192));
        // Controls that set no font of their own inherit this one, which is why their table rows
        // have 0 pixels and skip the font check.
        QCOMPARE(okno_->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(okno_->font().pixelSize(), 11);
        QCOMPARE(okno_->font().weight(), QFont::Normal);
        // The classic window text, on a dark desktop too.
        QCOMPARE(okno_->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    // Asks for a larger and then a smaller size, so that the maximum and the minimum are each put
    // to the test. The request is clamped between them and the window stays as it was.
    void resizeChangesNothing() {
        okno_->resize(1200, 800);
        QCOMPARE(okno_->size(), QSize(953, 554));
        okno_->resize(400, 300);
        QCOMPARE(okno_->size(), QSize(953, 554));
    }

    void resultsGroup() {
        // A plain child widget lets its parent's background show through. With autoFillBackground
        // the group paints its own, slightly lighter grey (212, 208, 200) over the window's (192,
        // 192, 192); without it the palette colour below could be right and still not be seen.
        QVERIFY(okno_->wyniki->autoFillBackground());
        QCOMPARE(okno_->wyniki->palette().color(QPalette::Window), QColor(212, 208, 200));
        QVERIFY(!okno_->wyniki->isCheckable());
        // The group is just a frame around the results, so neither Tab nor a click may stop on it.
        QCOMPARE(okno_->wyniki->focusPolicy(), Qt::NoFocus);
    }

    // The boxes take whatever is typed and do not filter it, so making sense of the text is left
    // to the code that reads it. First each box is checked in its starting state, then two of them
    // are tried with awkward texts and set back.
    void inputBoxesUnrestricted() {
        for (QLineEdit* pole : okno_->findChildren<QLineEdit*>()) {
            QCOMPARE(pole->text(), QStringLiteral("0"));
            QCOMPARE(pole->inputMask(), QString());
            QVERIFY(!pole->isReadOnly());
            QCOMPARE(pole->echoMode(), QLineEdit::Normal);
            // White, as the classic system paints editable boxes.
            QCOMPARE(pole->palette().color(QPalette::Base), QColor(255, 255, 255));
        }
        // Any text on one line stays as typed or set: letters, signs, blanks, tabs.
        const QString dowolny = QStringLiteral(" -1,5e3\tabc żółć <b>%s '' ");
        // Set from code, because the text contains a tab: pressed as a key, Tab would move the
        // focus instead of entering a character. The typed text below therefore has no tab in it.
        okno_->procenty_zdrowie->setText(dowolny);
        QCOMPARE(okno_->procenty_zdrowie->text(), dowolny);
        // Typing inserts at the cursor and does not replace what is there, so the box has to be
        // empty for the typed text to compare equal.
        okno_->procenty_zdrowie->clear();
        QTest::keyClicks(okno_->procenty_zdrowie, QStringLiteral("x 1.2,3 !"));
        QCOMPARE(okno_->procenty_zdrowie->text(), QStringLiteral("x 1.2,3 !"));
        okno_->procenty_zdrowie->setText(QStringLiteral("0"));
        // No length limit: a text far longer than any number stays whole.
        const QString dlugi(100000, QLatin1Char('9'));
        // A QLineEdit cuts text at 32767 characters unless its limit is raised. With 100000 digits
        // the comparison passes only if the window has raised it.
        okno_->podwyzka_brutto->setText(dlugi);
        QCOMPARE(okno_->podwyzka_brutto->text(), dlugi);
        // Back to the starting value, since the window is shared with the functions that follow.
        okno_->podwyzka_brutto->setText(QStringLiteral("0"));
    }

    void resultBoxes() {
        const auto pola = okno_->findChildren<QPlainTextEdit*>();
        // Twenty years in two columns make 40 boxes in the grid; the group adds five for today's
        // figures and two for the net pension, 47 in all. The search is recursive, so it reaches
        // the seven inside the group.
        QCOMPARE(pola.size(), 47);
        for (QPlainTextEdit* pole : pola) {
            QVERIFY(pole->toPlainText().isEmpty());
            QVERIFY(!pole->isReadOnly());
            // By default Tab would insert a tab character here, because the boxes are editable,
            // and keyboard users would get stuck in them.
            QVERIFY(pole->tabChangesFocus());
            // Wrapping at the box's width goes together with the two hidden scroll bars: a long
            // message continues on the next line, and no bar takes room from boxes that are as low
            // as 17 pixels.
            QCOMPARE(pole->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(pole->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(pole->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // The alignment is part of the document's default text option and not of the text, so
            // it still applies after setPlainText() replaces the content. resultWrapsAndCentres()
            // measures the outcome.
            QCOMPARE(pole->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
            QCOMPARE(pole->palette().color(QPalette::Base), QColor(212, 208, 200));
            QCOMPARE(pole->frameShadow(), QFrame::Sunken);
        }
    }

    // A long text wraps inside the box and is drawn centred: its first line starts right of the
    // box's left edge and the box does not scroll sideways.
    void resultWrapsAndCentres() {
        QPlainTextEdit* pole = okno_->podstawa;
        pole->setPlainText(
            QStringLiteral("WPISZ LOGICZNE MIESIĄCE SŁUŻBY WPISZ LOGICZNE MIESIĄCE"));
        QVERIFY(pole->document()->firstBlock().layout()->lineCount() >= 2);
        pole->setPlainText(QStringLiteral("BRAK"));
        // Fetched again after the second setPlainText(), which replaces the document's blocks; a
        // layout pointer kept from the long text would no longer be valid.
        QTextLayout* uklad = pole->document()->firstBlock().layout();
        QVERIFY(uklad->lineCount() == 1);
        const qreal lewo = uklad->lineAt(0).naturalTextRect().left();
        const qreal szerokosc = uklad->lineAt(0).naturalTextWidth();
        // The width left over beside the text. On a centred line half of it lies to the left: with
        // a viewport of 273 and a text 33 wide, 240 are free and the line should start at 120. The
        // tolerance of 1.5 pixels allows for rounding and fractional glyph widths.
        const qreal wolne = pole->viewport()->width() - szerokosc;
        QVERIFY2(std::abs(lewo - wolne / 2) <= 1.5,
                 qPrintable(QStringLiteral("left %1, free %2").arg(lewo).arg(wolne)));
        // Leaves the box empty again, as resultBoxes() expects to find it.
        pole->clear();
    }

    // Every control fits inside its parent and covers no other.
    void nothingClippedOrOverlapping() {
        // The window and the group are handled one after the other because geometry() is relative
        // to the parent, so rectangles can be compared only between siblings. The casts give the
        // list a single element type.
        for (QWidget* rodzic :
             {static_cast<QWidget*>(okno_.get()), static_cast<QWidget*>(okno_->wyniki)}) {
            QList<QWidget*> dzieci;
            // Direct children only: a recursive search would also bring in the group's contents
            // and the boxes' viewports, whose coordinates belong to other parents.
            for (QWidget* w : rodzic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                dzieci << w;
            for (QWidget* a : dzieci) {
                // rect() starts at 0, 0, the same origin as the children's geometry. The bounds
                // are inclusive: "fotka", 953 wide in a window of 953, just fits.
                QVERIFY2(rodzic->rect().contains(a->geometry()), qPrintable(a->objectName()));
                for (QWidget* b : dzieci) {
                    if (a == b || !a->geometry().intersects(b->geometry()))
                        continue;
                    // Boxes and lines drawn one pixel into each other (the grid's ruled
                    // columns, the two note lines) share that row and nothing more.
                    const bool styk = a->geometry().intersected(b->geometry()).height() == 1;
                    // "stary1" starts at 152 and is 17 high, so it covers rows 152 to 168, and
                    // "stary2" starts at 168: they share one row and pass. The note lines meet
                    // likewise at row 534 (522 + 13 - 1). A shared height of 2 or more fails, and
                    // the message names both controls.
                    QVERIFY2(styk, qPrintable(a->objectName() + " / " + b->objectName()));
                }
            }
        }
    }

    // The substitute font has every Polish letter of the captions.
    void polishLetters() {
        const QString litery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
        // The five pixel sizes that appear in the table. A control given a new size needs it added
        // here too.
        for (const int piksele : {10, 11, 13, 14, 16}) {
            QFont f(QStringLiteral("MS Sans Serif"));
            f.setPixelSize(piksele);
            const QFontMetrics miary(f);
            for (const QChar litera : litery)
                QVERIFY2(miary.inFont(litera), qPrintable(QString(litera)));
        }
    }
};

// Creates the application object before the class runs, which initTestCase() needs for its palette
// and its window. The class declares Q_OBJECT in a .cpp file, so the generated .moc has to be
// included after it; without that the meta-object code would be missing at link time.
QTEST_MAIN(OknoUkladTest)
#include "okno_uklad_test.moc"
