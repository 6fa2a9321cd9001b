#include "ustawa_wzorcowa.h"

#include "rozszerzona/rozszerzona.h"
#include "wzorcowy_format.h"
#include "wzorcowy_odczyt.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <regex>
#include <stdexcept>

namespace zorvan::weryfikacja {

namespace {

using ext = detail::TRozszerzona;

// --- the date -----------------------------------------------------------------------------------

bool dzien_kalendarza(const TDataWzorca& d) {
    const std::chrono::year_month_day dzien{std::chrono::year(d.rok),
                                            std::chrono::month(static_cast<unsigned>(d.miesiac)),
                                            std::chrono::day(static_cast<unsigned>(d.dzien))};
    return dzien.ok() && d.rok >= 1900 && d.rok <= 2099;
}

// --- the steps ----------------------------------------------------------------------------------

// One twelfth rounded to the 64-bit significand, as the division gives it.
const ext TWELFTH = ext(1) / ext(12);

float zapisz(ext wartosc) {
    const float f = wartosc.na_float();
    if (!std::isfinite(f))
        throw std::logic_error("a step beyond the single range");
    return f;
}

ext e(float f) {
    return ext(f);
}

float wczytaj(const std::string& tekst, const TSeparatory& sep) {
    const TOdczyt o = wzorcowy_odczyt(tekst, sep);
    if (o.rodzaj != TRodzajOdczytu::liczba)
        throw std::logic_error("an input that is not a number: " + tekst);
    return std::bit_cast<float>(o.bity);
}

struct TDane {
    float dochod, podwyzka, zdrowie;
    float lata_policja, miesiace_policja;
    // Years and months of the periods besides the police years, in the formula's order.
    float at[2], lotnik[2], szkodliwe[2], cywil[2], szkola[2];
};

TDane wczytaj_dane(const TPolaFormularza& p, const TSeparatory& sep) {
    const auto w = [&](const std::string& t) { return wczytaj(t, sep); };
    return {w(p.dochod_brutto),
            w(p.podwyzka_brutto),
            w(p.procenty_zdrowie),
            w(p.lata_policja),
            w(p.miesiace_policja),
            {w(p.lata_at), w(p.miesiace_at)},
            {w(p.lata_lotnik), w(p.miesiace_lotnik)},
            {w(p.lata_szkodliwe), w(p.miesiace_szkodliwe)},
            {w(p.lata_cywil), w(p.miesiace_cywil)},
            {w(p.lata_szkola), w(p.miesiace_szkola)}};
}

float miesiace(const float (&okres)[2]) {
    return zapisz(e(okres[0]) * ext(12) + e(okres[1]));
}

// A period's rate: a twelfth of its months times the rate per year.
float za_okres(const float (&okres)[2], ext za_rok) {
    return zapisz((TWELFTH * e(miesiace(okres))) * za_rok);
}

// Civilian work: 2,6 a year for three years, 1,3 for each year beyond.
float za_prace_cywilna(const float (&okres)[2]) {
    const float m = miesiace(okres);
    if (m > 36.0f)
        return zapisz(((e(m) - ext(36)) * TWELFTH) * ext(1.3) + ext(7.8));
    return zapisz((TWELFTH * e(m)) * ext(2.6));
}

// Police service at leaving, in months: the stored inputs, then 12 a further year.
ext sluzba(const TDane& d, int k) {
    return (e(d.lata_policja) * ext(12) + e(d.miesiace_policja)) + ext(12 * k);
}

// Art. 15: 40 for 15 years, 2,6 a year beyond (months in proportion); the special service; then
// civilian work and school, which art. 15a leaves out; 75 at most; the health percentage on top,
// 80 at most.
float wysluga_art_15(const TDane& d, int k, bool z_okresami_przed_sluzba) {
    const float ponad = zapisz(sluzba(d, k) - ext(180));
    const float podstawowy = zapisz((TWELFTH * e(ponad)) * ext(2.6) + ext(40));
    const float w_sluzbie =
        zapisz(((e(podstawowy) + e(za_okres(d.at, ext(2)))) + e(za_okres(d.lotnik, ext(1)))) +
               e(za_okres(d.szkodliwe, ext(0.5))));
    const float cywil = z_okresami_przed_sluzba ? za_prace_cywilna(d.cywil) : 0.0f;
    const float szkola = z_okresami_przed_sluzba ? za_okres(d.szkola, ext(0.7)) : 0.0f;
    float w = zapisz((e(w_sluzbie) + e(cywil)) + e(szkola));
    if (w > 75.0f)
        w = 75.0f;
    w = zapisz(e(w) + e(d.zdrowie));
    return w > 80.0f ? 80.0f : w;
}

// Art. 18e: 60 for 25 years, 3 a year beyond (months in proportion), 75 at most (art. 18g).
float wysluga_art_18e(const TDane& d, int k) {
    const float ponad = zapisz(sluzba(d, k) - ext(300));
    const float w = zapisz((TWELFTH * e(ponad)) * ext(3.0f) + ext(60));
    return w > 75.0f ? 75.0f : w;
}

// Gross, the health contribution, the tax and the net from the base and the rate.
float netto(float podstawa, float wysluga, TPodatekWzorca podatek) {
    const float brutto = zapisz((e(podstawa) * e(wysluga)) * ext(0.01));
    const float kasa = zapisz(e(brutto) * ext(0.09));
    double zaliczka = 0;
    if (podatek == TPodatekWzorca::rok_2009) {
        // 18 % of gross less 46,34 less the deductible 7,75 %, to the nearest złoty, halves to
        // even; it may be negative.
        const float odliczana = zapisz(e(brutto) * ext(0.0775));
        const float przed = zapisz(((e(brutto) * ext(0.18)) - ext(46.34)) - e(odliczana));
        zaliczka = static_cast<double>(std::llrint(static_cast<double>(przed)));
    } else {
        // Gross to whole złoty, 50 groszy up; 12 % less 300, above 10 000 900 plus 32 % of the
        // excess; to whole złoty, 50 groszy up; never below 0.
        const float podstawa_podatku =
            zapisz(ext(static_cast<double>(std::llround(static_cast<double>(brutto)))));
        const float przed =
            podstawa_podatku > 10000.0f
                ? zapisz(((e(podstawa_podatku) - ext(10000)) * ext(0.32)) + ext(900))
                : zapisz((e(podstawa_podatku) * ext(0.12)) - ext(300));
        zaliczka = static_cast<double>(std::llround(static_cast<double>(przed)));
        if (!(zaliczka > 0))
            zaliczka = 0;
    }
    const float podatek_zl = zapisz(ext(zaliczka));
    return zapisz((e(brutto) - e(kasa)) - e(podatek_zl));
}

std::string tekst(float f, const TSeparatory& sep) {
    return wzorcowy_format(std::bit_cast<std::uint32_t>(f), sep);
}

// (own / w18e − 1) · 100 exactly, halves away from zero, in tenths. Both rates are at least 1, so
// each is a whole multiple of 2^-23.
std::string prog(float wlasna, float w18e, const TSeparatory& sep) {
    const auto skala = [](float f) { return static_cast<std::int64_t>(std::ldexp(f, 23)); };
    const std::int64_t a = skala(wlasna), b = skala(w18e);
    const std::int64_t n = 1000 * (a - b);
    const std::int64_t modul = (2 * (n < 0 ? -n : n) + b) / (2 * b);
    const std::int64_t dziesiate = n < 0 ? -modul : modul;
    const std::int64_t m = dziesiate < 0 ? -dziesiate : dziesiate;
    return (dziesiate < 0 ? "-" : "") + std::to_string(m / 10) + sep.separator_dziesietny +
           std::to_string(m % 10);
}

} // namespace

std::optional<TDataWzorca> data_wzorcowa(const std::string& t, bool& pusta) {
    pusta = t.find_first_not_of(' ') == std::string::npos;
    static const std::regex iso("^ *([0-9]{4})-([0-9]{2})-([0-9]{2}) *$");
    static const std::regex polska("^ *([0-9]{2})\\.([0-9]{2})\\.([0-9]{4}) *$");
    std::smatch m;
    TDataWzorca d;
    if (std::regex_match(t, m, iso))
        d = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
    else if (std::regex_match(t, m, polska))
        d = {std::stoi(m[3]), std::stoi(m[2]), std::stoi(m[1])};
    else
        return std::nullopt;
    if (!dzien_kalendarza(d))
        return std::nullopt;
    return d;
}

TPrzepisWzorca przepis_wzorcowy(const TDataWzorca& d) {
    const int dzien = d.rok * 10000 + d.miesiac * 100 + d.dzien;
    if (dzien <= 19990101)
        return TPrzepisWzorca::art_15;
    return dzien <= 20121231 ? TPrzepisWzorca::art_15a : TPrzepisWzorca::art_18e;
}

TUstawaWzorca ustawa_wzorcowa(const TPolaFormularza& pola, const std::string& data_tekst,
                              TPodatekWzorca podatek, const TSeparatory& sep) {
    TUstawaWzorca u;
    bool pusta = false;
    const std::optional<TDataWzorca> data = data_wzorcowa(data_tekst, pusta);
    if (pusta) {
        u.przepis = "BRAK DATY PRZYJĘCIA";
        return u;
    }
    if (!data)
        throw std::invalid_argument("not a date: " + data_tekst);
    const TPrzepisWzorca przepis = przepis_wzorcowy(*data);
    u.przepis = przepis == TPrzepisWzorca::art_15    ? "art. 15"
                : przepis == TPrzepisWzorca::art_15a ? "art. 15a"
                                                     : "art. 18e";

    const TDane d = wczytaj_dane(pola, sep);
    // Art. 18f's base is the average pay of ten calendar years; it is taken as today's pay with
    // the raise and a thirteenth salary, the base of art. 15 and 15a.
    const float podstawa = zapisz(((e(d.dochod) + e(d.podwyzka)) * ext(13)) * TWELFTH);
    for (int k = 0; k <= 20; ++k) {
        TRokUstawyWzorca& r = u.lata[static_cast<std::size_t>(k)];
        const ext m = sluzba(d, k);
        const bool ma_25_lat = m >= ext(300);
        std::optional<float> wysluga;
        if (przepis == TPrzepisWzorca::art_18e) {
            if (ma_25_lat)
                wysluga = wysluga_art_18e(d, k);
        } else if (m >= ext(180)) {
            wysluga = wysluga_art_15(d, k, przepis == TPrzepisWzorca::art_15);
        }
        r.netto = wysluga ? tekst(netto(podstawa, *wysluga, podatek), sep) : "BRAK";
        r.wysluga = wysluga ? tekst(*wysluga, sep) : "BRAK";
        if (przepis != TPrzepisWzorca::art_18e && ma_25_lat) {
            const float w18e = wysluga_art_18e(d, k);
            r.wybor = tekst(netto(podstawa, w18e, podatek), sep);
            r.wybor_prog = prog(*wysluga, w18e, sep);
        }
    }
    return u;
}

} // namespace zorvan::weryfikacja
