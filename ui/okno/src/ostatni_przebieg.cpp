#include "ostatni_przebieg.h"

#include "zorvan/raport_qt/tabela_ustawy.h"

#include <QDate>

namespace zorvan {

namespace {

bool ten_sam_dzien(const TDataObliczen& a, const TDataObliczen& b) {
    return a.rok == b.rok && a.miesiac == b.miesiac && a.dzien == b.dzien;
}

} // namespace

bool TOstatniPrzebieg::wyniki(const TPolaFormularza& pola, const TSeparatory& separatory,
                              TPrzepisyPodatkowe przepisy) {
    bool ten_sam = koniec_ == TStanOstatniegoPrzebiegu::wyniki && separatory_ == separatory &&
                   przepisy_ == przepisy;
    for (std::size_t i = 0; ten_sam && i < LICZBA_POL_WEJSCIOWYCH; ++i)
        ten_sam = pole_wejsciowe(wejscie_, i) == pole_wejsciowe(pola, i);
    if (ten_sam)
        return true;
    zapomnij();
    koniec_ = TStanOstatniegoPrzebiegu::wyniki;
    // The inputs alone: the report and the table run the calculation again over them.
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i)
        pole_wejsciowe(wejscie_, i) = pole_wejsciowe(pola, i);
    wyniki_ = pola;
    separatory_ = separatory;
    przepisy_ = przepisy;
    return false;
}

void TOstatniPrzebieg::ostrzezenie() {
    zapomnij();
    koniec_ = TStanOstatniegoPrzebiegu::ostrzezenie;
}

void TOstatniPrzebieg::blad() {
    zapomnij();
    koniec_ = TStanOstatniegoPrzebiegu::blad;
}

void TOstatniPrzebieg::zapomnij() {
    wejscie_ = {};
    wyniki_ = {};
    raport_.reset();
    decyzja_.reset();
    ustawa_.reset();
}

const TRaport* TOstatniPrzebieg::raport(const TDataObliczen& dzien) {
    if (koniec_ != TStanOstatniegoPrzebiegu::wyniki)
        return nullptr;
    if (!raport_ || !ten_sam_dzien(dzien_raportu_, dzien)) {
        raport_ = zbuduj_raport(wejscie_, separatory_, dzien, przepisy_);
        dzien_raportu_ = dzien;
    }
    return raport_ ? &*raport_ : nullptr;
}

const TDecyzja* TOstatniPrzebieg::decyzja() {
    if (koniec_ != TStanOstatniegoPrzebiegu::wyniki)
        return nullptr;
    if (!decyzja_)
        decyzja_ = zbuduj_decyzje(wyniki_, TKoniecPrzebiegu::wyniki, separatory_);
    return decyzja_ ? &*decyzja_ : nullptr;
}

const TUstawa* TOstatniPrzebieg::ustawa(const std::string& data) {
    if (koniec_ != TStanOstatniegoPrzebiegu::wyniki)
        return nullptr;
    if (!ustawa_ || data_ustawy_ != data) {
        ustawa_.reset();
        ustawa_ = zbuduj_ustawe(wyniki_, TKoniecPrzebiegu::wyniki, data, separatory_, przepisy_);
        data_ustawy_ = data;
    }
    return ustawa_ ? &*ustawa_ : nullptr;
}

std::string TOstatniPrzebieg::tabela(const std::string& data) const {
    if (koniec_ != TStanOstatniegoPrzebiegu::wyniki)
        return {};
    std::string tabela = tabela_do_arkusza(wejscie_, separatory_, przepisy_);
    if (!data.empty()) {
        // Without grouping, as the calculation's table writes its amounts.
        TSeparatory bez_grupowania = separatory_;
        bez_grupowania.separator_tysiecy.clear();
        if (const std::optional<TUstawa> ustawa =
                zbuduj_ustawe(wejscie_, TKoniecPrzebiegu::wyniki, data, bez_grupowania, przepisy_))
            tabela += tabela_ustawy_do_arkusza(*ustawa);
    }
    return tabela;
}

TDataObliczen dzisiaj() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace zorvan
