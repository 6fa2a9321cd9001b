// The sixty named texts of a decision, as the command line, the batch and the page write them.
#include "zorvan/decyzja.h"

namespace zorvan {

const std::array<std::string_view, LICZBA_POL_DECYZJI> NAZWY_POL_DECYZJI = {
    // stary
    "stary_decyzja_od",
    "stary_najwyzsza_od",
    "stary_zwrot_1",
    "stary_zwrot_2",
    "stary_zwrot_3",
    "stary_zwrot_4",
    "stary_zwrot_5",
    "stary_zwrot_6",
    "stary_zwrot_7",
    "stary_zwrot_8",
    "stary_zwrot_9",
    "stary_zwrot_10",
    "stary_zwrot_11",
    "stary_zwrot_12",
    "stary_zwrot_13",
    "stary_zwrot_14",
    "stary_zwrot_15",
    "stary_zwrot_16",
    "stary_zwrot_17",
    "stary_zwrot_18",
    "stary_zwrot_19",
    "stary_zwrot_20",
    "stary_najlepiej_do_75",
    "stary_suma_do_75",
    "stary_najlepiej_do_80",
    "stary_suma_do_80",
    "stary_najlepiej_do_85",
    "stary_suma_do_85",
    "stary_najlepiej_do_90",
    "stary_suma_do_90",
    // nowy
    "nowy_decyzja_od",
    "nowy_najwyzsza_od",
    "nowy_zwrot_1",
    "nowy_zwrot_2",
    "nowy_zwrot_3",
    "nowy_zwrot_4",
    "nowy_zwrot_5",
    "nowy_zwrot_6",
    "nowy_zwrot_7",
    "nowy_zwrot_8",
    "nowy_zwrot_9",
    "nowy_zwrot_10",
    "nowy_zwrot_11",
    "nowy_zwrot_12",
    "nowy_zwrot_13",
    "nowy_zwrot_14",
    "nowy_zwrot_15",
    "nowy_zwrot_16",
    "nowy_zwrot_17",
    "nowy_zwrot_18",
    "nowy_zwrot_19",
    "nowy_zwrot_20",
    "nowy_najlepiej_do_75",
    "nowy_suma_do_75",
    "nowy_najlepiej_do_80",
    "nowy_suma_do_80",
    "nowy_najlepiej_do_85",
    "nowy_suma_do_85",
    "nowy_najlepiej_do_90",
    "nowy_suma_do_90",
};

std::string tekst_grosze(std::int64_t grosze, const TSeparatory& sep) {
    // The magnitude unsigned, so that the smallest 64-bit value has one too.
    const bool ujemna = grosze < 0;
    const std::uint64_t wartosc =
        ujemna ? 0 - static_cast<std::uint64_t>(grosze) : static_cast<std::uint64_t>(grosze);
    const std::string zlote = std::to_string(wartosc / 100);
    std::string t = ujemna ? "-" : "";
    for (std::size_t i = 0; i < zlote.size(); ++i) {
        if (i > 0 && (zlote.size() - i) % 3 == 0)
            t += sep.separator_tysiecy;
        t += zlote[i];
    }
    const unsigned reszta = static_cast<unsigned>(wartosc % 100);
    t += sep.separator_dziesietny;
    t += static_cast<char>('0' + reszta / 10);
    t += static_cast<char>('0' + reszta % 10);
    return t;
}

namespace {

std::string tekst_lat(const std::optional<int>& k) {
    return k ? std::to_string(*k) : std::string(TEKST_BRAK);
}

} // namespace

std::array<std::string, LICZBA_POL_DECYZJI> teksty_decyzji(const std::optional<TDecyzja>& decyzja,
                                                           const TSeparatory& sep) {
    std::array<std::string, LICZBA_POL_DECYZJI> teksty;
    if (!decyzja)
        return teksty;
    std::size_t i = 0;
    for (const TDecyzjaSystemu& d : decyzja->systemy) {
        if (d.stan != TStanDecyzji::kwoty) {
            const std::string_view t =
                d.stan == TStanDecyzji::brak ? TEKST_BRAK : TEKST_POZA_ZAKRESEM;
            for (std::size_t j = 0; j < LICZBA_POL_DECYZJI_SYSTEMU; ++j)
                teksty[i++] = t;
            continue;
        }
        teksty[i++] = tekst_lat(d.od);
        teksty[i++] = tekst_lat(d.najwyzsza_od);
        for (int k = 1; k <= LATA_PROGNOZY; ++k)
            teksty[i++] = d.lata[static_cast<std::size_t>(k)].tekst_zwrotu;
        for (const THoryzontDecyzji& h : d.horyzonty) {
            teksty[i++] = tekst_lat(h.najlepsze_lata);
            teksty[i++] = h.suma ? tekst_grosze(*h.suma, sep) : std::string(TEKST_BRAK);
        }
    }
    return teksty;
}

} // namespace zorvan
