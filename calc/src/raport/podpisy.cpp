#include "raport/podpisy.h"

#include "odmiana.h"
#include "pola_wynikowe.h"
#include "zorvan/systemy.h"

#include <stdexcept>

namespace zorvan {

std::string lata_slownie(int k) {
    return std::to_string(k) + " " + std::string(detail::LATA.po_liczbie(k));
}

} // namespace zorvan

namespace zorvan::detail {

// Where the window's caption reads as a sentence, the report takes it as it is; the window's
// captions in capitals or with their asterisks are written here as a sentence.
constinit const std::array<std::string_view, LICZBA_POL_WEJSCIOWYCH> PODPISY_POL_WEJSCIOWYCH = {
    podpis("dochod_brutto"),
    podpis("podwyzka_brutto"),
    podpis("procenty_zdrowie"),
    "Ogółem w służbie – lat",
    "Ogółem w służbie – miesięcy",
    "Służba jako nurek lub AT – lat",
    "Służba jako nurek lub AT – miesięcy",
    "Personel latający / pływający – lat",
    "Personel latający / pływający – miesięcy",
    "W warunkach szkodliwych – lat",
    "W warunkach szkodliwych – miesięcy",
    "Praca „w cywilu” – lat",
    "Praca „w cywilu” – miesięcy",
    "Szkoła / studia oraz nieskładkowe lata pracy – lat",
    "Szkoła / studia oraz nieskładkowe lata pracy – miesięcy",
    podpis("lata_wiek"),
};

std::string podpis_pola_wynikowego(std::size_t i) {
    static constexpr std::array<std::string_view, LICZBA_POL_GRUPY_WYNIKOW> GRUPA = {
        podpis("podstawa"),     podpis("wysluga"),           podpis("emerytura_brutto"),
        podpis("kasa_chorych"), podpis("podatek_dochodowy"),
    };
    if (i < GRUPA.size())
        return std::string(GRUPA[i]);
    const std::optional<TPolozeniePolaNetto> polozenie = polozenie_pola_netto(i);
    if (!polozenie)
        throw std::out_of_range("result field index");
    const TSystem system = SYSTEMY[polozenie->system];
    if (polozenie->lata_dalsze == 0)
        return "Emerytura na rękę – " + std::string(podpis_systemu(system));
    return podpis_systemu_z_wielkiej(system) + " – " + lata_slownie(polozenie->lata_dalsze) +
           " dalszej służby";
}

} // namespace zorvan::detail
