/*
 * Turns the decision's ready texts into Qt widgets. widok_decyzji asks tabele_decyzji for the
 * tables and has karta_systemu lay out a tab from a system and the table at the same index;
 * pokaz_decyzje wraps that view in a modal dialog. tabela_tekstow fills the grids here and serves
 * the law view's dialog too. Texts are copied into the widgets, but the chart keeps a reference
 * into the TDecyzja and reads it whenever it paints, so the decision must outlive the view.
 */
#include "okno_decyzji.h"

#include "zorvan/paleta_decyzji.h"
#include "zorvan/raport_qt/tabela_decyzji.h"
#include "zorvan/raport_qt/wykres_decyzji.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>

namespace zorvan {

namespace {

const QColor NAJLEPSZY{QRgb{KOLOR_NAJLEPSZEGO_DECYZJI}};

// The chart of one system, drawn afresh at the widget's size.
class TWykresWidok : public QWidget {
public:
    TWykresWidok(const TDecyzjaSystemu& system, QWidget* rodzic)
        : QWidget(rodzic), system_(system) {
        setMinimumSize(480, 280);
        setAutoFillBackground(true);
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, Qt::white);
        setPalette(paleta);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter malarz(this);
        // A quarter larger than on paper: the screen is read from further away.
        rysuj_wykres_decyzji(malarz, QRectF(rect()).adjusted(6, 6, -6, -4), 1.25, system_);
    }

private:
    // An element of the caller's decyzja.systemy, not a copy: growing or destroying that vector
    // while the widget lives could leave paintEvent reading freed memory.
    const TDecyzjaSystemu& system_;
};

// A long heading on two lines, broken at the blank nearest its middle: the columns then take
// the width of their figures, and the table of the years fits the dialog.
QString na_dwa_wiersze(QString naglowek) {
    if (naglowek.size() <= 10)
        return naglowek;
    qsizetype najlepsza = -1;
    // The comparison is strict, so of two blanks equally far from the middle the earlier wins. In
    // "aaaa bb cccc", 12 characters with the middle at 6, the blanks at 4 and 7 lie 2 and 1 away,
    // and the break goes to 7.
    for (qsizetype i = 0; i < naglowek.size(); ++i)
        if (naglowek[i] == ' ' && (najlepsza < 0 || std::abs(i - naglowek.size() / 2) <
                                                        std::abs(najlepsza - naglowek.size() / 2)))
            najlepsza = i;
    if (najlepsza >= 0)
        naglowek[najlepsza] = '\n';
    return naglowek;
}

} // namespace

