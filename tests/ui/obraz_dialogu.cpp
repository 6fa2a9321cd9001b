/*
 * Turns widget tables and text into plain strings for comparison, and finds ink outside a page's
 * margins. A test paints on the page from strona_a4, then hands it to poza_marginesami, which
 * counts against that white fill. No state is kept between calls.
 */
#include "obraz_dialogu.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>

namespace zorvan::testy {

std::map<QString, std::vector<QStringList>> tabele_dialogu(const QWidget& okno) {
    std::map<QString, std::vector<QStringList>> tabele;
    for (QTableWidget* tabela : okno.findChildren<QTableWidget*>()) {
        std::vector<QStringList> wiersze;
        QStringList naglowki;
        // Every column needs a header item set, as horizontalHeaderItem gives null without one.
        for (int k = 0; k < tabela->columnCount(); ++k)
            naglowki << tabela->horizontalHeaderItem(k)->text();
        wiersze.push_back(naglowki);
        for (int w = 0; w < tabela->rowCount(); ++w) {
            QStringList wiersz;
            // A cell without an item becomes an empty string, so columns keep their indexes.
            for (int k = 0; k < tabela->columnCount(); ++k)
                wiersz << (tabela->item(w, k) ? tabela->item(w, k)->text() : QString());
            wiersze.push_back(wiersz);
        }
        // Tables sharing an object name overwrite each other; the last found stays.
        tabele[tabela->objectName()] = wiersze;
    }
    return tabele;
}

QString jedna_spacja(QString tekst) {
    // Line breaks are not matched, so lines stay apart.
    return tekst.replace(QRegularExpression(QStringLiteral("[ \\x{a0}\\x{202f}]+")),
                         QStringLiteral(" "));
}

TStronaA4 strona_a4() {
    TStronaA4 s{QImage(794, 1123, QImage::Format_RGB32), {}};
    s.obraz.fill(Qt::white);
    // Multiplying first keeps the integer division close: 960000 / 254 gives 3779 dots per metre.
    s.obraz.setDotsPerMeterX(96 * 10000 / 254);
    s.obraz.setDotsPerMeterY(96 * 10000 / 254);
    // Margins of 15 mm are 57 pixels.
    s.wnetrze = QRect(QPoint(0, 0), s.obraz.size()).adjusted(57, 57, -57, -57);
    return s;
}

int poza_marginesami(const TStronaA4& strona) {
    // The inner x range 57 to 736 becomes 56 to 737.
    const QRect z_obwodka = strona.wnetrze.adjusted(-1, -1, 1, 1);
    int poza = 0;
    for (int y = 0; y < strona.obraz.height(); ++y)
        for (int x = 0; x < strona.obraz.width(); ++x)
            if (!z_obwodka.contains(x, y) && strona.obraz.pixel(x, y) != qRgb(255, 255, 255))
                ++poza;
    return poza;
}

} // namespace zorvan::testy
