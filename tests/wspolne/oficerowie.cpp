#include "oficerowie.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace zorvan::testy {

namespace {

std::string liczba(double x, int miejsca, char dziesietny) {
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", miejsca, x);
    std::string s = t;
    for (char& c : s)
        if (c == '.')
            c = dziesietny;
    return s;
}

std::string calkowita(TLosowe& los, int od, int do_) {
    return std::to_string(los.z_przedzialu(od, do_));
}

// Texts at the edges: the checks' limits, negative and fractional values where only the upper
// limit is checked, exponents, long digit strings, values that overflow or cannot be read.
std::string skrajny_tekst(TLosowe& los, char d, const std::string& zwykly) {
    const std::string sep(1, d);
    switch (los.ponizej(16)) {
    case 0:
        return "-" + zwykly;
    case 1:
        return "1E" + calkowita(los, -45, 40);
    case 2:
        return "-1E" + calkowita(los, -45, 40);
    case 3:
        return zwykly + sep + "00000000000000000000" + calkowita(los, 1, 9);
    case 4:
        return "1E-19";
    case 5:
        return "-1E-19";
    case 6:
        return zwykly + "E500";
    case 7:
        return "  " + zwykly + " ";
    case 8:
        return sep + calkowita(los, 0, 99999);
    case 9:
        return zwykly + sep;
    case 10:
        return los.moneta() ? "abc" : "";
    case 11:
        return "99999" + sep + "995";
    case 12:
        return calkowita(los, 0, 60) + sep + "99999999999999999999999";
    case 13:
        return "1" + std::string(los.moneta() ? "" : "0") + sep + "5e" + calkowita(los, -3, 3);
    default:
        return zwykly;
    }
}

} // namespace

TOficer realistyczny(TLosowe& los, char d) {
    TOficer o; // every input "0"
    o.dochod_brutto =
        los.moneta() ? calkowita(los, 1000, 20000)
                     : liczba(static_cast<double>(los.z_przedzialu(100000, 2000000)) / 100, 2, d);
    o.podwyzka_brutto = los.ponizej(3) == 0 ? "0" : calkowita(los, 0, 3000);
    o.procenty_zdrowie = los.ponizej(3) == 0 ? calkowita(los, 0, 15) : "0";
    const auto sluzba = los.z_przedzialu(3, 42);
    o.lata_policja = std::to_string(sluzba);
    o.miesiace_policja = calkowita(los, 0, 11);
    using P = std::string TPolaFormularza::*;
    for (const auto& [lata, miesiace] : {std::pair<P, P>{&TOficer::lata_at, &TOficer::miesiace_at},
                                         {&TOficer::lata_lotnik, &TOficer::miesiace_lotnik},
                                         {&TOficer::lata_szkodliwe, &TOficer::miesiace_szkodliwe}})
        if (los.ponizej(5) == 0) {
            o.*lata = calkowita(los, 0, 10);
            o.*miesiace = calkowita(los, 0, 11);
        }
    if (los.moneta()) {
        o.lata_cywil = calkowita(los, 0, 15);
        o.miesiace_cywil = calkowita(los, 0, 11);
    }
    if (los.moneta()) {
        o.lata_szkola = calkowita(los, 0, 6);
        o.miesiace_szkola = calkowita(los, 0, 11);
    }
    o.lata_wiek = std::to_string(sluzba + los.z_przedzialu(18, 35));
    return o;
}

// A pay in [1024, 16384): the midpoint is written out in full (at most 24 digits), then, at
// random, nudged by a unit far below, so the extended reading must round once, to 64 bits,
// before the float.
std::string polowa_miedzy_floatami(TLosowe& los, char d) {
    const auto ulp_wykladnik = static_cast<int>(los.z_przedzialu(-14, -10)); // 2^-14 .. 2^-10
    const auto m = static_cast<long long>(los.z_przedzialu(1 << 23, (1 << 24) - 1));
    // (2m + 1) * 2^(e - 1) with e = ulp_wykladnik: exact as (2m + 1) * 5^(1 - e) / 10^(1 - e).
    const int miejsca = 1 - ulp_wykladnik;
    unsigned long long licznik = static_cast<unsigned long long>(2 * m + 1);
    for (int i = 0; i < miejsca; ++i)
        licznik *= 5;
    std::string cyfry = std::to_string(licznik);
    while (static_cast<int>(cyfry.size()) <= miejsca)
        cyfry.insert(cyfry.begin(), '0');
    std::string t = cyfry.substr(0, cyfry.size() - static_cast<std::size_t>(miejsca)) + d +
                    cyfry.substr(cyfry.size() - static_cast<std::size_t>(miejsca));
    switch (los.ponizej(3)) {
    case 0:
        t += "00000001";
        break;
    case 1: // one unit less in the last place, then nines: just below the midpoint
        t.back() = static_cast<char>(t.back() - 1);
        t += "99999999";
        break;
    default:
        break;
    }
    return t;
}

