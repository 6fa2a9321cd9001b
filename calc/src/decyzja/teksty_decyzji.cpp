// The named texts of a decision, as the command line, the batch and the page write them, and
// their names. A batch writes them for every row, into a buffer kept from row to row.
#include "liczby_decyzji.h"
#include "pisz_od_konca.h"
#include "zorvan/decyzja.h"
#include "zorvan/decyzja_wsadu.h"

#include <algorithm>

namespace zorvan {

namespace {

using detail::napisz_grosze;
using detail::napisz_liczbe;

// Both routes to the texts end in detail::wypisz_teksty: teksty_decyzji reduces a finished model
// to plain figures, and wypisz_teksty_decyzji has the figures computed straight from the form's
// fields. The texts form one flat row, system after system. The names are placed by the pole_
// index functions, while the writer just counts slots upwards, so a change of order has to be made
// in both or texts end up under the wrong names.
constexpr std::size_t MIEJSCE = TTekstyDecyzjiWiersza::MIEJSCE_TEKSTU;

// The names of one system's texts, in their order within the system.
std::array<std::string, LICZBA_POL_DECYZJI_SYSTEMU> nazwy_systemu(std::string_view system) {
    const std::string s(system);
    std::array<std::string, LICZBA_POL_DECYZJI_SYSTEMU> nazwy;
    nazwy[POLE_PIERWSZYCH_LAT] = s + "_decyzja_od";
    nazwy[POLE_LAT_NAJWYZSZEJ] = s + "_najwyzsza_od";
    // Starts at 1, as the writer's loop does: leaving today has no payback slot.
    for (int k = 1; k <= LATA_PROGNOZY; ++k)
        nazwy[pole_zwrotu(k)] = s + "_zwrot_" + std::to_string(k);
    for (std::size_t j = 0; j < HORYZONTY_DECYZJI.size(); ++j) {
        const std::string h = std::to_string(HORYZONTY_DECYZJI[j]);
        nazwy[pole_najlepszych(j)] = s + "_najlepiej_do_" + h;
        nazwy[pole_sumy(j)] = s + "_suma_do_" + h;
    }
    return nazwy;
}

} // namespace

// The reference stays valid after the call because both arrays are static.
const std::array<std::string_view, LICZBA_POL_DECYZJI>& nazwy_pol_decyzji() {
    // The texts the views point into, made on the first call and kept.
    static const std::array<std::string, LICZBA_POL_DECYZJI> teksty = [] {
        std::array<std::string, LICZBA_POL_DECYZJI> t;
        for (std::size_t s = 0; s < SYSTEMY.size(); ++s) {
            const auto systemu = nazwy_systemu(nazwa_systemu(SYSTEMY[s]));
            // Each system's block is copied to its own offset in the flat row, in the order of
            // SYSTEMY.
            std::copy(systemu.begin(), systemu.end(), t.begin() + pierwsze_pole_systemu(s));
        }
        return t;
    }();
    // Built after `teksty` and from its final place in memory: a short string may keep its
    // characters inside the object, so views into a copied or moved array could dangle.
    static const std::array<std::string_view, LICZBA_POL_DECYZJI> widoki = [] {
        std::array<std::string_view, LICZBA_POL_DECYZJI> w;
        std::copy(teksty.begin(), teksty.end(), w.begin());
        return w;
    }();
    return widoki;
}

// Collects the characters by hand and may repeat some. A new fixed word in wypisz_teksty has to be
// added here too.
std::string znaki_tekstow_decyzji(const TSeparatory& sep) {
    std::string znaki = "0123456789-";
    for (const std::string_view slowo : {TEKST_BRAK, TEKST_NIGDY, TEKST_POZA_ZAKRESEM})
        znaki += slowo;
    return znaki + sep.separator_dziesietny + sep.separator_tysiecy;
}

// The digits are written backwards from the end of a local buffer, so the result is copied into a
// string before the buffer goes away.
std::string tekst_grosze(std::int64_t grosze, const TSeparatory& sep) {
    char bufor[MIEJSCE];
    return std::string(napisz_grosze(grosze, sep, bufor + MIEJSCE));
}

namespace detail {

// One index runs through all systems, so every branch must fill exactly LICZBA_POL_DECYZJI_SYSTEMU
// slots, or the systems after it shift.
void wypisz_teksty(const TLiczbyDecyzji& liczby, const TSeparatory& sep,
                   TTekstyDecyzjiWiersza& teksty) {
    std::size_t i = 0;
    // Text i written into slot i of the buffer.
    const auto liczba = [&](std::int64_t n) {
        // The index is used twice here, so it is advanced in a separate statement; an i++ among
        // the arguments could pick the wrong slot's space.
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
        liczba(s.pierwsze_lata);
        liczba(s.lata_najwyzszej);
        // The order of the tests matters. The number comes last because liczby_z_modelu stores a
        // missing payback as 0, which would otherwise be printed as a real zero. With
        // pierwsze_lata = 2, a pension in years 2 and 3 and a payback in year 3, slot 2 is empty
        // and slot 3 holds the months.
        for (int k = 1; k <= LATA_PROGNOZY; ++k) {
            const std::size_t r = static_cast<std::size_t>(k);
            if (!s.ma_emeryture[r])
                staly(TEKST_BRAK);
            else if (k == s.pierwsze_lata)
                staly({});
            else if (s.bez_zwrotu[r])
                staly(TEKST_NIGDY);
            else
                liczba(s.zwrot_miesiecy[r]);
        }
        for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
            // Negative means no best year; 0 is a real answer, leaving today. Both slots of the
            // horizon are filled either way.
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
    // Copies just what wypisz_teksty reads; pensions, gains and the sums of each year are left
    // out, so the result serves no other use.
    detail::TLiczbyDecyzji l;
    l.wiek_miesiecy = d.wiek_miesiecy;
    // Bounded by both sizes: a model from zbuduj_decyzje_szeregu holds a single system, which
    // lands in the first place whichever system it is.
    for (std::size_t i = 0; i < SYSTEMY.size() && i < d.systemy.size(); ++i) {
        const TDecyzjaSystemu& s = d.systemy[i];
        detail::TLiczbySystemu& t = l.systemy[i];
        t.stan = s.stan;
        t.pierwsze_lata = s.pierwsze_lata.value_or(0);
        t.lata_najwyzszej = s.lata_najwyzszej.value_or(0);
        for (std::size_t k = 0; k < detail::LICZBA_LAT_DECYZJI; ++k) {
            t.ma_emeryture[k] = s.lata[k].emerytura.has_value();
            t.bez_zwrotu[k] = s.lata[k].bez_zwrotu;
            t.zwrot_miesiecy[k] = s.lata[k].zwrot_miesiecy.value_or(0);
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
    // On failure every slot is emptied, because the buffer is reused and would still show the
    // previous row's texts.
    if (detail::policz_decyzje(pola, koniec, sep, liczby))
        detail::wypisz_teksty(liczby, sep, teksty);
    else
        for (std::size_t i = 0; i < LICZBA_POL_DECYZJI; ++i)
            teksty.ustaw(i, {});
}

} // namespace zorvan
