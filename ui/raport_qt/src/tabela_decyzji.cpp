/*
 * Turns a computed decision into the texts that the page shows: a table of years and one of
 * horizons per system, their headings, and which columns align right. tabele_decyzji has the
 * decision's named texts written once, then tabela_systemu picks out each system's horizon texts
 * by name and formats the years from the numbers. Cells, headings and alignment flags are matched
 * by position alone, so a column added or moved in one must be changed in the others and in the
 * widths given by the drawing code.
 */
#include "zorvan/raport_qt/tabela_decyzji.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace zorvan {

namespace {

QString napis_utf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The named text of the decision, as the command line prints it: the horizons' best k and sums
// are shown exactly so.
QString tekst_nazwany(const std::array<std::string, LICZBA_POL_DECYZJI>& teksty,
                      const std::string& nazwa) {
    // The names and the texts are parallel arrays, so the offset found in one indexes the other.
    // An unknown name gives an empty text.
    const auto it = std::find(NAZWY_POL_DECYZJI.begin(), NAZWY_POL_DECYZJI.end(), nazwa);
    if (it == NAZWY_POL_DECYZJI.end())
        return {};
    return napis_utf8(teksty[static_cast<std::size_t>(it - NAZWY_POL_DECYZJI.begin())]);
}

// Only a missing amount leaves the cell empty; zero is a value and is still written out.
QString kwota_lub_pusto(const std::optional<std::int64_t>& grosze, const TSeparatory& sep) {
    return grosze ? napis_utf8(tekst_grosze(*grosze, sep)) : QString();
}

// The wording function takes months, so 60 years go in as 720.
QString wiek_lat(int lata) {
    return napis_utf8(miesiace_slownie(12 * lata));
}

// `blok` names the block of the named texts that holds the system's: the texts are written a
// block per system in the decision's order, under the names of the shown systems, so a series of
// its own (the law's) has the first.
TTabelaDecyzji tabela_systemu(const TDecyzjaSystemu& system, TSystem blok,
                              const std::array<std::string, LICZBA_POL_DECYZJI>& teksty,
                              const TSeparatory& sep) {
    TTabelaDecyzji t;
    // With the horizon's suffix this makes the lookup key: the block's name followed by
    // "_najlepiej_do_75" or "_suma_do_75" for a horizon of 75.
    const std::string przedrostek = std::string(nazwa_systemu(blok)) + "_";
    t.tytul = napis_utf8(std::string(podpis_systemu(system.system)));
    t.odpowiedz = napis_utf8(system.odpowiedz);
    // Amounts leave `bez_porownania` empty, which is how decyzja_systemu_na_stronie knows to draw
    // the tables and the chart.
    switch (system.stan) {
    case TStanDecyzji::kwoty:
        break;
    case TStanDecyzji::brak:
        t.bez_porownania = napis_utf8(std::string(TEKST_BRAK));
        break;
    case TStanDecyzji::poza_zakresem:
        t.bez_porownania = napis_utf8(std::string(TEKST_POZA_ZAKRESEM));
        break;
    }
    // Filled in every state, while the years below are filled only when there are amounts.
    for (const THoryzontDecyzji& h : system.horyzonty) {
        const std::string do_h = "_do_" + std::to_string(h.wiek_lat);
        t.horyzonty.push_back({wiek_lat(h.wiek_lat),
                               tekst_nazwany(teksty, przedrostek + "najlepiej" + do_h),
                               tekst_nazwany(teksty, przedrostek + "suma" + do_h)});
    }
    if (system.stan != TStanDecyzji::kwoty)
        return t;
    for (const TRokDecyzji& rok : system.lata) {
        // Several horizons may have their best result in the same year: 75 and 85 together give
        // "75, 85 lat". A horizon without a best year matches no row.
        QStringList najlepszy_do;
        for (const THoryzontDecyzji& h : system.horyzonty)
            if (h.najlepsze_lata && *h.najlepsze_lata == rok.lata_dalsze)
                najlepszy_do << QString::number(h.wiek_lat);
        QStringList w;
        // The order must follow naglowki_lat_decyzji and the column constants used in
        // liczby_lat_decyzji.
        w << QString::number(rok.lata_dalsze)
          << napis_utf8(miesiace_slownie(rok.wiek_odejscia_miesiecy))
          << napis_utf8(miesiace_slownie(rok.sluzba_odejscia_miesiecy))
          << napis_utf8(rok.emerytura ? tekst_grosze(*rok.emerytura, sep) : std::string(TEKST_BRAK))
          << kwota_lub_pusto(rok.zysk_rok_do_roku, sep) << kwota_lub_pusto(rok.zysk_do_k0, sep)
          << napis_utf8(rok.wiek_zwrotu)
          << (najlepszy_do.isEmpty()
                  ? QString()
                  : najlepszy_do.join(QStringLiteral(", ")) + QStringLiteral(" lat"));
        t.lata.push_back(w);
        // Pushed once per row, so that the flag at index i belongs to row i when the table is
        // drawn.
        t.najlepszy.push_back(!najlepszy_do.isEmpty());
    }
    return t;
}

} // namespace

