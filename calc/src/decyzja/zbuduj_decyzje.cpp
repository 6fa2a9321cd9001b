// The decision model that the views show: the figures of liczby_decyzji.cpp, with the ages of
// leaving, the gains year on year, the chart's lines and the answer in words.
#include "liczby_decyzji.h"
#include "odpowiedz.h"
#include "wykres.h"
#include "zorvan/decyzja.h"
#include "zorvan/liczby.h"
#include "zorvan/podpisy.h"

#include <algorithm>
#include <span>

namespace zorvan {

namespace {

using detail::LICZBA_HORYZONTOW;
using detail::LICZBA_LAT_DECYZJI;
using detail::TLiczbySystemu;

// Turns bare figures with flags into a model of optional values and ready wording. Both public
// functions give nullopt when the figures cannot be computed; otherwise decyzja_szeregow has
// decyzja_systemu build each series and then adds its answer. Within a series the order is fixed:
// ages and labels first, then the years, the horizons, the best years and finally the chart, since
// each stage reads what earlier ones stored. A series without amounts takes a short path that puts
// one fixed text everywhere.
void wypelnij_lata(TDecyzjaSystemu& d, const TLiczbySystemu& s) {
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i) {
        TRokDecyzji& rok = d.lata[i];
        const int k = static_cast<int>(i);
        // Without a pension the row gets its text alone, and its optional figures stay empty.
        if (!s.ma_emeryture[i]) {
            rok.tekst_zwrotu = TEKST_BRAK;
            continue;
        }
        rok.emerytura = s.emerytura[i];
        // Needs a pension in both neighbouring years, so the first year after a gap has no gain.
        // For example, 500000 grosze followed by 515000 gives 15000.
        if (i > 0 && s.ma_emeryture[i - 1])
            rok.zysk_rok_do_roku = s.emerytura[i] - s.emerytura[i - 1];
        if (k == s.pierwsze_lata)
            continue; // tekst_zwrotu stays empty: nothing to pay back
        rok.zysk_do_k0 = s.zysk[i];
        rok.niepobrane = s.niepobrane[i];
        rok.bez_zwrotu = s.bez_zwrotu[i];
        if (!s.bez_zwrotu[i])
            rok.zwrot_miesiecy = s.zwrot_miesiecy[i];
        rok.tekst_zwrotu =
            s.bez_zwrotu[i] ? std::string(TEKST_NIGDY) : std::to_string(s.zwrot_miesiecy[i]);
        // The payback counts months from today, not from that row's leaving, hence the age in row
        // 0. At 564 months today (47 years) and a payback of 366, the age is 930 months, or 77
        // years and 6 months.
        if (rok.zwrot_miesiecy)
            rok.wiek_zwrotu_miesiecy = d.lata[0].wiek_odejscia_miesiecy + *rok.zwrot_miesiecy;
    }
    // A separate loop, so that the rows left early by `continue` are described too.
    for (TRokDecyzji& rok : d.lata)
        detail::opisz_zwrot(rok);
}

// The figures are indexed by horizon and then year. Years without a pension get no sum, and a
// negative best year leaves both optionals empty, while 0 means leaving today.
void wypelnij_horyzonty(TDecyzjaSystemu& d, const TLiczbySystemu& s) {
    for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
        THoryzontDecyzji& h = d.horyzonty[j];
        for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i)
            if (s.ma_emeryture[i])
                h.sumy[i] = s.sumy[j][i];
        if (s.najlepsze[j] >= 0) {
            h.najlepsze_lata = s.najlepsze[j];
            h.suma = s.suma[j];
        }
    }
}

// Leaving after k further years, as the views say it: "teraz (47 lat)", "za 2 lata (49 lat)".
std::string odejscie_slownie(const TDecyzjaSystemu& d, std::optional<int> lata_dalsze,
                             std::string_view bez) {
    if (!lata_dalsze)
        return std::string(bez);
    // The value indexes the rows directly, so it must lie within d.lata, and the ages of leaving
    // must already be filled in.
    const TRokDecyzji& rok = d.lata[static_cast<std::size_t>(*lata_dalsze)];
    return (*lata_dalsze == 0 ? std::string("teraz") : "za " + lata_slownie(*lata_dalsze)) + " (" +
           miesiace_slownie(rok.wiek_odejscia_miesiecy) + ")";
}

// Each row names the horizons to which it draws the most.
void wypelnij_najlepsze(TDecyzjaSystemu& d) {
    // One row can be best for several horizons; its ages are gathered in the horizons' order
    // before being put into words.
    for (const THoryzontDecyzji& h : d.horyzonty)
        if (h.najlepsze_lata)
            d.lata[static_cast<std::size_t>(*h.najlepsze_lata)].najlepszy_do.push_back(h.wiek_lat);
    for (TRokDecyzji& rok : d.lata)
        if (!rok.najlepszy_do.empty())
            rok.najlepszy_do_slownie = detail::wieki_slownie(rok.najlepszy_do);
    // Replaces the placeholder that decyzja_systemu gave each horizon.
    for (THoryzontDecyzji& h : d.horyzonty)
        h.najlepsze_slownie = odejscie_slownie(d, h.najlepsze_lata, TEKST_BRAK);
    d.pierwsze_slownie = odejscie_slownie(d, d.pierwsze_lata, TEKST_BRAK);
    d.najwyzszej_slownie = odejscie_slownie(d, d.lata_najwyzszej, TEKST_BRAK);
}

