#include "raport/podpisy.h"

#include "odmiana.h"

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
    static constexpr std::array<std::string_view, 7> DZIS = {
        podpis("podstawa"),
        podpis("wysluga"),
        podpis("emerytura_brutto"),
        podpis("kasa_chorych"),
        podpis("podatek_dochodowy"),
        "Emerytura na rękę – stary system",
        "Emerytura na rękę – nowy system",
    };
    if (i < DZIS.size())
        return std::string(DZIS[i]);
    // Then stary1 ... stary20 and nowy1 ... nowy20.
    const std::size_t j = i - DZIS.size();
    const int k = static_cast<int>(j % 20) + 1;
    return std::string(j < 20 ? "Stary system" : "Nowy system") + " – " + lata_slownie(k) +
           " dalszej służby";
}

} // namespace zorvan::detail