QStringList naglowki_lat_decyzji() {
    return {QStringLiteral("dalsze lata"),
            QStringLiteral("wiek odejścia"),
            QStringLiteral("staż w policji"),
            QStringLiteral("emerytura netto"),
            QStringLiteral("więcej niż rok wcześniej"),
            QStringLiteral("więcej niż od razu"),
            QStringLiteral("zwrot w wieku"),
            QStringLiteral("najlepiej licząc do")};
}

QStringList naglowki_horyzontow_decyzji() {
    return {QStringLiteral("licząc do wieku"), QStringLiteral("najlepiej po dalszych latach"),
            QStringLiteral("emerytura pobrana w sumie")};
}

std::vector<bool> liczby_lat_decyzji() {
    std::vector<bool> liczby(LICZBA_KOLUMN_DECYZJI, false);
    // The year count and the amounts align right; ages, service and the list of horizons stay on
    // the left.
    for (const int k : {kolumna_lat, kolumna_emerytury, kolumna_zysku_roku, kolumna_zysku_do_k0})
        liczby[static_cast<std::size_t>(k)] = true;
    return liczby;
}

std::vector<bool> liczby_horyzontow_decyzji() {
    // Starts from the opposite default: all columns align right except the horizon's age.
    std::vector<bool> liczby(LICZBA_KOLUMN_HORYZONTU, true);
    liczby[kolumna_horyzontu] = false;
    return liczby;
}

QString tytul_decyzji() {
    return QStringLiteral("Odejść czy zostać?");
}

std::vector<TTabelaDecyzji> tabele_decyzji(const TDecyzja& decyzja, const TSeparatory& separatory) {
    const std::array<std::string, LICZBA_POL_DECYZJI> teksty =
        teksty_decyzji(std::optional<TDecyzja>(decyzja), separatory);
    std::vector<TTabelaDecyzji> tabele;
    // The block is chosen by position, not by the system's own identity, so a decision with a
    // single series reads the first block. The loop stops at the shorter list.
    for (std::size_t i = 0; i < decyzja.systemy.size() && i < SYSTEMY.size(); ++i)
        tabele.push_back(tabela_systemu(decyzja.systemy[i], SYSTEMY[i], teksty, separatory));
    return tabele;
}

// Builds a text such as "opis (odejście w wieku …, zwrot …)", the last part only when the year has
// a sentence for it.
QString opis_linii_decyzji(const TDecyzjaSystemu& system, const TLiniaWykresuDecyzji& linia) {
    QString opis = napis_utf8(linia.opis) + QStringLiteral(" (odejście w wieku ") +
                   napis_utf8(miesiace_slownie_dopelniacz(linia.od_wieku_miesiecy));
    // With `od` equal to 2, only lines from year 3 on can name a return. The line's year is itself
    // the index into `lata`, so the rows must start at year 0 without gaps and reach that year.
    if (system.od && linia.lata_dalsze > *system.od && linia.lata_dalsze <= LATA_PROGNOZY) {
        const TRokDecyzji& rok = system.lata[static_cast<std::size_t>(linia.lata_dalsze)];
        if (!rok.zwrot_w_zdaniu.empty())
            opis += QStringLiteral(", zwrot ") + napis_utf8(rok.zwrot_w_zdaniu);
    }
    return opis + QStringLiteral(")");
}

} // namespace zorvan
