#include "zorvan/raport_qt/tabela_ustawy.h"

#include "zorvan/podpisy.h"

#include <string_view>

namespace zorvan {

namespace {

QString napis_utf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString dwie_cyfry(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The date as the dialog asks for it: DD.MM.RRRR.
QString data_slownie(const TData& data) {
    return dwie_cyfry(data.dzien) + '.' + dwie_cyfry(data.miesiac) + '.' +
           QString::number(data.rok);
}

QString lata_dalsze(int k) {
    return k == 0 ? QStringLiteral("dziś") : napis_utf8(lata_slownie(k));
}

void dopisz_wiersz(std::string& tabela, const QString& podpis, const std::string& tekst) {
    tabela += podpis.toStdString();
    tabela += '\t';
    tabela += tekst;
    tabela += '\n';
}

} // namespace

QString tytul_ustawy() {
    return QStringLiteral("Według ustawy");
}

QStringList naglowki_ustawy() {
    return {QStringLiteral("dalsze lata"),
            QStringLiteral("wiek odejścia"),
            QStringLiteral("staż w policji"),
            QStringLiteral("wysługa (%)"),
            QStringLiteral("emerytura netto"),
            QStringLiteral("netto według art. 18e"),
            QStringLiteral("próg wyboru art. 18e (%)")};
}

std::vector<bool> liczby_ustawy() {
    std::vector<bool> liczby(LICZBA_KOLUMN_USTAWY, true);
    for (const int k : {kolumna_lat_ustawy, kolumna_wieku_ustawy, kolumna_stazu_ustawy})
        liczby[static_cast<std::size_t>(k)] = false;
    return liczby;
}

QString przepis_ustawy(const TUstawa& ustawa) {
    QString tekst = napis_utf8(ustawa.nazwa_przepisu);
    if (ustawa.data)
        tekst += QStringLiteral(" (przyjęcie do służby %1)").arg(data_slownie(*ustawa.data));
    return tekst;
}

QString objasnienie_ustawy(const TUstawa& ustawa) {
    return napis_utf8(ustawa.objasnienie);
}

QString objasnienie_wyboru() {
    return QStringLiteral(
        "Netto według art. 18e i próg wyboru stoją tam, gdzie art. 18h pozwala wybrać art. 18e "
        "(art. 15 lub 15a i co najmniej 25 lat służby). Próg mówi, o ile procent średnie "
        "uposażenie z 10 lat (art. 18f) musiałoby przewyższać podstawę, by art. 18e dał tyle "
        "samo brutto.");
}

std::vector<QStringList> wiersze_ustawy(const TUstawa& ustawa) {
    std::vector<QStringList> wiersze;
    if (!ustawa.przepis)
        return wiersze;
    for (const TRokUstawy& rok : ustawa.lata)
        wiersze.push_back({lata_dalsze(rok.lata_dalsze), napis_utf8(rok.wiek),
                           napis_utf8(rok.sluzba), napis_utf8(rok.wysluga), napis_utf8(rok.netto),
                           napis_utf8(rok.wybor), napis_utf8(rok.wybor_prog)});
    return wiersze;
}

std::string tabela_ustawy_do_arkusza(const TUstawa& ustawa) {
    std::string tabela;
    if (!ustawa.przepis || !ustawa.data)
        return tabela;
    const QString przedrostek = tytul_ustawy() + QStringLiteral(", ");
    dopisz_wiersz(tabela, przedrostek + QStringLiteral("data przyjęcia do służby"),
                  data_slownie(*ustawa.data).toStdString());
    dopisz_wiersz(tabela, przedrostek + QStringLiteral("przepis"), ustawa.nazwa_przepisu);
    const QStringList naglowki = naglowki_ustawy();
    for (const TRokUstawy& rok : ustawa.lata) {
        const QString w_roku = przedrostek + lata_dalsze(rok.lata_dalsze) + QStringLiteral(": ");
        dopisz_wiersz(tabela, w_roku + naglowki[kolumna_wyslugi_ustawy], rok.wysluga);
        dopisz_wiersz(tabela, w_roku + naglowki[kolumna_netto_ustawy], rok.netto);
        dopisz_wiersz(tabela, w_roku + naglowki[kolumna_wyboru_ustawy], rok.wybor);
        dopisz_wiersz(tabela, w_roku + naglowki[kolumna_progu_ustawy], rok.wybor_prog);
    }
    return tabela;
}

} // namespace zorvan
