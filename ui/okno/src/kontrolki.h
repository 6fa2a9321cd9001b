// Building blocks of the main window: the kinds of control it is made of, each created with its
// position, text, font and colour in one call, so the window's construction reads like its
// layout table.
#pragma once

#include "klasyczny_wyglad.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace zorvan {

// The colours of the window's texts. `tekst_okna` is the system's window-text colour: the
// control keeps the one of the window's classic palette.
enum class TKolor { tekst_okna, czarny, niebieski, czerwony, zielony };

// The family every text of the window asks for. It is mapped to a font this system has.
inline constexpr char RODZINA_CZCIONKI[] = "MS Sans Serif";

// Makes "MS Sans Serif" resolve to Liberation Sans, whose metrics come closest to it.
void zastap_czcionke_okna();

// "MS Sans Serif" at `piksele` pixels, bold or regular.
QFont czcionka(int piksele, bool pogrubiona);

// Sets the text colour of a label, box or button; `tekst_okna` leaves the window's colour.
void ustaw_kolor_tekstu(QWidget* kontrolka, TKolor kolor);

// Which point of a label stays where the layout put it when its caption comes out wider or
// narrower than drawn: the left edge, or the middle (captions centred over their boxes).
enum class TKotwica { lewa, srodek };

// A label as wide as its caption, as high as `projekt`, placed in `projekt` by `kotwica`. The
// layout's widths are those of "MS Sans Serif"; the substitute font is a little narrower.
QLabel* nowa_etykieta(QWidget* rodzic, const char* nazwa, const QString& napis, QRect projekt,
                      QFont czcionka_etykiety, TKolor kolor, TKotwica kotwica = TKotwica::lewa);

// An input box holding "0", 11 px bold.
QLineEdit* nowe_pole_edycji(QWidget* rodzic, const char* nazwa, QRect polozenie, TKolor kolor,
                            const QString& nazwa_dostepna);

// A result box: multi-line, centred, word-wrapped, without scroll bars, light grey, blank.
QPlainTextEdit* nowe_pole_wynikowe(QWidget* rodzic, const char* nazwa, QRect polozenie,
                                   QFont czcionka_pola, TKolor kolor,
                                   const QString& nazwa_dostepna);

} // namespace zorvan
