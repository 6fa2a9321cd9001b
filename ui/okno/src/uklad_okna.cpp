// The window's layout: every control's place, size, caption, font and colour, in the pixels the
// window was drawn in, and the keyboard order through them.
#include "zorvan/okno/Program1.h"

#include "kontrolki.h"
#include "zorvan/okno/dekoduj_jpeg.h"
#include "zorvan/okno/osadzone_jpegi.h"
#include "zorvan/okno/pole_obrazu.h"

#include "zorvan/podpisy.h"
#include "zorvan/systemy.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <tuple>

using zorvan::czcionka;
using zorvan::nowa_etykieta;
using zorvan::nowe_pole_edycji;
using zorvan::nowe_pole_wynikowe;
using zorvan::TKolor;
using zorvan::TKotwica;

namespace {

// The grid as drawn: the old system's column and the new one's, 144 pixels apart.
constexpr std::size_t LICZBA_KOLUMN_SIATKI = 2;
constexpr int SZEROKOSC_KOLUMNY = 144;

QString napis(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The caption or accessible name the window shares with the page (zorvan/podpisy.h).
QString podpis(std::string_view nazwa) {
    const std::string_view tekst = zorvan::podpis(nazwa);
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// A length of service: its caption, then the years box followed by "lat" and the months box
// followed by "miesięcy", the two words level with the text in the boxes. The caption and the
// two words are named opis_<opis>, opis1_<opis> and opis2_<opis>, the boxes lata_<pole> and
// miesiace_<pole>: the boxes after the field they are bound to, the labels after the window they
// were first drawn in. Their texts are the shared captions under those names.
struct TWierszStazu {
    const char* opis;
    const char* pole;
    QRect projekt_podpisu;
    // The top left corners of the years box, "lat", the months box and "miesięcy".
    QPoint lata, slowo_lat, miesiace, slowo_miesiecy;
    TKolor kolor;
};

// The six rows: the whole service, its three special kinds (indented, in blue, counted within
// the whole) and the periods outside the police. In the row of harmful conditions "miesięcy"
// stands two pixels higher than in the others, as it was drawn.
// clang-format off
constexpr TWierszStazu SLUZBA    = {"lata_policja", "policja", {10, 208, 127, 13}, {10, 225}, {66, 233}, {98, 225}, {151, 233}, TKolor::tekst_okna};
constexpr TWierszStazu NUREK_AT  = {"lata_at", "at", {59, 269, 153, 13}, {57, 285}, {112, 293}, {136, 285}, {189, 293}, TKolor::niebieski};
constexpr TWierszStazu LOTNIK    = {"lotnik", "lotnik", {56, 318, 177, 13}, {57, 336}, {112, 344}, {136, 336}, {189, 344}, TKolor::niebieski};
constexpr TWierszStazu SZKODLIWE = {"szkodliwe", "szkodliwe", {60, 369, 157, 13}, {57, 386}, {112, 394}, {136, 386}, {189, 392}, TKolor::niebieski};
constexpr TWierszStazu CYWIL     = {"cywil", "cywil", {10, 420, 126, 13}, {10, 437}, {66, 445}, {98, 437}, {151, 445}, TKolor::tekst_okna};
constexpr TWierszStazu SZKOLA    = {"szkola", "szkola", {10, 470, 260, 13}, {10, 488}, {66, 496}, {98, 488}, {151, 496}, TKolor::tekst_okna};
// clang-format on

// The row's five controls in the order they are made: caption, years, "lat", months, "miesięcy".
using TKontrolkiStazu = std::tuple<QLabel*, QLineEdit*, QLabel*, QLineEdit*, QLabel*>;

TKontrolkiStazu zbuduj_wiersz_stazu(QWidget* okno, const TWierszStazu& w) {
    const QFont opis = czcionka(11, true);
    const auto etykieta = [&](const char* przedrostek, QRect projekt) {
        const QByteArray nazwa = QByteArray(przedrostek) + w.opis;
        return nowa_etykieta(okno, nazwa.constData(), podpis(nazwa.toStdString()), projekt, opis,
                             w.kolor);
    };
    const auto pole = [&](const char* przedrostek, QPoint polozenie) {
        const QByteArray nazwa = QByteArray(przedrostek) + w.pole;
        return nowe_pole_edycji(okno, nazwa.constData(), {polozenie, QSize(49, 21)}, w.kolor,
                                podpis(nazwa.toStdString()));
    };
    QLabel* podpis_wiersza = etykieta("opis_", w.projekt_podpisu);
    QLineEdit* lata = pole("lata_", w.lata);
    QLabel* slowo_lat = etykieta("opis1_", {w.slowo_lat, QSize(15, 13)});
    QLineEdit* miesiace = pole("miesiace_", w.miesiace);
    QLabel* slowo_miesiecy = etykieta("opis2_", {w.slowo_miesiecy, QSize(49, 13)});
    return {podpis_wiersza, lata, slowo_lat, miesiace, slowo_miesiecy};
}

} // namespace

void TForm1::zbuduj_kontrolki() {
    fotka = new zorvan::TPoleObrazu(this);
    fotka->setObjectName(QStringLiteral("fotka"));
    fotka->setGeometry(0, 0, 953, 65);
    fotka->ustaw_obraz(zorvan::dekoduj_jpeg(zorvan::jpeg_fotka()));

    zbuduj_kolumne_danych();

    obliczenia = new QPushButton(napis("S  T  A  R  T"), this);
    obliczenia->setObjectName(QStringLiteral("obliczenia"));
    obliczenia->setGeometry(354, 70, 249, 41);
    obliczenia->setFont(czcionka(16, true));
    zorvan::ustaw_kolor_tekstu(obliczenia, TKolor::czerwony);
    obliczenia->setAccessibleName(QStringLiteral("START"));

    zbuduj_wyniki();
    zbuduj_siatke();
}

void TForm1::zbuduj_kolumne_danych() {
    using enum TKolor;
    const QFont opis = czcionka(11, true);
    const auto etykieta = [&](const char* nazwa, QRect projekt, TKolor kolor = tekst_okna) {
        return nowa_etykieta(this, nazwa, podpis(nazwa), projekt, opis, kolor);
    };
    const auto pole = [&](const char* nazwa, QRect polozenie, TKolor kolor) {
        return nowe_pole_edycji(this, nazwa, polozenie, kolor, podpis(nazwa));
    };

    opis_dochod_brutto = etykieta("opis_dochod_brutto", {10, 73, 191, 13});
    dochod_brutto = pole("dochod_brutto", {10, 90, 114, 21}, czarny);
    opis_podwyzka_brutto = etykieta("opis_podwyzka_brutto", {10, 115, 183, 13});
    podwyzka_brutto = pole("podwyzka_brutto", {10, 132, 114, 21}, tekst_okna);
    opis_procenty_zdrowie = etykieta("opis_procenty_zdrowie", {10, 158, 115, 13});
    procenty_zdrowie = pole("procenty_zdrowie", {10, 175, 114, 21}, tekst_okna);
    opis_wiek0 = nowa_etykieta(this, "opis_wiek0", podpis("opis_wiek0"), {189, 142, 120, 16},
                               czcionka(13, true), czarny);
    lata_wiek = pole("lata_wiek", {215, 159, 58, 21}, tekst_okna);

    std::tie(opis_lata_policja, lata_policja, opis1_lata_policja, miesiace_policja,
             opis2_lata_policja) = zbuduj_wiersz_stazu(this, SLUZBA);
    // "w tym": the parts of the service above that count extra, indented and in blue.
    opis_w_tym = etykieta("opis_w_tym", {10, 269, 33, 13}, niebieski);
    std::tie(opis_lata_at, lata_at, opis1_lata_at, miesiace_at, opis2_lata_at) =
        zbuduj_wiersz_stazu(this, NUREK_AT);
    std::tie(opis_lotnik, lata_lotnik, opis1_lotnik, miesiace_lotnik, opis2_lotnik) =
        zbuduj_wiersz_stazu(this, LOTNIK);
    std::tie(opis_szkodliwe, lata_szkodliwe, opis1_szkodliwe, miesiace_szkodliwe, opis2_szkodliwe) =
        zbuduj_wiersz_stazu(this, SZKODLIWE);
    std::tie(opis_cywil, lata_cywil, opis1_cywil, miesiace_cywil, opis2_cywil) =
        zbuduj_wiersz_stazu(this, CYWIL);
    std::tie(opis_szkola, lata_szkola, opis1_szkola, miesiace_szkola, opis2_szkola) =
        zbuduj_wiersz_stazu(this, SZKOLA);

    // The note the asterisks of the three special-service captions refer to.
    opis_gwiazdka = nowa_etykieta(this, "opis_gwiazdka", podpis("opis_gwiazdka"), {2, 522, 8, 20},
                                  czcionka(16, true), niebieski);
    const QFont przypis = czcionka(11, false);
    opis_gwiazdka_1 = nowa_etykieta(this, "opis_gwiazdka_1", podpis("opis_gwiazdka_1"),
                                    {10, 522, 248, 13}, przypis, niebieski);
    opis_gwiazdka_2 = nowa_etykieta(this, "opis_gwiazdka_2", podpis("opis_gwiazdka_2"),
                                    {10, 534, 235, 13}, przypis, niebieski);
}

void TForm1::zbuduj_wyniki() {
    using enum TKolor;
    wyniki = new QGroupBox(this);
    wyniki->setObjectName(QStringLiteral("wyniki"));
    wyniki->setGeometry(338, 123, 281, 423);
    QPalette paleta = wyniki->palette();
    paleta.setColor(QPalette::Window, QColor(zorvan::KOLOR_GRUPY));
    wyniki->setPalette(paleta);
    wyniki->setAutoFillBackground(true);

    QWidget* g = wyniki;
    const QFont opis = czcionka(11, true);
    const QFont wynik = czcionka(13, true);
    // The group's captions stand centred over their boxes.
    const auto etykieta = [&](const char* nazwa, QRect projekt, TKolor kolor) {
        return nowa_etykieta(g, nazwa, podpis(nazwa), projekt, opis, kolor, TKotwica::srodek);
    };
    const auto pole = [&](const char* nazwa, QRect polozenie, TKolor kolor) {
        return nowe_pole_wynikowe(g, nazwa, polozenie, wynik, kolor, podpis(nazwa));
    };

    zastrzezenie1 = nowa_etykieta(g, "zastrzezenie1", podpis("zastrzezenie1"), {60, 8, 171, 13},
                                  czcionka(11, false), zielony, TKotwica::srodek);
    zastrzezenie2 = nowa_etykieta(g, "zastrzezenie2", podpis("zastrzezenie2"), {62, 24, 161, 16},
                                  czcionka(14, true), zielony, TKotwica::srodek);
    opis_emerytura = etykieta("opis_emerytura", {32, 52, 212, 13}, czerwony);

    // Five rows spanning the group, 50 pixels apart, each box 15 pixels below its caption.
    opis_podstawa = etykieta("opis_podstawa", {35, 72, 211, 13}, tekst_okna);
    podstawa = pole("podstawa", {2, 87, 277, 26}, tekst_okna);
    opis_wysluga = etykieta("opis_wysluga", {74, 122, 132, 13}, tekst_okna);
    wysluga = pole("wysluga", {2, 137, 277, 26}, tekst_okna);
    opis_emerytura_brutto = etykieta("opis_emerytura_brutto", {93, 172, 94, 13}, tekst_okna);
    emerytura_brutto = pole("emerytura_brutto", {2, 187, 277, 26}, tekst_okna);
    opis_kasa_chorych = etykieta("opis_kasa_chorych", {101, 222, 78, 13}, tekst_okna);
    kasa_chorych = pole("kasa_chorych", {2, 237, 277, 26}, tekst_okna);
    opis_podatek_dochodowy = etykieta("opis_podatek_dochodowy", {82, 272, 116, 13}, tekst_okna);
    podatek_dochodowy = pole("podatek_dochodowy", {2, 287, 277, 26}, tekst_okna);

    // Today's take-home pension under both systems, side by side.
    Label25 = etykieta("Label25", {72, 324, 136, 13}, czerwony);
    Label26 = etykieta("Label26", {16, 340, 96, 13}, czerwony);
    Label27 = etykieta("Label27", {168, 340, 93, 13}, czerwony);
    emerytura_netto = pole("emerytura_netto", {2, 355, 127, 26}, czerwony);
    emerytura_netto_nowa = pole("emerytura_netto_nowa", {152, 355, 127, 26}, czerwony);

    const QFont stopka = czcionka(11, false);
    zastrzezenie3 = nowa_etykieta(g, "zastrzezenie3", podpis("zastrzezenie3"), {33, 384, 134, 13},
                                  stopka, zielony);
    Label28 =
        nowa_etykieta(g, "Label28", napis("wydanie dla Qt 6"), {49, 400, 99, 13}, stopka, zielony);
    logo = new zorvan::TPoleObrazu(g);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(192, 384, 81, 33);
    logo->ustaw_obraz(zorvan::dekoduj_jpeg(zorvan::jpeg_logo()));
}

void TForm1::zbuduj_siatke() {
    const QFont opis = czcionka(11, true);
    const auto naglowek = [&](const char* nazwa, QRect projekt) {
        return nowa_etykieta(this, nazwa, podpis(nazwa), projekt, opis, TKolor::tekst_okna,
                             TKotwica::srodek);
    };
    Label1 = naglowek("Label1", {730, 91, 163, 13});
    Label24 = naglowek("Label24", {738, 107, 143, 13});
    Label2 = naglowek("Label2", {690, 131, 96, 13});
    Label3 = naglowek("Label3", {834, 131, 93, 13});

    QPlainTextEdit** const stare[] = {&stary1,  &stary2,  &stary3,  &stary4,  &stary5,
                                      &stary6,  &stary7,  &stary8,  &stary9,  &stary10,
                                      &stary11, &stary12, &stary13, &stary14, &stary15,
                                      &stary16, &stary17, &stary18, &stary19, &stary20};
    QLabel** const podpisy[] = {&Label4,  &Label5,  &Label6,  &Label7,  &Label8,
                                &Label9,  &Label10, &Label11, &Label12, &Label13,
                                &Label14, &Label15, &Label16, &Label17, &Label18,
                                &Label19, &Label20, &Label21, &Label22, &Label23};
    QPlainTextEdit** const nowe[] = {&nowy1,  &nowy2,  &nowy3,  &nowy4,  &nowy5,  &nowy6,  &nowy7,
                                     &nowy8,  &nowy9,  &nowy10, &nowy11, &nowy12, &nowy13, &nowy14,
                                     &nowy15, &nowy16, &nowy17, &nowy18, &nowy19, &nowy20};

    // Rows 16 pixels apart with 17-pixel boxes: neighbouring borders lie on one another, so each
    // column reads as one ruled column.
    const QFont pole = czcionka(10, true);
    for (int k = 1; k <= 20; ++k) {
        const int przesuniecie = 16 * (k - 1);
        const QString wiersz = QString::fromStdString(zorvan::lata_slownie(k));
        const QByteArray nazwa_starego = "stary" + QByteArray::number(k);
        const QByteArray nazwa_podpisu = "Label" + QByteArray::number(k + 3);
        const QByteArray nazwa_nowego = "nowy" + QByteArray::number(k);
        *stare[k - 1] =
            nowe_pole_wynikowe(this, nazwa_starego.constData(), {696, 152 + przesuniecie, 81, 17},
                               pole, TKolor::tekst_okna, Label2->text() + ", " + wiersz);
        *podpisy[k - 1] = nowa_etykieta(this, nazwa_podpisu.constData(), wiersz,
                                        {794, 155 + przesuniecie, 0, 13}, opis, TKolor::tekst_okna);
        *nowe[k - 1] =
            nowe_pole_wynikowe(this, nazwa_nowego.constData(), {840, 152 + przesuniecie, 81, 17},
                               pole, TKolor::tekst_okna, Label3->text() + ", " + wiersz);
    }
    zbuduj_kolumny_dalszych_systemow(opis, pole);
}

void TForm1::zbuduj_kolumny_dalszych_systemow(const QFont& opis, const QFont& pole) {
    // The window was drawn for two systems. Each further one gets a column of its own to the
    // right, as wide as the new system's: its name, today's net pension, then its twenty rows;
    // the window widens by as much.
    for (std::size_t i = LICZBA_KOLUMN_SIATKI; i < zorvan::SYSTEMY.size(); ++i) {
        const zorvan::TSystem system = zorvan::SYSTEMY[i];
        const int x = 840 + SZEROKOSC_KOLUMNY * static_cast<int>(i - 1);
        const std::string_view podpis_systemu = zorvan::podpis_systemu(system);
        const QString naglowek =
            QString::fromUtf8(podpis_systemu.data(), static_cast<qsizetype>(podpis_systemu.size()))
                .toUpper();
        const QByteArray nazwa_naglowka =
            "naglowek_" + QByteArray::fromStdString(std::string(zorvan::nazwa_systemu(system)));
        nowa_etykieta(this, nazwa_naglowka.constData(), naglowek, {x - 6, 115, 93, 13}, opis,
                      TKolor::tekst_okna, TKotwica::srodek);
        for (int k = 0; k <= zorvan::LATA_PROGNOZY; ++k) {
            const QString wiersz =
                k == 0 ? napis("dziś") : QString::fromStdString(zorvan::lata_slownie(k));
            const QByteArray nazwa =
                QByteArray::fromStdString(std::string(zorvan::nazwa_pola_netto(system, k)));
            nowe_pole_wynikowe(this, nazwa.constData(), {x, 131 + 16 * k + (k > 0 ? 5 : 0), 81, 17},
                               pole, TKolor::tekst_okna, naglowek + ", " + wiersz);
        }
        setFixedSize(width() + SZEROKOSC_KOLUMNY, height());
    }
}

void TForm1::ustaw_kolejnosc_klawisza_tab() {
    // The inputs from the top, today's results, START, the age box and then the grid row by row,
    // each row's systems in the order of SYSTEMY (the old before the new). The age box, the last
    // input of the field set, comes after START although it stands beside the first inputs.
    const std::size_t wiek = zorvan::pozycja_pola_wejsciowego("lata_wiek").value();
    const auto pozycja = [](zorvan::TSystem system, int k) {
        return zorvan::pozycja_pola_wynikowego(zorvan::nazwa_pola_netto(system, k)).value();
    };
    const std::size_t pierwszy_wiersz = pozycja(zorvan::SYSTEMY.front(), 1);
    QList<QWidget*> kolejnosc;
    for (std::size_t i = 0; i < pola_edycji_.size(); ++i)
        if (i != wiek)
            kolejnosc << pola_edycji_[i];
    for (std::size_t i = 0; i < pierwszy_wiersz; ++i)
        kolejnosc << pola_wynikowe_[i];
    kolejnosc << obliczenia << pola_edycji_[wiek];
    for (int k = 1; k <= zorvan::LATA_PROGNOZY; ++k)
        for (const zorvan::TSystem system : zorvan::SYSTEMY)
            kolejnosc << pola_wynikowe_[pozycja(system, k)];
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}
