// The sixty named texts of a decision, as the command line, the batch and the page write them.
// A batch writes them for every row, so the numbers are written into a small buffer and assigned
// to strings that keep their memory.
#include "liczby_decyzji.h"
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

namespace {

// Room for the longest text: 19 digits, six thousands separators of up to 4 bytes, the decimal
// separator, a sign.
constexpr std::size_t MIEJSCE = 64;

// The digits of `n`, written backwards from `koniec`; returns where they start.
char* cyfry_od_konca(std::uint64_t n, char* koniec) {
    do {
        *--koniec = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return koniec;
}

std::string_view napisz_liczbe(std::int64_t n, char (&bufor)[MIEJSCE]) {
    char* const koniec = bufor + MIEJSCE;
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

std::string_view napisz_grosze(std::int64_t grosze, const TSeparatory& sep,
                               char (&bufor)[MIEJSCE]) {
    // The magnitude unsigned, so that the smallest 64-bit value has one too.
    const bool ujemna = grosze < 0;
    std::uint64_t wartosc =
        ujemna ? 0 - static_cast<std::uint64_t>(grosze) : static_cast<std::uint64_t>(grosze);
    char* const koniec = bufor + MIEJSCE;
    char* p = koniec;
    *--p = static_cast<char>('0' + wartosc % 10);
    *--p = static_cast<char>('0' + wartosc / 10 % 10);
    wartosc /= 100;
    p = przed(p, sep.separator_dziesietny);
    for (int w_grupie = 0;; ++w_grupie) {
        if (w_grupie == 3) {
            p = przed(p, sep.separator_tysiecy);
            w_grupie = 0;
        }
        *--p = static_cast<char>('0' + wartosc % 10);
        wartosc /= 10;
        if (wartosc == 0)
            break;
    }
    if (ujemna)
        *--p = '-';
    return {p, static_cast<std::size_t>(koniec - p)};
}

} // namespace

std::string tekst_grosze(std::int64_t grosze, const TSeparatory& sep) {
    char bufor[MIEJSCE];
    return std::string(napisz_grosze(grosze, sep, bufor));
}

namespace detail {

void wypisz_teksty(const TLiczbyDecyzji& liczby, const TSeparatory& sep, TUjscieDecyzji& ujscie) {
    char bufor[MIEJSCE];
    for (const TLiczbySystemu& s : liczby.systemy) {
        if (s.stan != TStanDecyzji::kwoty) {
            const std::string_view t =
                s.stan == TStanDecyzji::brak ? TEKST_BRAK : TEKST_POZA_ZAKRESEM;
            for (std::size_t j = 0; j < LICZBA_POL_DECYZJI_SYSTEMU; ++j)
                ujscie.tekst(t);
            continue;
        }
        ujscie.tekst(napisz_liczbe(s.od, bufor));
        ujscie.tekst(napisz_liczbe(s.najwyzsza_od, bufor));
        for (int k = 1; k <= LATA_PROGNOZY; ++k) {
            const std::size_t r = static_cast<std::size_t>(k);
            if (!s.jest[r])
                ujscie.tekst(TEKST_BRAK);
            else if (k == s.od)
                ujscie.tekst({});
            else if (s.nigdy[r])
                ujscie.tekst(TEKST_NIGDY);
            else
                ujscie.tekst(napisz_liczbe(s.zwrot[r], bufor));
        }
        for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
            if (s.najlepsze[j] < 0) {
                ujscie.tekst(TEKST_BRAK);
                ujscie.tekst(TEKST_BRAK);
            } else {
                ujscie.tekst(napisz_liczbe(s.najlepsze[j], bufor));
                ujscie.tekst(napisz_grosze(s.suma[j], sep, bufor));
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

// The texts kept as strings, for a view.
class TDoTablicy final : public TUjscieDecyzji {
public:
    std::array<std::string, LICZBA_POL_DECYZJI> teksty;
    void tekst(std::string_view t) override { teksty[i_++] = t; }

private:
    std::size_t i_ = 0;
};

} // namespace

std::array<std::string, LICZBA_POL_DECYZJI> teksty_decyzji(const std::optional<TDecyzja>& decyzja,
                                                           const TSeparatory& sep) {
    TDoTablicy tablica;
    if (decyzja)
        detail::wypisz_teksty(liczby_z_modelu(*decyzja), sep, tablica);
    return std::move(tablica.teksty);
}

void wypisz_teksty_decyzji(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                           const TSeparatory& sep, TUjscieDecyzji& ujscie) {
    detail::TLiczbyDecyzji liczby;
    if (detail::policz_decyzje(pola, koniec, sep, liczby))
        detail::wypisz_teksty(liczby, sep, ujscie);
    else
        for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
            ujscie.tekst({});
}

} // namespace zorvan