QTableWidget* tabela_tekstow(const QStringList& naglowki, const std::vector<QStringList>& wiersze,
                             const std::vector<bool>& do_prawej,
                             const std::vector<bool>& wyroznione, QWidget* rodzic) {
    auto* t = new QTableWidget(static_cast<int>(wiersze.size()), static_cast<int>(naglowki.size()),
                               rodzic);
    QStringList dwuwierszowe;
    for (const QString& n : naglowki)
        dwuwierszowe << na_dwa_wiersze(n);
    t->setHorizontalHeaderLabels(dwuwierszowe);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setWordWrap(true);
    t->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Cells beyond the last heading are dropped, and a row shorter than the headings leaves its
    // remaining cells without an item.
    for (std::size_t w = 0; w < wiersze.size(); ++w)
        for (qsizetype k = 0; k < wiersze[w].size() && k < naglowki.size(); ++k) {
            auto* komorka = new QTableWidgetItem(wiersze[w][k]);
            // A flag list may be shorter than the table: columns without a flag stand to the left
            // and, below, rows without one get no colour, which is why callers can pass {} for
            // wyroznione.
            const bool prawo = static_cast<std::size_t>(k) < do_prawej.size() &&
                               do_prawej[static_cast<std::size_t>(k)];
            komorka->setTextAlignment((prawo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (w < wyroznione.size() && wyroznione[w])
                komorka->setBackground(NAJLEPSZY);
            t->setItem(static_cast<int>(w), static_cast<int>(k), komorka);
        }
    // Column widths are settled before row heights, because with word wrap the height a row needs
    // depends on how wide its cells are.
    t->resizeColumnsToContents();
    t->horizontalHeader()->setStretchLastSection(true);
    t->resizeRowsToContents();
    return t;
}

namespace {

// The chart keeps `system` by reference, so it must be an object that outlives the tab; `t` is
// read only during the call.
QWidget* karta_systemu(const TDecyzjaSystemu& system, const TTabelaDecyzji& t, QWidget* rodzic) {
    const QString nazwa =
        QString::fromLatin1(nazwa_systemu(system.system).data(),
                            static_cast<qsizetype>(nazwa_systemu(system.system).size()));
    auto* karta = new QWidget(rodzic);
    auto* uklad = new QVBoxLayout(karta);
    auto* odpowiedz = new QLabel(t.odpowiedz, karta);
    odpowiedz->setObjectName(QStringLiteral("odpowiedz_") + nazwa);
    odpowiedz->setWordWrap(true);
    odpowiedz->setTextFormat(Qt::PlainText);
    QFont gruba = odpowiedz->font();
    gruba.setBold(true);
    odpowiedz->setFont(gruba);
    uklad->addWidget(odpowiedz);
    // A non-empty text here replaces both tables and the chart: the tab then holds the answer and
    // this line, kept at the top by the stretch.
    if (!t.bez_porownania.isEmpty()) {
        auto* brak = new QLabel(t.bez_porownania, karta);
        brak->setObjectName(QStringLiteral("bez_porownania_") + nazwa);
        uklad->addWidget(brak);
        uklad->addStretch();
        return karta;
    }
    QTableWidget* lata =
        tabela_tekstow(naglowki_lat_decyzji(), t.lata, liczby_lat_decyzji(), t.najlepszy, karta);
    lata->setObjectName(QStringLiteral("lata_") + nazwa);
    lata->setAccessibleName(QStringLiteral("Dalsze lata służby: ") + t.tytul);
    uklad->addWidget(lata, 1);
    auto* dol = new QHBoxLayout;
    QTableWidget* horyzonty = tabela_tekstow(naglowki_horyzontow_decyzji(), t.horyzonty,
                                             liczby_horyzontow_decyzji(), {}, karta);
    horyzonty->setObjectName(QStringLiteral("horyzonty_") + nazwa);
    horyzonty->setAccessibleName(QStringLiteral("Najlepiej licząc do wieku: ") + t.tytul);
    // With both scroll bars off the user has no bar to reach a hidden row, so the table asks for
    // the size of its whole content.
    horyzonty->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    horyzonty->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horyzonty->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dol->addWidget(horyzonty, 0, Qt::AlignTop);
    auto* wykres = new TWykresWidok(system, karta);
    wykres->setObjectName(QStringLiteral("wykres_") + nazwa);
    wykres->setAccessibleName(QStringLiteral("Wykres: ") +
                              QString::fromStdString(system.wykres.opis_osi_kwot) +
                              QStringLiteral(" według wieku"));
    // The chart is painted, so a screen reader finds no text in it; the legends of its lines,
    // joined by semicolons, describe it instead.
    QStringList linie;
    for (const TLiniaWykresuDecyzji& linia : system.wykres.linie)
        linie << QString::fromStdString(linia.legenda);
    wykres->setAccessibleDescription(linie.join(QStringLiteral("; ")));
    dol->addWidget(wykres, 1);
    uklad->addLayout(dol);
    return karta;
}

} // namespace

QWidget* widok_decyzji(const TDecyzja& decyzja, const TSeparatory& separatory, QWidget* rodzic) {
    auto* widok = new QWidget(rodzic);
    auto* uklad = new QVBoxLayout(widok);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* karty = new QTabWidget(widok);
    karty->setObjectName(QStringLiteral("systemy_decyzji"));
    // The tables may go when this function returns, as the widgets have taken their texts; the
    // systems may not, as the charts still refer to them.
    const std::vector<TTabelaDecyzji> tabele = tabele_decyzji(decyzja, separatory);
    for (std::size_t i = 0; i < tabele.size() && i < decyzja.systemy.size(); ++i)
        karty->addTab(karta_systemu(decyzja.systemy[i], tabele[i], karty), tabele[i].tytul);
    uklad->addWidget(karty, 1);
    auto* zastrzezenie = new QLabel(QString::fromStdString(decyzja.zastrzezenie), widok);
    zastrzezenie->setObjectName(QStringLiteral("zastrzezenie"));
    zastrzezenie->setWordWrap(true);
    zastrzezenie->setTextFormat(Qt::PlainText);
    QFont pochyla = zastrzezenie->font();
    pochyla.setItalic(true);
    zastrzezenie->setFont(pochyla);
    uklad->addWidget(zastrzezenie);
    return widok;
}

void pokaz_decyzje(QWidget& rodzic, const TDecyzja& decyzja, const TSeparatory& separatory) {
    // The dialog lives on the stack and exec() blocks, so the view and its charts are gone before
    // the caller can let go of decyzja.
    QDialog dialog(&rodzic);
    dialog.setObjectName(QStringLiteral("decyzja"));
    dialog.setWindowTitle(tytul_decyzji());
    auto* uklad = new QVBoxLayout(&dialog);
    uklad->addWidget(widok_decyzji(decyzja, separatory, &dialog), 1);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    przyciski->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    uklad->addWidget(przyciski);
    // The table of the years and the chart want room; on a small screen the dialog takes what
    // there is and the table scrolls.
    QSize rozmiar(1000, 740);
    // Width and height are limited separately: with 1280 by 700 pixels available, 1000 by 740
    // becomes 1000 by 700.
    if (const QScreen* ekran = rodzic.screen())
        rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size());
    dialog.resize(rozmiar);
    dialog.exec();
}

} // namespace zorvan
