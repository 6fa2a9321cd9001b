#include "kontrolki.h"

#include "pole_edycji.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextOption>

namespace zorvan {

namespace {

QColor kolor_rgb(TKolor kolor) {
    switch (kolor) {
    case TKolor::czarny:
        return QColor(0, 0, 0);
    case TKolor::niebieski:
        return QColor(0, 0, 255);
    case TKolor::czerwony:
        return QColor(255, 0, 0);
    case TKolor::zielony:
        return QColor(0, 128, 0);
    case TKolor::tekst_okna:
        break;
    }
    return {};
}

} // namespace

void zastap_czcionke_okna() {
    QFont::insertSubstitution(QString::fromLatin1(RODZINA_CZCIONKI),
                              QStringLiteral("Liberation Sans"));
}

QFont czcionka(int piksele, bool pogrubiona) {
    QFont f(QString::fromLatin1(RODZINA_CZCIONKI));
    f.setPixelSize(piksele);
    f.setWeight(pogrubiona ? QFont::Bold : QFont::Normal);
    return f;
}

void ustaw_kolor_tekstu(QWidget* kontrolka, TKolor kolor) {
    if (kolor == TKolor::tekst_okna)
        return;
    // Labels paint with WindowText, boxes with Text, buttons with ButtonText.
    QPalette paleta = kontrolka->palette();
    for (const auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(rola, kolor_rgb(kolor));
    kontrolka->setPalette(paleta);
}

QLabel* nowa_etykieta(QWidget* rodzic, const char* nazwa, const QString& napis, QRect projekt,
                      QFont czcionka_etykiety, TKolor kolor, TKotwica kotwica) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    // Plain text keeps the captions' runs of blanks and quotes exactly as they are.
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(napis);
    etykieta->setFont(czcionka_etykiety);
    ustaw_kolor_tekstu(etykieta, kolor);
    // A label is as wide as its caption at its font, whatever font the family resolves to.
    const int szerokosc = etykieta->sizeHint().width();
    const int lewo = kotwica == TKotwica::lewa ? projekt.left()
                                               : projekt.left() + (projekt.width() - szerokosc) / 2;
    etykieta->setGeometry(lewo, projekt.top(), szerokosc, projekt.height());
    return etykieta;
}

QLineEdit* nowe_pole_edycji(QWidget* rodzic, const char* nazwa, QRect polozenie, TKolor kolor,
                            const QString& nazwa_dostepna) {
    auto* pole = new TPoleEdycji(QStringLiteral("0"), rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->setFont(czcionka(11, true));
    ustaw_kolor_tekstu(pole, kolor);
    pole->setGeometry(polozenie);
    pole->setAccessibleName(nazwa_dostepna);
    return pole;
}

QPlainTextEdit* nowe_pole_wynikowe(QWidget* rodzic, const char* nazwa, QRect polozenie,
                                   QFont czcionka_pola, TKolor kolor,
                                   const QString& nazwa_dostepna) {
    // QPlainTextEdit is the lightest Qt box that is multi-line, editable and word-wrapping; all
    // forty-seven boxes are rewritten on every press of START.
    auto* pole = new QPlainTextEdit(rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->setFont(czcionka_pola);
    ustaw_kolor_tekstu(pole, kolor);
    QPalette paleta = pole->palette();
    paleta.setColor(QPalette::Base, QColor(KOLOR_POLA_WYNIKOWEGO));
    pole->setPalette(paleta);
    // The classic two-pixel sunken edge; the text sits right inside it, because the grid's boxes
    // are only 17 pixels high.
    pole->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    pole->document()->setDocumentMargin(0);
    QTextOption wyrownanie = pole->document()->defaultTextOption();
    wyrownanie.setAlignment(Qt::AlignHCenter);
    wyrownanie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pole->document()->setDefaultTextOption(wyrownanie);
    pole->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box for the next control instead of typing a tab into it.
    pole->setTabChangesFocus(true);
    pole->setGeometry(polozenie);
    pole->setAccessibleName(nazwa_dostepna);
    return pole;
}

} // namespace zorvan
