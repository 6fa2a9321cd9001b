#include "ostatni_przebieg.h"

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

std::string TOstatniPrzebieg::tabela() const {
    if (koniec_ != TStanOstatniegoPrzebiegu::wyniki)
        return {};
    return tabela_do_arkusza(wejscie_, separatory_, przepisy_);
}

TDataObliczen dzisiaj() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace zorvan
