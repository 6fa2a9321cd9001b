#include "raport/szczegoly.h"

#include "zorvan/liczby.h"
#include "zorvan/przepisy_podatkowe.h"

#include <array>

namespace zorvan {

namespace detail {

namespace {

using R = const TRozbicieWariantu&;
using S = const TSeparatory&;
using P = TParametrySystemu;

std::string liczba_tekstem(float wartosc, S sep) {
    std::string tekst;
    wpisz_liczbe(tekst, wartosc, sep);
    return tekst;
}

std::string z_miesiecy(float miesiace, S sep) {
    return "z " + liczba_tekstem(miesiace, sep) + " mies.";
}

// The words of the money steps, from the tax rules' row.
const TSlowaPrzepisow& slowa(R r) {
    return opis_przepisow(r.przepisy).slowa;
}

// An item with its line; the builders below name the rest.
struct TBudowa {
    TPozycjaRozbicia p;

    constexpr TBudowa& wiersz(std::string_view etykieta, TZapisLiczby zapis,
                              std::string_view pole) {
        p.etykieta = etykieta;
        p.zapis = zapis;
        p.pole = pole;
        return *this;
    }
    constexpr TBudowa& etykieta_systemu(std::string_view (*e)(const P&)) {
        p.etykieta_systemu = e;
        return *this;
    }
    constexpr TBudowa& zasada(std::string_view z) {
        p.zasada = z;
        return *this;
    }
    constexpr TBudowa& zasada_systemu(std::string_view (*z)(const P&)) {
        p.zasada_systemu = z;
        return *this;
    }
    constexpr TBudowa& zasada_z_wartosci(std::string (*z)(R, S)) {
        p.zasada_z_wartosci = z;
        return *this;
    }
    constexpr TBudowa& w_raporcie(bool (*w)(R)) {
        p.w_raporcie = w;
        return *this;
    }
    constexpr TBudowa& wliczany(bool TCoSieWlicza::*w) {
        p.wliczany = w;
        return *this;
    }
    constexpr TBudowa& bez_nazwy() {
        p.nazwana = false;
        return *this;
    }
    constexpr TBudowa& tylko_z_regula_wieku() {
        p.tylko_z_regula_wieku = true;
        return *this;
    }
};

constexpr TBudowa liczba(std::string_view nazwa, float (*f)(R)) {
    TBudowa b;
    b.p.nazwa = nazwa;
    b.p.liczba = f;
    return b;
}
constexpr TBudowa flaga(std::string_view nazwa, bool (*f)(R)) {
    TBudowa b;
    b.p.nazwa = nazwa;
    b.p.flaga = f;
    return b;
}

using Z = TZapisLiczby;

constexpr std::array POZYCJE = {
    liczba("miesiace_sluzby", [](R r) { return r.miesiace_sluzby; })
        .wiersz("Służba w Policji", Z::miesiace, "wysluga")
        .zasada("lata × 12 + miesiące")
        .p,
    liczba("miesiace_ponad_prog", [](R r) { return r.miesiace_ponad_prog; })
        .wiersz({}, Z::miesiace, "wysluga")
        .etykieta_systemu([](const P& s) { return s.etykieta_ponad_prog; })
        .zasada_systemu([](const P& s) { return s.zasada_ponad_prog; })
        .p,
    liczba("procent_podstawowy", [](R r) { return r.procent_podstawowy; })
        .wiersz("Procent podstawowy", Z::procent, "wysluga")
        .zasada_systemu([](const P& s) { return s.zasada_procentu_podstawowego; })
        .p,
    liczba("miesiace_at", [](R r) { return r.miesiace_at; }).p,
    liczba("procent_at", [](R r) { return r.procent_at; })
        .wiersz("Służba jako nurek lub AT", Z::procent, "wysluga")
        .wliczany(&TCoSieWlicza::at)
        .zasada_z_wartosci(
            [](R r, S sep) { return "2 % za rok, " + z_miesiecy(r.miesiace_at, sep); })
        .p,
    liczba("miesiace_lotnik", [](R r) { return r.miesiace_lotnik; }).p,
    liczba("procent_lotnik", [](R r) { return r.procent_lotnik; })
        .wiersz("Personel latający / pływający", Z::procent, "wysluga")
        .wliczany(&TCoSieWlicza::lotnik)
        .zasada_z_wartosci(
            [](R r, S sep) { return "1 % za rok, " + z_miesiecy(r.miesiace_lotnik, sep); })
        .p,
    liczba("miesiace_szkodliwe", [](R r) { return r.miesiace_szkodliwe; }).p,
    liczba("procent_szkodliwe", [](R r) { return r.procent_szkodliwe; })
        .wiersz("Służba w warunkach szkodliwych", Z::procent, "wysluga")
        .wliczany(&TCoSieWlicza::szkodliwe)
        .zasada_z_wartosci(
            [](R r, S sep) { return "0,5 % za rok, " + z_miesiecy(r.miesiace_szkodliwe, sep); })
        .p,
    liczba("suma_sluzby", [](R r) { return r.suma_sluzby; })
        .wiersz("Razem za służbę", Z::procent, "wysluga")
        .zasada("procent podstawowy i dodatki za służbę")
        .p,
    liczba("miesiace_cywil", [](R r) { return r.miesiace_cywil; }).p,
    liczba("procent_cywil", [](R r) { return r.procent_cywil; })
        .wiersz("Praca „w cywilu”", Z::procent, "wysluga")
        .wliczany(&TCoSieWlicza::cywil)
        .zasada_z_wartosci([](R r, S sep) {
            return "2,6 % za rok przez pierwsze 3 lata, 1,3 % za każdy dalszy rok, " +
                   z_miesiecy(r.miesiace_cywil, sep);
        })
        .p,
    liczba("miesiace_szkola", [](R r) { return r.miesiace_szkola; }).p,
    liczba("procent_szkola", [](R r) { return r.procent_szkola; })
        .wiersz("Szkoła / studia, lata nieskładkowe", Z::procent, "wysluga")
        .wliczany(&TCoSieWlicza::szkola)
        .zasada_z_wartosci(
            [](R r, S sep) { return "0,7 % za rok, " + z_miesiecy(r.miesiace_szkola, sep); })
        .p,
    liczba("suma_procentow", [](R r) { return r.suma_procentow; })
        .wiersz("Razem przed limitem", Z::procent, "wysluga")
        .zasada("służba, praca „w cywilu” i szkoła")
        .p,
    flaga("limit_75", [](R r) { return r.limit_75; })
        .wiersz({}, Z::kwota, "wysluga")
        .etykieta_systemu([](const P& s) { return s.limity.etykieta; })
        .zasada_systemu([](const P& s) { return s.limity.zasada; })
        .p,
    liczba("procenty_zdrowie", [](R r) { return r.procenty_zdrowie; })
        .wiersz("Procenty za zdrowie", Z::procent, "wysluga")
        .zasada_systemu([](const P& s) { return s.limity.zasada_zdrowia; })
        .wliczany(&TCoSieWlicza::procenty_zdrowie)
        .p,
    liczba("wysluga_ze_zdrowiem", [](R r) { return r.wysluga_ze_zdrowiem; })
        .wiersz("Razem ze zdrowiem", Z::procent, "wysluga")
        .zasada_systemu([](const P& s) { return s.limity.zasada_sumy; })
        .p,
    flaga("limit_80", [](R r) { return r.limit_80; })
        .wiersz({}, Z::kwota, "wysluga")
        .etykieta_systemu([](const P& s) { return s.limity.etykieta_ze_zdrowiem; })
        .zasada_systemu([](const P& s) { return s.limity.zasada_ze_zdrowiem; })
        .p,
    flaga("regula_wieku", [](R r) { return r.regula_wieku; })
        .tylko_z_regula_wieku()
        .wiersz("Wysługa 80 % za wiek", Z::kwota, "wysluga")
        .zasada_systemu([](const P& s) { return s.zasada_reguly_wieku; })
        .p,
    liczba("wysluga", [](R r) { return r.wynik.wysluga; })
        .wiersz("Wysługa w procentach", Z::kwota, "wysluga")
        .zasada("po limitach; procent podstawy")
        .p,
    liczba("podstawa", [](R r) { return r.wynik.podstawa; })
        .wiersz({}, Z::kwota, "podstawa")
        .etykieta_systemu([](const P& s) { return s.slowa_podstawy.etykieta; })
        .zasada_systemu([](const P& s) { return s.slowa_podstawy.zasada; })
        .p,
    liczba("emerytura_brutto", [](R r) { return r.wynik.emerytura_brutto; })
        .wiersz("Emerytura brutto", Z::kwota, "emerytura_brutto")
        .zasada("podstawa × wysługa %")
        .p,
    liczba("kasa_chorych", [](R r) { return r.wynik.kasa_chorych; })
        .wiersz("Kasa chorych", Z::kwota, "kasa_chorych")
        .zasada_z_wartosci([](R r, S) { return std::string(slowa(r).zasada_kasy_chorych); })
        .p,
    liczba("skladka_odliczana", [](R r) { return r.wynik.skladka_odliczana; })
        .wiersz("Składka odliczana od podatku", Z::kwota, "podatek_dochodowy")
        .zasada_z_wartosci([](R r, S) { return std::string(slowa(r).zasada_skladki_odliczanej); })
        .p,
    liczba("podstawa_opodatkowania", [](R r) { return *r.podstawa_opodatkowania; })
        .bez_nazwy()
        .wiersz("Podstawa opodatkowania", Z::kwota, "podatek_dochodowy")
        .zasada_z_wartosci(
            [](R r, S) { return std::string(slowa(r).zasada_podstawy_opodatkowania); })
        .w_raporcie([](R r) { return r.podstawa_opodatkowania.has_value(); })
        .p,
    liczba("podatek_przed_zaokragleniem", [](R r) { return r.podatek_przed_zaokragleniem; })
        .wiersz("Podatek przed zaokrągleniem", Z::kwota, "podatek_dochodowy")
        .zasada_z_wartosci(
            [](R r, S) { return std::string(slowa(r).zasada_podatku_przed_zaokragleniem); })
        .p,
    liczba("podatek_dochodowy", [](R r) { return r.wynik.podatek_dochodowy; })
        .wiersz("Podatek dochodowy", Z::kwota, "podatek_dochodowy")
        .zasada_z_wartosci([](R r, S) { return std::string(slowa(r).zasada_podatku); })
        .p,
    liczba("netto", [](R r) { return r.wynik.netto; })
        .wiersz("Emerytura na rękę", Z::kwota, {})
        .zasada("brutto − kasa chorych − podatek")
        .p,
};

// How many named texts the systems have together, counted from the items and the systems' rows.
constexpr std::size_t liczba_nazw() {
    std::size_t n = 0;
    for (const TParametrySystemu& s : wiersze_pokazywane())
        for (const TPozycjaRozbicia& p : POZYCJE)
            n += nazwana_w_systemie(p, s) ? 1 : 0;
    return n;
}
static_assert(liczba_nazw() == LICZBA_SZCZEGOLOW,
              "LICZBA_SZCZEGOLOW counts the named items of every system");

// "stary_miesiace_sluzby" ... "nowy_netto", kept alive for the views in NAZWY_SZCZEGOLOW.
std::array<std::string, LICZBA_SZCZEGOLOW> zloz_nazwy() {
    std::array<std::string, LICZBA_SZCZEGOLOW> nazwy;
    std::size_t i = 0;
    for (const TParametrySystemu& s : wiersze_pokazywane())
        for (const TPozycjaRozbicia& p : POZYCJE)
            if (nazwana_w_systemie(p, s))
                nazwy.at(i++) = std::string(nazwa_systemu(s.system)) + "_" + std::string(p.nazwa);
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
    return liczba_tekstem(p.liczba(r), sep);
}

std::optional<TWierszRaportu> wiersz_pozycji(const TPozycjaRozbicia& p, const TRozbicieWariantu& r,
                                             const TSeparatory& sep) {
    const TParametrySystemu& s = parametry_systemu(r.system);
    if ((p.etykieta.empty() && !p.etykieta_systemu) || (p.tylko_z_regula_wieku && !s.wiek_reguly) ||
        (p.w_raporcie && !p.w_raporcie(r)))
        return std::nullopt;
    TWierszRaportu w;
    w.nazwa = std::string(p.nazwa);
    w.etykieta = std::string(p.etykieta_systemu ? p.etykieta_systemu(s) : p.etykieta);
    w.tekst = tekst_pozycji(p, r, sep);
    if (!p.flaga && p.zapis == TZapisLiczby::miesiace)
        w.tekst += " mies.";
    else if (!p.flaga && p.zapis == TZapisLiczby::procent)
        w.tekst += " %";
    if (p.wliczany && !(s.wlicza.*p.wliczany))
        w.zasada = "nie wlicza się w tym systemie";
    else
        w.zasada = p.zasada_z_wartosci
                       ? p.zasada_z_wartosci(r, sep)
                       : std::string(p.zasada_systemu ? p.zasada_systemu(s) : p.zasada);
    // A today shown in the group `wyniki` has a box for each step; otherwise every line
    // explains the system's net-pension box.
    w.pole = std::string(
        s.dzis_w_grupie_wynikow && !p.pole.empty() ? p.pole : nazwa_pola_netto(r.system, 0));
    return w;
}

} // namespace detail

const std::array<std::string_view, LICZBA_SZCZEGOLOW> NAZWY_SZCZEGOLOW = [] {
    std::array<std::string_view, LICZBA_SZCZEGOLOW> widoki;
    for (std::size_t i = 0; i < LICZBA_SZCZEGOLOW; ++i)
        widoki[i] = detail::NAZWY[i];
    return widoki;
}();

} // namespace zorvan
