// Test helpers shared by the tests of the window's dialogs and their printed pages: the tables a
// dialog shows, a PDF page's text with its blanks made one, and an A4 page at 96 dpi to
// draw a printed page on and look for ink in its margins.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QWidget;

namespace zorvan::testy {

// Every table among `okno`'s children by its object name: its headings, then its rows.
std::map<QString, std::vector<QStringList>> tabele_dialogu(const QWidget& okno);

// Blanks of any kind, as pdftotext lays a line out, made one.
QString jedna_spacja(QString tekst);

// An A4 page at 96 dpi, 794 by 1123 white pixels, and the area inside its margins of 15 mm.
struct TStronaA4 {
    QImage obraz;
    QRect wnetrze;
};
TStronaA4 strona_a4();

// How many pixels of the page that are not white lie outside its inner area with one pixel of
// antialiasing round it: a caption or a line running over the margins shows there.
int poza_marginesami(const TStronaA4& strona);

} // namespace zorvan::testy
