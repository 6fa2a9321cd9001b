// The window's look, the same on every desktop: the classic system colours and the classic
// widget style, whatever palette and style the desktop's theme sets for other programs.
//
// The window was laid out on the classic light grey desktop: its backgrounds are fixed silver
// and light grey. Texts, boxes and bevels that followed a dark theme would turn near-white on
// light grey; Qt's Fusion style draws the boxes flat and the group's frame all but invisible.
// So the window takes every colour role and its widgets' style from here.
#pragma once

#include <QColor>
#include <QPalette>

#include <memory>

class QStyle;

namespace zorvan {

// The window's background (silver), the result boxes' background (the classic scroll-bar grey)
// and the results group's background (the classic inactive-border grey).
inline constexpr QRgb KOLOR_OKNA = qRgb(192, 192, 192);
inline constexpr QRgb KOLOR_POLA_WYNIKOWEGO = qRgb(212, 208, 200);
inline constexpr QRgb KOLOR_GRUPY = qRgb(212, 208, 200);

// Every colour role in every colour group (active, inactive, disabled) set to the classic
// light system colours: black text, white input boxes, light grey buttons, the four bevel
// shades, dark blue selection; the window background silver.
QPalette paleta_klasyczna();

// The classic style: sunken two-pixel edges round the boxes, an etched group frame, raised
// buttons. Each of the window's widgets is given it; the window owns it.
std::unique_ptr<QStyle> styl_klasyczny();

} // namespace zorvan