TDecyzjaSystemu decyzja_systemu(TSystem system, const TLiczbySystemu& s, int wiek, int sluzba_dzis,
                                const TSeparatory& sep) {
    TDecyzjaSystemu d;
    d.system = system;
    d.stan = s.stan;
    // Filled in whatever the state, so a series without amounts still has labelled rows. At 570
    // months today, row 2 leaves at 570 + 24 = 594.
    for (std::size_t i = 0; i < LICZBA_LAT_DECYZJI; ++i) {
        d.lata[i].lata_dalsze = static_cast<int>(i);
        d.lata[i].podpis = i == 0 ? std::string("dziś") : lata_slownie(static_cast<int>(i));
        d.lata[i].wiek_odejscia_miesiecy = wiek + 12 * static_cast<int>(i);
        d.lata[i].sluzba_odejscia_miesiecy = sluzba_dzis + 12 * static_cast<int>(i);
    }
    const std::string_view tekst =
        s.stan == TStanDecyzji::poza_zakresem ? TEKST_POZA_ZAKRESEM : TEKST_BRAK;
    for (std::size_t j = 0; j < LICZBA_HORYZONTOW; ++j) {
        d.horyzonty[j].wiek_lat = HORYZONTY_DECYZJI[j];
        d.horyzonty[j].podpis = "do " + lata_slownie(HORYZONTY_DECYZJI[j]);
        d.horyzonty[j].najlepsze_slownie = tekst;
    }
    // Nothing is computed here: the first and highest years stay empty, and the chart gets its
    // axes but no lines.
    if (s.stan != TStanDecyzji::kwoty) {
        d.pierwsze_slownie = d.najwyzszej_slownie = tekst;
        for (TRokDecyzji& rok : d.lata) {
            rok.tekst_zwrotu = tekst;
            detail::opisz_zwrot(rok);
        }
        d.wykres = detail::zbuduj_wykres(d, wiek, sep);
        return d;
    }
    // Must be set before the chart is built, because zbuduj_wykres dereferences pierwsze_lata
    // whenever the state is kwoty.
    d.pierwsze_lata = s.pierwsze_lata;
    d.lata_najwyzszej = s.lata_najwyzszej;
    wypelnij_lata(d, s);
    wypelnij_horyzonty(d, s);
    wypelnij_najlepsze(d);
    // Comes after the fillers, as the chart's lines read the rows' pensions and the horizons' best
    // years.
    d.wykres = detail::zbuduj_wykres(d, wiek, sep);
    return d;
}

// The decision of the officer of `pola` over the series of `systemy`, whose numbers are `liczby`:
// the age and the service today, each series' table, chart and answer, the closing words.
TDecyzja decyzja_szeregow(const TPolaFormularza& pola, int wiek_miesiecy,
                          std::span<const TSystem> systemy, std::span<const TLiczbySystemu> liczby,
                          const TSeparatory& sep) {
    TDecyzja d;
    d.wiek_miesiecy = wiek_miesiecy;
    const long double lata_sluzby = odczytaj_liczbe(pola.lata_policja, sep);
    const long double miesiace_sluzby = odczytaj_liczbe(pola.miesiace_policja, sep);
    // Years and months are joined before conversion to whole months, so a fractional year counts:
    // 20.5 years and 3 months give 246 + 3 = 249.
    d.sluzba_dzis_miesiecy = detail::cale_miesiace(12.0L * lata_sluzby + miesiace_sluzby);
    // The two spans run in parallel: liczby[i] belongs to systemy[i], and `liczby` must be at
    // least as long.
    for (std::size_t i = 0; i < systemy.size(); ++i) {
        d.systemy.push_back(
            decyzja_systemu(systemy[i], liczby[i], d.wiek_miesiecy, d.sluzba_dzis_miesiecy, sep));
        // Written in place after the push, because the answer is worded from the completed system,
        // chart included.
        d.systemy.back().odpowiedz =
            detail::odpowiedz_systemu(d.systemy.back(), d.sluzba_dzis_miesiecy, sep);
    }
    d.zastrzezenie = detail::ZASTRZEZENIE_DECYZJI;
    return d;
}

} // namespace

std::optional<TDecyzja> zbuduj_decyzje(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                       const TSeparatory& sep) {
    detail::TLiczbyDecyzji liczby;
    if (!detail::policz_decyzje(pola, koniec, sep, liczby))
        return std::nullopt;
    return decyzja_szeregow(pola, liczby.wiek_miesiecy, SYSTEMY, liczby.systemy, sep);
}

// The figures of the single series are taken from the first place of liczby.systemy. The span over
// `system` points at the parameter itself, which outlives the call that uses it.
std::optional<TDecyzja> detail::zbuduj_decyzje_szeregu(const TPolaFormularza& pola,
                                                       TKoniecPrzebiegu koniec, TSystem system,
                                                       const TSzeregNetto& netto,
                                                       const TSeparatory& sep) {
    detail::TLiczbyDecyzji liczby;
    if (!detail::policz_decyzje_szeregu(pola, koniec, netto, sep, liczby))
        return std::nullopt;
    // The same officer as the systems' decision, over the one series.
    return decyzja_szeregow(pola, liczby.wiek_miesiecy, std::span(&system, 1),
                            std::span(liczby.systemy).first(1), sep);
}

} // namespace zorvan
