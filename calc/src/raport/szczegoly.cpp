#include "raport/szczegoly.h"

#include "zorvan/liczby.h"
#include "zorvan/raport.h"

#include <array>

namespace zorvan {

namespace detail {

namespace {

using R = const TRozbicieWariantu&;

constexpr TPozycjaRozbicia liczba(std::string_view nazwa, float (*f)(R)) {
    return {nazwa, f, nullptr, false};
}
constexpr TPozycjaRozbicia flaga(std::string_view nazwa, bool (*f)(R), bool tylko_nowy = false) {
    return {nazwa, nullptr, f, tylko_nowy};
}

constexpr std::array POZYCJE = {
    liczba("miesiace_sluzby", [](R r) { return r.miesiace_sluzby; }),
    liczba("miesiace_ponad_prog", [](R r) { return r.miesiace_ponad_prog; }),
    liczba("procent_podstawowy", [](R r) { return r.procent_podstawowy; }),
    liczba("miesiace_at", [](R r) { return r.miesiace_at; }),
    liczba("procent_at", [](R r) { return r.procent_at; }),
    liczba("miesiace_lotnik", [](R r) { return r.miesiace_lotnik; }),
    liczba("procent_lotnik", [](R r) { return r.procent_lotnik; }),
    liczba("miesiace_szkodliwe", [](R r) { return r.miesiace_szkodliwe; }),
    liczba("procent_szkodliwe", [](R r) { return r.procent_szkodliwe; }),
    liczba("suma_sluzby", [](R r) { return r.suma_sluzby; }),
    liczba("miesiace_cywil", [](R r) { return r.miesiace_cywil; }),
    liczba("procent_cywil", [](R r) { return r.procent_cywil; }),
    liczba("miesiace_szkola", [](R r) { return r.miesiace_szkola; }),
    liczba("procent_szkola", [](R r) { return r.procent_szkola; }),
    liczba("suma_procentow", [](R r) { return r.suma_procentow; }),
    flaga("limit_75", [](R r) { return r.limit_75; }),
    liczba("procenty_zdrowie", [](R r) { return r.procenty_zdrowie; }),
    liczba("wysluga_ze_zdrowiem", [](R r) { return r.wysluga_ze_zdrowiem; }),
    flaga("limit_80", [](R r) { return r.limit_80; }),
    flaga(
        "regula_wieku", [](R r) { return r.regula_wieku; }, true),
    liczba("wysluga", [](R r) { return r.wynik.wysluga; }),
    liczba("podstawa", [](R r) { return r.wynik.podstawa; }),
    liczba("emerytura_brutto", [](R r) { return r.wynik.emerytura_brutto; }),
    liczba("kasa_chorych", [](R r) { return r.wynik.kasa_chorych; }),
    liczba("skladka_odliczana", [](R r) { return r.wynik.skladka_odliczana; }),
    liczba("podatek_przed_zaokragleniem", [](R r) { return r.podatek_przed_zaokragleniem; }),
    liczba("podatek_dochodowy", [](R r) { return r.wynik.podatek_dochodowy; }),
    liczba("netto", [](R r) { return r.wynik.netto; }),
};

// "stary_miesiace_sluzby" ... "nowy_netto", kept alive for the views in NAZWY_SZCZEGOLOW.
std::array<std::string, LICZBA_SZCZEGOLOW> zloz_nazwy() {
    std::array<std::string, LICZBA_SZCZEGOLOW> nazwy;
    std::size_t i = 0;
    for (const bool nowy : {false, true})
        for (const TPozycjaRozbicia& p : POZYCJE)
            if (nowy || !p.tylko_nowy)
                nazwy.at(i++) = std::string(nowy ? "nowy_" : "stary_") + std::string(p.nazwa);
    return nazwy;
}

const std::array<std::string, LICZBA_SZCZEGOLOW> NAZWY = zloz_nazwy();

} // namespace

std::span<const TPozycjaRozbicia> pozycje_rozbicia() {
    return POZYCJE;
}

std::string tekst_pozycji(const TPozycjaRozbicia& p, const TRozbicieWariantu& r,
                          const TSeparatory& sep) {
    if (p.flaga)
        return p.flaga(r) ? "TAK" : "NIE";
    std::string tekst;
    wpisz_liczbe(tekst, p.liczba(r), sep);
    return tekst;
}

} // namespace detail

const std::array<std::string_view, LICZBA_SZCZEGOLOW> NAZWY_SZCZEGOLOW = [] {
    std::array<std::string_view, LICZBA_SZCZEGOLOW> widoki;
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        widoki[i] = detail::NAZWY[i];
    return widoki;
}();

} // namespace zorvan
