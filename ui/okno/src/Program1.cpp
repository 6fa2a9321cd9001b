#include "zorvan/okno/Program1.h"

#include "dzialania_raportu.h"
#include "klasyczny_wyglad.h"
#include "kontrolki.h"
#include "zorvan/okno/dekoduj_jpeg.h"
#include "zorvan/okno/osadzone_jpegi.h"
#include "zorvan/okno/pole_obrazu.h"
#include "zorvan/okno/polozenie_okna.h"
#include "zorvan/pokaz_bledu/pokaz_blad.h"

#include "zorvan/obliczenia.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using zorvan::czcionka;
using zorvan::nowa_etykieta;
using zorvan::nowe_pole_edycji;
using zorvan::nowe_pole_wynikowe;
using zorvan::TKolor;
using zorvan::TKotwica;

namespace {

// The caption of the title bar after "Zorvan - ".
constexpr char PODPIS_OKNA[] = "kalkulator emerytury policyjnej, zespół Zorvan";

QString napis(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The captions of the projection rows, k = 1 to 20.
QString napis_wiersza(int k) {
    if (k == 1)
        return QStringLiteral("1 rok");
    if (k <= 4)
        return QStringLiteral("%1 lata").arg(k);
    return QStringLiteral("%1 lat").arg(k);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), styl_(zorvan::styl_klasyczny()), separatory_(zorvan::odczytaj_separatory()) {
    setObjectName(QStringLiteral("Form1"));
    zorvan::zastap_czcionke_okna();
    setWindowTitle(napis("Zorvan - ") + napis(PODPIS_OKNA));
    setFont(czcionka(11, false));
    // Every colour the window draws with is pinned; the controls inherit them.
    setPalette(zorvan::paleta_klasyczna());
    setAutoFillBackground(true);
    // The layout is drawn in pixels for this client size; the window cannot be resized.
    setFixedSize(953, 554);
    move(zorvan::POLOZENIE_OKNA);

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
    // What comes after the calculation, since the three shortcuts show nowhere else but in the
    // context menu.
    obliczenia->setToolTip(zorvan::podpowiedz_startu());
    // Outside a dialog a focused push button ignores Return and Enter unless it is auto-default;
    // it must take them like Space. There is no default button: Enter elsewhere starts nothing.
    obliczenia->setAutoDefault(true);
    obliczenia->setDefault(false);
    // An error of the run is shown here, at the slot: Qt's own frames between the slot and the
    // event guard are not written for exceptions to pass through them.
    connect(obliczenia, &QPushButton::clicked, this, [this] {
        try {
            obliczeniaClick();
        } catch (...) {
            zorvan::ShowException(std::current_exception());
        }
    });

    zbuduj_wyniki();
    zbuduj_siatke();
    ustaw_kolejnosc_klawisza_tab();
    powiaz_pola();
    raport_ = new zorvan::TDzialaniaRaportu(*this);

    // A widget's style is its own, not passed on to its children: each control, and each part
    // of one (a box's viewport, its scroll bars), is given the classic style.
    for (QWidget* kontrolka : findChildren<QWidget*>())
        kontrolka->setStyle(styl_.get());

    // The first control in keyboard order takes the focus, with its "0" selected, as soon as the
    // window is first activated.
    dochod_brutto->setFocus(Qt::OtherFocusReason);
    dochod_brutto->selectAll();
}

TForm1::~TForm1() {
    // The controls draw with styl_ to the last: they go before it does.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm1::zbuduj_kolumne_danych() {
    const QFont opis = czcionka(11, true);
    const auto etykieta = [&](const char* nazwa, const char* tekst, QRect projekt,
                              TKolor kolor = TKolor::tekst_okna) {
        return nowa_etykieta(this, nazwa, napis(tekst), projekt, opis, kolor);
    };
    const auto pole = [&](const char* nazwa, QRect polozenie, TKolor kolor, const char* dostepna) {
        return nowe_pole_edycji(this, nazwa, polozenie, kolor, napis(dostepna));
    };
    const TKolor okno = TKolor::tekst_okna;
    const TKolor niebieski = TKolor::niebieski;

    opis_dochod_brutto =
        etykieta("opis_dochod_brutto", "Dochód brutto na dzień dzisiejszy", {10, 73, 191, 13});
    dochod_brutto = pole("dochod_brutto", {10, 90, 114, 21}, TKolor::czarny,
                         "Dochód brutto na dzień dzisiejszy");
    opis_podwyzka_brutto =
        etykieta("opis_podwyzka_brutto", "Na jaką liczysz podwyżkę brutto", {10, 115, 183, 13});
    podwyzka_brutto =
        pole("podwyzka_brutto", {10, 132, 114, 21}, okno, "Na jaką liczysz podwyżkę brutto");
    opis_procenty_zdrowie =
        etykieta("opis_procenty_zdrowie", "Procenty za zdrowie", {10, 158, 115, 13});
    procenty_zdrowie = pole("procenty_zdrowie", {10, 175, 114, 21}, okno, "Procenty za zdrowie");
    opis_wiek0 = nowa_etykieta(this, "opis_wiek0", napis("Ile lat ukończyłeś"), {189, 142, 120, 16},
                               czcionka(13, true), TKolor::czarny);
    lata_wiek = pole("lata_wiek", {215, 159, 58, 21}, okno, "Ile lat ukończyłeś");

    opis_lata_policja = etykieta("opis_lata_policja", "OGÓŁEM W SŁUŻBIE", {10, 208, 127, 13});
    lata_policja = pole("lata_policja", {10, 225, 49, 21}, okno, "OGÓŁEM W SŁUŻBIE, lat");
    opis1_lata_policja = etykieta("opis1_lata_policja", "lat", {66, 233, 15, 13});
    miesiace_policja =
        pole("miesiace_policja", {98, 225, 49, 21}, okno, "OGÓŁEM W SŁUŻBIE, miesięcy");
    opis2_lata_policja = etykieta("opis2_lata_policja", "miesięcy", {151, 233, 49, 13});

    // "w tym": the parts of the service above that count extra, indented and in blue.
    opis_w_tym = etykieta("opis_w_tym", "w tym", {10, 269, 33, 13}, niebieski);
    opis_lata_at =
        etykieta("opis_lata_at", "służba jako nurek lub AT *", {59, 269, 153, 13}, niebieski);
    lata_at = pole("lata_at", {57, 285, 49, 21}, niebieski, "w tym służba jako nurek lub AT, lat");
    opis1_lata_at = etykieta("opis1_lata_at", "lat", {112, 293, 15, 13}, niebieski);
    miesiace_at = pole("miesiace_at", {136, 285, 49, 21}, niebieski,
                       "w tym służba jako nurek lub AT, miesięcy");
    opis2_lata_at = etykieta("opis2_lata_at", "miesięcy", {189, 293, 49, 13}, niebieski);
    opis_lotnik =
        etykieta("opis_lotnik", "personel latający / pływający *", {56, 318, 177, 13}, niebieski);
    lata_lotnik = pole("lata_lotnik", {57, 336, 49, 21}, niebieski,
                       "w tym personel latający / pływający, lat");
    opis1_lotnik = etykieta("opis1_lotnik", "lat", {112, 344, 15, 13}, niebieski);
    miesiace_lotnik = pole("miesiace_lotnik", {136, 336, 49, 21}, niebieski,
                           "w tym personel latający / pływający, miesięcy");
    opis2_lotnik = etykieta("opis2_lotnik", "miesięcy", {189, 344, 49, 13}, niebieski);
    opis_szkodliwe =
        etykieta("opis_szkodliwe", "w warunkach szkodliwych *", {60, 369, 157, 13}, niebieski);
    lata_szkodliwe =
        pole("lata_szkodliwe", {57, 386, 49, 21}, niebieski, "w tym w warunkach szkodliwych, lat");
    opis1_szkodliwe = etykieta("opis1_szkodliwe", "lat", {112, 394, 15, 13}, niebieski);
    miesiace_szkodliwe = pole("miesiace_szkodliwe", {136, 386, 49, 21}, niebieski,
                              "w tym w warunkach szkodliwych, miesięcy");
    opis2_szkodliwe = etykieta("opis2_szkodliwe", "miesięcy", {189, 392, 49, 13}, niebieski);

    opis_cywil = etykieta("opis_cywil", "Praca  \" W CYWILU \"", {10, 420, 126, 13});
    lata_cywil = pole("lata_cywil", {10, 437, 49, 21}, okno, "Praca w cywilu, lat");
    opis1_cywil = etykieta("opis1_cywil", "lat", {66, 445, 15, 13});
    miesiace_cywil = pole("miesiace_cywil", {98, 437, 49, 21}, okno, "Praca w cywilu, miesięcy");
    opis2_cywil = etykieta("opis2_cywil", "miesięcy", {151, 445, 49, 13});
    opis_szkola =
        etykieta("opis_szkola", "Szkoła / studia oraz nieskładkowe lata pracy", {10, 470, 260, 13});
    lata_szkola = pole("lata_szkola", {10, 488, 49, 21}, okno,
                       "Szkoła / studia oraz nieskładkowe lata pracy, lat");
    opis1_szkola = etykieta("opis1_szkola", "lat", {66, 496, 15, 13});
    miesiace_szkola = pole("miesiace_szkola", {98, 488, 49, 21}, okno,
                           "Szkoła / studia oraz nieskładkowe lata pracy, miesięcy");
    opis2_szkola = etykieta("opis2_szkola", "miesięcy", {151, 496, 49, 13});

    // The note the asterisks of the three special-service captions refer to.
    opis_gwiazdka = nowa_etykieta(this, "opis_gwiazdka", napis("*"), {2, 522, 8, 20},
                                  czcionka(16, true), niebieski);
    const QFont przypis = czcionka(11, false);
    opis_gwiazdka_1 = nowa_etykieta(this, "opis_gwiazdka_1",
                                    napis("jeżeli lata zwiększenia dotyczą tych samych okresów"),
                                    {10, 522, 248, 13}, przypis, niebieski);
    opis_gwiazdka_2 = nowa_etykieta(this, "opis_gwiazdka_2",
                                    napis("służby możesz je wpisać tylko raz w jednej pozycji"),
                                    {10, 534, 235, 13}, przypis, niebieski);
}

void TForm1::zbuduj_wyniki() {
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
    const auto etykieta = [&](const char* nazwa, const char* tekst, QRect projekt, TKolor kolor) {
        return nowa_etykieta(g, nazwa, napis(tekst), projekt, opis, kolor, TKotwica::srodek);
    };
    const auto pole = [&](const char* nazwa, QRect polozenie, TKolor kolor, const char* dostepna) {
        return nowe_pole_wynikowe(g, nazwa, polozenie, wynik, kolor, napis(dostepna));
    };
    const TKolor okno = TKolor::tekst_okna;
    const TKolor czerwony = TKolor::czerwony;
    const TKolor zielony = TKolor::zielony;

    zastrzezenie1 =
        nowa_etykieta(g, "zastrzezenie1", napis("Wersja 2.0   z dnia 13 lutego 2009 r."),
                      {60, 8, 171, 13}, czcionka(11, false), zielony, TKotwica::srodek);
    zastrzezenie2 = nowa_etykieta(g, "zastrzezenie2", napis("Kalkulator Zorvan"), {62, 24, 161, 16},
                                  czcionka(14, true), zielony, TKotwica::srodek);
    opis_emerytura =
        etykieta("opis_emerytura", "OBLICZENIA NA DZIEŃ DZISIEJSZY", {32, 52, 212, 13}, czerwony);

    // Five rows spanning the group, 50 pixels apart, each box 15 pixels below its caption.
    opis_podstawa =
        etykieta("opis_podstawa", "Podstawa (z 13-stką i ew. podwyżką)", {35, 72, 211, 13}, okno);
    podstawa = pole("podstawa", {2, 87, 277, 26}, okno, "Podstawa (z 13-stką i ew. podwyżką)");
    opis_wysluga = etykieta("opis_wysluga", "Wysługa w procentach", {74, 122, 132, 13}, okno);
    wysluga = pole("wysluga", {2, 137, 277, 26}, okno, "Wysługa w procentach");
    opis_emerytura_brutto =
        etykieta("opis_emerytura_brutto", "Emerytura brutto", {93, 172, 94, 13}, okno);
    emerytura_brutto = pole("emerytura_brutto", {2, 187, 277, 26}, okno, "Emerytura brutto");
    opis_kasa_chorych = etykieta("opis_kasa_chorych", "Kasa chorych", {101, 222, 78, 13}, okno);
    kasa_chorych = pole("kasa_chorych", {2, 237, 277, 26}, okno, "Kasa chorych");
    opis_podatek_dochodowy =
        etykieta("opis_podatek_dochodowy", "Podatek dochodowy", {82, 272, 116, 13}, okno);
    podatek_dochodowy = pole("podatek_dochodowy", {2, 287, 277, 26}, okno, "Podatek dochodowy");

    // Today's take-home pension under both systems, side by side.
    Label25 = etykieta("Label25", "EMERYTURA NA RĘKĘ", {72, 324, 136, 13}, czerwony);
    Label26 = etykieta("Label26", "STARY SYSTEM", {16, 340, 96, 13}, czerwony);
    Label27 = etykieta("Label27", "NOWY SYSTEM", {168, 340, 93, 13}, czerwony);
    emerytura_netto =
        pole("emerytura_netto", {2, 355, 127, 26}, czerwony, "EMERYTURA NA RĘKĘ, STARY SYSTEM");
    emerytura_netto_nowa = pole("emerytura_netto_nowa", {152, 355, 127, 26}, czerwony,
                                "EMERYTURA NA RĘKĘ, NOWY SYSTEM");

    const QFont podpis = czcionka(11, false);
    zastrzezenie3 = nowa_etykieta(g, "zastrzezenie3", napis("Opracowanie: zespół Zorvan"),
                                  {33, 384, 134, 13}, podpis, zielony);
    Label28 =
        nowa_etykieta(g, "Label28", napis("wydanie dla Qt 6"), {49, 400, 99, 13}, podpis, zielony);
    logo = new zorvan::TPoleObrazu(g);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(192, 384, 81, 33);
    logo->ustaw_obraz(zorvan::dekoduj_jpeg(zorvan::jpeg_logo()));
}

void TForm1::zbuduj_siatke() {
    const QFont opis = czcionka(11, true);
    const auto naglowek = [&](const char* nazwa, const char* tekst, QRect projekt) {
        return nowa_etykieta(this, nazwa, napis(tekst), projekt, opis, TKolor::tekst_okna,
                             TKotwica::srodek);
    };
    Label1 = naglowek("Label1", "Zmiana emerytury  \"na rękę\"", {730, 91, 163, 13});
    Label24 = naglowek("Label24", "w  okresie dalszej służby", {738, 107, 143, 13});
    Label2 = naglowek("Label2", "STARY SYSTEM", {690, 131, 96, 13});
    Label3 = naglowek("Label3", "NOWY SYSTEM", {834, 131, 93, 13});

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
        const QString wiersz = napis_wiersza(k);
        const QByteArray nazwa_starego = "stary" + QByteArray::number(k);
        const QByteArray nazwa_podpisu = "Label" + QByteArray::number(k + 3);
        const QByteArray nazwa_nowego = "nowy" + QByteArray::number(k);
        *stare[k - 1] =
            nowe_pole_wynikowe(this, nazwa_starego.constData(), {696, 152 + przesuniecie, 81, 17},
                               pole, TKolor::tekst_okna, "STARY SYSTEM, " + wiersz);
        *podpisy[k - 1] = nowa_etykieta(this, nazwa_podpisu.constData(), wiersz,
                                        {794, 155 + przesuniecie, 0, 13}, opis, TKolor::tekst_okna);
        *nowe[k - 1] =
            nowe_pole_wynikowe(this, nazwa_nowego.constData(), {840, 152 + przesuniecie, 81, 17},
                               pole, TKolor::tekst_okna, "NOWY SYSTEM, " + wiersz);
    }
}

void TForm1::ustaw_kolejnosc_klawisza_tab() {
    // The inputs from the top, today's results, START, the age box and then the grid row by row.
    // The age box comes after START although it stands beside the first inputs.
    QList<QWidget*> kolejnosc = {dochod_brutto,
                                 podwyzka_brutto,
                                 procenty_zdrowie,
                                 lata_policja,
                                 miesiace_policja,
                                 lata_at,
                                 miesiace_at,
                                 lata_lotnik,
                                 miesiace_lotnik,
                                 lata_szkodliwe,
                                 miesiace_szkodliwe,
                                 lata_cywil,
                                 miesiace_cywil,
                                 lata_szkola,
                                 miesiace_szkola,
                                 podstawa,
                                 wysluga,
                                 emerytura_brutto,
                                 kasa_chorych,
                                 podatek_dochodowy,
                                 emerytura_netto,
                                 emerytura_netto_nowa,
                                 obliczenia,
                                 lata_wiek};
    QPlainTextEdit* const stare[] = {stary1,  stary2,  stary3,  stary4,  stary5,  stary6,  stary7,
                                     stary8,  stary9,  stary10, stary11, stary12, stary13, stary14,
                                     stary15, stary16, stary17, stary18, stary19, stary20};
    QPlainTextEdit* const nowe[] = {nowy1,  nowy2,  nowy3,  nowy4,  nowy5,  nowy6,  nowy7,
                                    nowy8,  nowy9,  nowy10, nowy11, nowy12, nowy13, nowy14,
                                    nowy15, nowy16, nowy17, nowy18, nowy19, nowy20};
    for (int i = 0; i < 20; ++i)
        kolejnosc << stare[i] << nowe[i];
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}

void TForm1::powiaz_pola() {
    // Each box is bound to the field of the same name.
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i) {
        const std::string_view nazwa = zorvan::NAZWY_POL_WEJSCIOWYCH[i];
        pola_edycji_[i] = findChild<QLineEdit*>(
            QString::fromLatin1(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
        Q_ASSERT(pola_edycji_[i] != nullptr);
    }
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i) {
        const std::string_view nazwa = zorvan::NAZWY_POL_WYNIKOWYCH[i];
        pola_wynikowe_[i] = findChild<QPlainTextEdit*>(
            QString::fromLatin1(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
        Q_ASSERT(pola_wynikowe_[i] != nullptr);
    }
}

void TForm1::obliczeniaClick() {
    // The field set starts with blank results: whatever the user typed into a result box is
    // never read, and the run's own clearing decides what every box shows afterwards.
    zorvan::TPolaFormularza pola;
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WEJSCIOWYCH; ++i)
        zorvan::pole_wejsciowe(pola, i) = pola_edycji_[i]->text().toStdString();
    zorvan::TStanObliczen stan;
    try {
        stan = zorvan::wykonaj_obliczenia(pola, separatory_);
    } catch (...) {
        przepisz_wyniki(pola);
        raport_->po_bledzie();
        throw;
    }
    przepisz_wyniki(pola);
    if (stan == zorvan::TStanObliczen::wyniki)
        raport_->po_wynikach(pola, separatory_);
    else
        raport_->po_ostrzezeniu();
}

void TForm1::przepisz_wyniki(const zorvan::TPolaFormularza& pola) {
    for (std::size_t i = 0; i < zorvan::LICZBA_POL_WYNIKOWYCH; ++i) {
        const QString tekst = QString::fromStdString(zorvan::pole_wynikowe(pola, i));
        // Most boxes keep their text from one press to the next; rewriting them would only
        // relayout and repaint them.
        if (pola_wynikowe_[i]->toPlainText() != tekst)
            pola_wynikowe_[i]->setPlainText(tekst);
    }
}

void TForm1::ustaw_separatory(zorvan::TSeparatory separatory) {
    separatory_ = std::move(separatory);
}

void TForm1::ustaw_na_ekranie() {
    // The screen that holds the designed corner, the main screen if none does.
    QScreen* ekran = QGuiApplication::screenAt(zorvan::POLOZENIE_OKNA);
    if (ekran == nullptr)
        ekran = QGuiApplication::primaryScreen();
    if (ekran == nullptr)
        return;
    ramka_przy_ustawieniu_ = frameGeometry().size();
    move(zorvan::polozenie_okna(zorvan::POLOZENIE_OKNA, ekran->availableGeometry(),
                                ramka_przy_ustawieniu_));
    ustawione_w_ = pos();
    ustawione_ = true;
}

void TForm1::showEvent(QShowEvent* zdarzenie) {
    if (!ustawione_ && isWindow())
        ustaw_na_ekranie();
    QWidget::showEvent(zdarzenie);
}

void TForm1::moveEvent(QMoveEvent* zdarzenie) {
    QWidget::moveEvent(zdarzenie);
    // Under X11 the window manager adds its title bar and borders only after the window is
    // first shown, and the window moves inside them: the frame's size is known from then on.
    // Fit it again with that size, unless the user has moved the window meanwhile.
    if (ustawione_ && frameGeometry().size() != ramka_przy_ustawieniu_ && pos() == ustawione_w_)
        ustaw_na_ekranie();
}

void TForm1::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    // Reached from the window's background, its labels, pictures and START; the edit boxes show
    // their own menus. From the keyboard the menu opens at the control with the focus rather
    // than wherever the mouse happens to be.
    QPoint gdzie = zdarzenie->globalPos();
    if (zdarzenie->reason() == QContextMenuEvent::Keyboard) {
        const QWidget* fokus = focusWidget() != nullptr ? focusWidget() : this;
        gdzie = fokus->mapToGlobal(fokus->rect().center());
    }
    raport_->pokaz_menu(gdzie);
}

void TForm1::keyPressEvent(QKeyEvent* zdarzenie) {
    // Shift+F10 asks the control with the focus for its context menu, as the Menu key does: an
    // edit box shows its own, any other control passes the request on to the window's.
    if (zdarzenie->key() == Qt::Key_F10 && zdarzenie->modifiers() == Qt::ShiftModifier) {
        QWidget* fokus = focusWidget() != nullptr ? focusWidget() : this;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, fokus->rect().center(),
                               fokus->mapToGlobal(fokus->rect().center()));
        QCoreApplication::sendEvent(fokus, &menu);
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

void TForm1::changeEvent(QEvent* zdarzenie) {
    // Qt passes on the platform's announcement that the regional settings changed.
    if (zdarzenie->type() == QEvent::LocaleChange)
        separatory_ = zorvan::odczytaj_separatory();
    QWidget::changeEvent(zdarzenie);
}