TOficer skrajny(TLosowe& los, char d) {
    TOficer o = realistyczny(los, d);
    const auto ile = los.z_przedzialu(1, 4);
    for (std::int64_t i = 0; i < ile; ++i) {
        const auto p = static_cast<std::size_t>(los.ponizej(16));
        pole_wejsciowe(o, p) = skrajny_tekst(los, d, pole_wejsciowe(o, p));
    }
    // Limits exactly, and the age just 18 above the service (the check takes the unrounded
    // extended difference).
    switch (los.ponizej(6)) {
    case 0:
        o.dochod_brutto = los.moneta() ? "1000" : "20000";
        break;
    case 1:
        o.lata_wiek = "18";
        o.lata_policja = los.moneta() ? "1E-19" : "-1E-19";
        break;
    case 2:
        o.dochod_brutto = polowa_miedzy_floatami(los, d);
        break;
    default:
        break;
    }
    return o;
}

std::string liczba_uzytkownika(TLosowe& los, int od, int do_wlacznie, char d) {
    const auto calosc = los.z_przedzialu(od, do_wlacznie);
    const std::string tekst = std::to_string(calosc);
    switch (los.ponizej(6)) {
    case 0:
    case 1:
        return tekst;
    case 2:
        return calosc >= 0 && calosc < do_wlacznie ? tekst + d + calkowita(los, 0, 99) : tekst;
    case 3:
        return " " + tekst + " ";
    case 4:
        return calosc >= 0 ? "+" + tekst : tekst;
    default: { // 1234 as "1,234E3", -56 as "-5,6E1"
        const std::string cyfry = std::to_string(calosc < 0 ? -calosc : calosc);
        return (calosc < 0 ? "-" : "") + cyfry.substr(0, 1) + d + cyfry.substr(1) + "0E" +
               std::to_string(cyfry.size() - 1);
    }
    }
}

std::string w_granicach(TLosowe& los, std::size_t pole, char d) {
    const std::string_view nazwa = NAZWY_POL_WEJSCIOWYCH.at(pole);
    if (nazwa == "dochod_brutto")
        return liczba_uzytkownika(los, 1000, 20000, d);
    if (nazwa == "podwyzka_brutto")
        return liczba_uzytkownika(los, 0, 10000, d);
    if (nazwa == "procenty_zdrowie")
        return liczba_uzytkownika(los, 0, 100, d);
    if (nazwa == "lata_wiek")
        return liczba_uzytkownika(los, 18, 98, d);
    return liczba_uzytkownika(los, 0, nazwa.starts_with("miesiace_") ? 11 : 60, d);
}

std::string ponad_limit(TLosowe& los, std::size_t pole, char d) {
    const std::string_view nazwa = NAZWY_POL_WEJSCIOWYCH.at(pole);
    if (nazwa == "dochod_brutto")
        return los.moneta() ? liczba_uzytkownika(los, -5000, 999, d)
                            : liczba_uzytkownika(los, 20001, 99999, d);
    if (nazwa == "podwyzka_brutto")
        return liczba_uzytkownika(los, 10001, 50000, d);
    if (nazwa == "procenty_zdrowie")
        return liczba_uzytkownika(los, 101, 1000, d);
    if (nazwa == "lata_wiek")
        return los.moneta() ? liczba_uzytkownika(los, 99, 500, d)
                            : liczba_uzytkownika(los, 0, 17, d);
    return nazwa.starts_with("miesiace_") ? liczba_uzytkownika(los, 12, 100, d)
                                          : liczba_uzytkownika(los, 61, 300, d);
}

std::string nieczytelny(TLosowe& los, char d) {
    const char inny = d == ',' ? '.' : ',';
    switch (los.ponizej(4)) {
    case 0: // very long runs of one digit, most beyond the single range
        return std::string(static_cast<std::size_t>(los.z_przedzialu(20, 400)),
                           static_cast<char>('0' + los.z_przedzialu(1, 9)));
    case 1: { // a valid number with one character too many
        const char zbedny[] = {'x', inny, ';', '_', '/', '\n'};
        return liczba_uzytkownika(los, 0, 50, d) + zbedny[los.ponizej(std::size(zbedny))];
    }
    default: {
        const std::string stale[] = {
            "",
            " ",
            "abc",
            std::string("1") + inny + "5",
            std::string("4000") + inny + "00",
            "\t5",
            "5\t",
            "1 234",
            "12zł",
            "- 5",
            "--5",
            "E5",
            "1E5000",
            std::string("1") + d + "5" + d + "5",
            "<b>1</b>",
            "'%s'",
            "0x10",
            "١٢٣", // Arabic-Indic digits
            "\xff\xfe"
            "12", // bytes that are not UTF-8
            "\xc3\x28"
            "5", // a broken two-byte sequence
        };
        return stale[los.ponizej(std::size(stale))];
    }
    }
}

std::string skrajna_wartosc(TLosowe& los, char d) {
    static const char* const STALE[] = {
        "1E39",         "-1E20",         "-3E37",         "1E-45",          "99999,995", "-1E38",
        "3,4028235E38", "-3,4028235E38", "3,40282357E38", "1E-4950",        "1E499",     "-0",
        "0,000000001",  "-1E10",         "-9E18",         "1,17549435E-38", "19999,999", "1000",
        "20000",        "-60",           "-2E22",         "-1E25",          "-5E30",
        "1e+", // taken, to a user's surprise, as 1
    };
    std::string t =
        los.ponizej(5) == 0 // a long but readable number
            ? std::string(static_cast<std::size_t>(los.z_przedzialu(20, 45)), '9') + ",5E-20"
            : STALE[los.ponizej(std::size(STALE))];
    for (char& c : t)
        if (c == ',')
            c = d;
    return t;
}

