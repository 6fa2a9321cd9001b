#include "zorvan/raport_qt/tabela_decyzji.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace zorvan {

namespace {

QString napis_utf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString kwota_lub_pusto(const std::optional<std::int64_t>& grosze, const TSeparatory& sep) {
    return grosze ? napis_utf8(tekst_grosze(*grosze, sep)) : QString();
}

QStringList napisy(const auto& teksty) {
    QStringList t;
    for (const std::string_view tekst : teksty)
        t << napis_utf8(std::string(tekst));
    return t;
}

// The table of the system SYSTEMY[s]; its named texts start at pierwsze_pole_systemu(s).
TTabelaDecyzji tabela_systemu(const TDecyzjaSystemu& system, std::size_t s,
                              const std::array<std::string, LICZBA_POL_DECYZJI>& teksty,
                              const TSeparatory& sep) {
    TTabelaDecyzji t;
    t.tytul = napis_utf8(std::string(podpis_systemu(system.system)));
    t.odpowiedz = napis_utf8(system.odpowiedz);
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
    for (std::size_t j = 0; j < system.horyzonty.size(); ++j) {
        const THoryzontDecyzji& h = system.horyzonty[j];
        t.horyzonty.push_back({napis_utf8(h.podpis), napis_utf8(h.najlepsze_slownie),
                               napis_utf8(teksty[pierwsze_pole_systemu(s) + pole_sumy(j)])});
    }
    if (system.stan != TStanDecyzji::kwoty)
        return t;
    for (const TRokDecyzji& rok : system.lata) {
        QStringList w;
        w << napis_utf8(rok.podpis) << napis_utf8(miesiace_slownie(rok.wiek_odejscia_miesiecy))
          << napis_utf8(miesiace_slownie(rok.sluzba_odejscia_miesiecy))
          << napis_utf8(rok.emerytura ? tekst_grosze(*rok.emerytura, sep) : std::string(TEKST_BRAK))
          << kwota_lub_pusto(rok.zysk_rok_do_roku, sep) << kwota_lub_pusto(rok.zysk_do_k0, sep)
          << napis_utf8(rok.wiek_zwrotu) << napis_utf8(rok.najlepszy_do_slownie);
        t.lata.push_back(w);
        t.najlepszy.push_back(!rok.najlepszy_do.empty());
    }
    return t;
}

} // namespace

QStringList naglowki_lat_decyzji() {
    return napisy(NAGLOWKI_LAT_DECYZJI);
}

QStringList naglowki_horyzontow_decyzji() {
    return napisy(NAGLOWKI_HORYZONTOW_DECYZJI);
}

std::vector<bool> liczby_lat_decyzji() {
    std::vector<bool> liczby(LICZBA_KOLUMN_DECYZJI, false);
    for (const int k : {kolumna_emerytury, kolumna_zysku_roku, kolumna_zysku_do_k0})
        liczby[static_cast<std::size_t>(k)] = true;
    return liczby;
}

std::vector<bool> liczby_horyzontow_decyzji() {
    std::vector<bool> liczby(LICZBA_KOLUMN_HORYZONTU, true);
    liczby[kolumna_horyzontu] = false;
    liczby[kolumna_najlepszego] = false;
    return liczby;
}

QString tytul_decyzji() {
    return napis_utf8(std::string(TYTUL_DECYZJI));
}

std::vector<TTabelaDecyzji> tabele_decyzji(const TDecyzja& decyzja, const TSeparatory& separatory) {
    const std::array<std::string, LICZBA_POL_DECYZJI> teksty =
        teksty_decyzji(std::optional<TDecyzja>(decyzja), separatory);
    std::vector<TTabelaDecyzji> tabele;
    for (std::size_t s = 0; s < decyzja.systemy.size(); ++s)
        tabele.push_back(tabela_systemu(decyzja.systemy[s], s, teksty, separatory));
    return tabele;
}

} // namespace zorvan
