// The sixty named texts of a decision, as the command line, the batch and the page write them.
// A batch writes them for every row, so the numbers are written two digits at a time into a
// buffer kept from row to row.
#include "liczby_decyzji.h"
#include "zorvan/decyzja.h"

#include <cstring>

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

namespace {

constexpr std::size_t MIEJSCE = TTekstyDecyzjiWiersza::MIEJSCE_TEKSTU;

// The two digits of n < 100.
char* dwie_cyfry(std::uint64_t n, char* koniec) {
    *--koniec = static_cast<char>('0' + n % 10);
    *--koniec = static_cast<char>('0' + n / 10);
    return koniec;
}

// The digits of `n`, written backwards from `koniec`; returns where they start.
char* cyfry_od_konca(std::uint64_t n, char* koniec) {
    while (n >= 100) {
        koniec = dwie_cyfry(n % 100, koniec);
        n /= 100;
    }
    if (n >= 10)
        return dwie_cyfry(n, koniec);
    *--koniec = static_cast<char>('0' + n);
    return koniec;
}

// The texts below are written backwards, ending at `koniec`, at most MIEJSCE bytes.
std::string_view napisz_liczbe(std::int64_t n, char* const koniec) {
    const bool ujemna = n < 0;
    char* p = cyfry_od_konca(
        ujemna ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n), koniec);
    if (ujemna)
        *--p = '-';
    return {p, static_cast<std::size_t>(koniec - p)};
}

// `s` written just before `p`; returns where it starts. A separator is at most four bytes.
char* przed(char* p, const std::string& s) {
    for (std::size_t i = s.size(); i-- > 0;)
        *--p = s[i];
    return p;
}

std::string_view napisz_grosze(std::int64_t grosze, const TSeparatory& sep, char* const koniec) {
    // The magnitude unsigned, so that the smallest 64-bit value has one too.
    const bool ujemna = grosze < 0;
    std::uint64_t wartosc =
        ujemna ? 0 - static_cast<std::uint64_t>(grosze) : static_cast<std::uint64_t>(grosze);
    char* p = dwie_cyfry(wartosc % 100, koniec);
    p = przed(p, sep.separator_dziesietny);
    std::uint64_t zlote = wartosc / 100;
    if (!sep.separator_tysiecy.empty()) {
        // Full groups of three, each after its separator, then the first group.
        for (; zlote >= 1000; zlote /= 1000) {
            const std::uint64_t grupa = zlote % 1000;
            p = dwie_cyfry(grupa % 100, p);
            *--p = static_cast<char>('0' + grupa / 100);
            p = przed(p, sep.separator_tysiecy);
        }
    }
    p = cyfry_od_konca(zlote, p);
    if (ujemna)
        *--p = '-';
    return {p, static_cast<std::size_t>(koniec - p)};
}

} // namespace

std::string znaki_tekstow_decyzji(const TSeparatory& sep) {
    std::string znaki = "0123456789-";
    for (const std::string_view slowo : {TEKST_BRAK, TEKST_NIGDY, TEKST_POZA_ZAKRESEM})
        znaki += slowo;
    return znaki + sep.separator_dziesietny + sep.separator_tysiecy;
}

std::string tekst_grosze(std::int64_t grosze, const TSeparatory& sep) {
    char bufor[MIEJSCE];
    return std::string(napisz_grosze(grosze, sep, bufor + MIEJSCE));
}

namespace detail {

void wypisz_teksty(const TLiczbyDecyzji& liczby, const TSeparatory& sep,
                   TTekstyDecyzjiWiersza& teksty) {
    std::size_t i = 0;
    // Text i written into slot i of the buffer.
    const auto liczba = [&](std::int64_t n) {
        teksty.ustaw(i, napisz_liczbe(n, teksty.miejsce(i) + MIEJSCE));
        ++i;
    };
    const auto staly = [&](std::string_view t) { teksty.ustaw(i++, t); };
    for (const TLiczbySystemu& s : liczby.systemy) {
        if (s.stan != TStanDecyzji::kwoty) {
            const std::string_view t =
                s.stan == TStanDecyzji::brak ? TEKST_BRAK : TEKST_POZA_ZAKRESEM;
            for (std::size_t j = 0; j < LICZBA_POL_DECYZJI_SYSTEMU; ++j)
                staly(t);
            continue;
        }
        liczba(s.od);
        liczba(s.najwyzsza_od);
        for (int k = 1; k <= LATA_PROGNOZY; ++k) {
            const std::size_t r = static_cast<std::size_t>(k);
            if (!s.jest[r])
                staly(TEKST_BRAK);
            else if (k == s.od)
                staly({});
            else if (s.nigdy[r])
                staly(TEKST_NIGDY);
            else
                liczba(s.zwrot[r]);
        }
        for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
            if (s.najlepsze[j] < 0) {
                staly(TEKST_BRAK);
                staly(TEKST_BRAK);
            } else {
                liczba(s.najlepsze[j]);
                teksty.ustaw(i, napisz_grosze(s.suma[j], sep, teksty.miejsce(i) + MIEJSCE));
                ++i;
            }
        }
    }
}

} // namespace detail

namespace {

// The figures the texts are written from, out of the model.
detail::TLiczbyDecyzji liczby_z_modelu(const TDecyzja& d) {
    detail::TLiczbyDecyzji l;
    l.wiek_miesiecy = d.wiek_miesiecy;
    for (std::size_t i = 0; i < SYSTEMY.size() && i < d.systemy.size(); ++i) {
        const TDecyzjaSystemu& s = d.systemy[i];
        detail::TLiczbySystemu& t = l.systemy[i];
        t.stan = s.stan;
        t.od = s.od.value_or(0);
        t.najwyzsza_od = s.najwyzsza_od.value_or(0);
        for (std::size_t k = 0; k < detail::LICZBA_LAT_DECYZJI; ++k) {
            t.jest[k] = s.lata[k].emerytura.has_value();
            t.nigdy[k] = s.lata[k].zwrot_nigdy;
            t.zwrot[k] = s.lata[k].zwrot_miesiecy.value_or(0);
        }
        for (std::size_t j = 0; j < detail::LICZBA_HORYZONTOW; ++j) {
            t.najlepsze[j] = s.horyzonty[j].najlepsze_lata.value_or(-1);
            t.suma[j] = s.horyzonty[j].suma.value_or(0);
        }
    }
    return l;
}

} // namespace

std::array<std::string, LICZBA_POL_DECYZJI> teksty_decyzji(const std::optional<TDecyzja>& decyzja,
                                                           const TSeparatory& sep) {
    std::array<std::string, LICZBA_POL_DECYZJI> teksty;
    if (!decyzja)
        return teksty;
    TTekstyDecyzjiWiersza wiersz;
    detail::wypisz_teksty(liczby_z_modelu(*decyzja), sep, wiersz);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
        teksty[i] = wiersz[i];
    return teksty;
}

void wypisz_teksty_decyzji(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                           const TSeparatory& sep, TTekstyDecyzjiWiersza& teksty) {
    detail::TLiczbyDecyzji liczby;
    if (detail::policz_decyzje(pola, koniec, sep, liczby))
        detail::wypisz_teksty(liczby, sep, teksty);
    else
        for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
            teksty.ustaw(i, {});
}

} // namespace zorvan