std::string naglowek_csv(char rozdzielacz) {
    std::string wiersz;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i) {
        if (i > 0)
            wiersz += rozdzielacz;
        wiersz += NAZWY_POL_WEJSCIOWYCH[i];
    }
    return wiersz + "\r\n";
}

TOficer do_wpisania(TLosowe& los, char d) {
    const auto pole = [&los] {
        return static_cast<std::size_t>(los.ponizej(LICZBA_POL_WEJSCIOWYCH));
    };
    switch (los.ponizej(6)) {
    case 0:
    case 1:
        return realistyczny(los, d);
    case 2: {
        TOficer o = realistyczny(los, d);
        const std::size_t p = pole();
        pole_wejsciowe(o, p) = ponad_limit(los, p, d);
        return o;
    }
    case 3: {
        TOficer o = realistyczny(los, d);
        std::string tekst;
        do
            tekst = nieczytelny(los, d);
        while (tekst.find_first_of("\r\n") != std::string::npos);
        pole_wejsciowe(o, pole()) = tekst;
        return o;
    }
    case 4:
        return skrajny(los, d);
    default: { // one value at the edge among texts that pass: the formula's own errors
        TOficer o = realistyczny(los, d);
        pole_wejsciowe(o, pole()) = skrajna_wartosc(los, d);
        return o;
    }
    }
}

std::string wiersz_csv(const TOficer& o, char rozdzielacz) {
    std::string wiersz;
    for (std::size_t i = 0; i < LICZBA_POL_WEJSCIOWYCH; ++i) {
        if (i > 0)
            wiersz += rozdzielacz;
        const std::string& t = pole_wejsciowe(o, i);
        const bool cytat =
            t.find_first_of(std::string{rozdzielacz, '"', '\r', '\n'}) != std::string::npos ||
            (!t.empty() && (t.front() == ' ' || t.back() == ' '));
        if (!cytat) {
            wiersz += t;
            continue;
        }
        wiersz += '"';
        for (const char c : t) {
            if (c == '"') // a quote inside the text is doubled
                wiersz += '"';
            wiersz += c;
        }
        wiersz += '"';
    }
    return wiersz + "\r\n";
}

#if LDBL_MANT_DIG == 64

namespace {

// The first steps of the formula, evaluated with intermediate steps of type T: where the
// extended format and binary64 store different floats, an evaluation that is not exactly 64
// bits wide is likely to show another cent.
template <class T> std::array<float, 6> kroki(float dochod, float podwyzka, float wysluga) {
    const T dwunasta = T(1) / T(12);
    const float podstawa = static_cast<float>(((T(dochod) + T(podwyzka)) * T(13)) * dwunasta);
    const float brutto = static_cast<float>((T(podstawa) * T(wysluga)) * T(0.01));
    const float kasa = static_cast<float>(T(brutto) * T(0.09));
    const float odliczana = static_cast<float>(T(brutto) * T(0.0775));
    const float podatek = static_cast<float>(((T(brutto) * T(0.18)) - T(46.34)) - T(odliczana));
    const float netto = static_cast<float>((T(brutto) - T(kasa)) - T(std::nearbyint(podatek)));
    return {podstawa, brutto, kasa, odliczana, podatek, netto};
}

} // namespace

TOficer na_granicy_zaokraglenia(TLosowe& los, char d) {
    TOficer o = realistyczny(los, d);
    for (int proba = 0; proba < 2000; ++proba) {
        const double grosze = static_cast<double>(los.z_przedzialu(100000, 2000000));
        const auto lata = los.z_przedzialu(15, 30);
        const float wysluga = static_cast<float>(40 + (lata - 15) * 2.6);
        const std::string tekst = liczba(grosze / 100, 2, '.');
        const float dochod = std::strtof(tekst.c_str(), nullptr);
        if (kroki<long double>(dochod, 0, wysluga) != kroki<double>(dochod, 0, wysluga)) {
            o = TOficer{};
            o.dochod_brutto = liczba(grosze / 100, 2, d);
            o.lata_policja = std::to_string(lata);
            o.lata_wiek = std::to_string(lata + 25);
            return o;
        }
    }
    return o;
}

TOficer oficer(TLosowe& los, char dziesietny) {
    switch (los.ponizej(10)) {
    case 0:
    case 1:
        return na_granicy_zaokraglenia(los, dziesietny);
    case 2:
        return [&] {
            TOficer o = realistyczny(los, dziesietny);
            o.dochod_brutto = polowa_miedzy_floatami(los, dziesietny);
            return o;
        }();
    case 3:
    case 4:
        return skrajny(los, dziesietny);
    default:
        return realistyczny(los, dziesietny);
    }
}

#endif

} // namespace zorvan::testy
