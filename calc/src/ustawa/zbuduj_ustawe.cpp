// The law view's model and its named texts, for the window's dialog, the page and the command
// line; and the run that reads the date of joining before its checks.
#include "../decyzja/liczby_decyzji.h"
#include "../parametry_systemu.h"
#include "liczby_ustawy.h"
#include "rozszerzona/precyzja_x87.h"
#include "teksty_wiersza.h"
#include "zorvan/liczby.h"
#include "zorvan/ustawa.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zorvan {

namespace {

constexpr std::size_t LICZBA_LAT = LATA_PROGNOZY + 1;

// Where each k's four texts stand among the 85: after the article, 21 of each kind.
constexpr std::size_t pole_netto_ustawy(std::size_t k) {
    return 1 + k;
}
constexpr std::size_t pole_wyslugi_ustawy(std::size_t k) {
    return 1 + LICZBA_LAT + k;
}
constexpr std::size_t pole_wyboru(std::size_t k) {
    return 1 + 2 * LICZBA_LAT + k;
}
constexpr std::size_t pole_progu(std::size_t k) {
    return 1 + 3 * LICZBA_LAT + k;
}
static_assert(pole_progu(LATA_PROGNOZY) + 1 == LICZBA_POL_USTAWY);

} // namespace

std::string_view objasnienie_przepisu(TPrzepisUstawy przepis) {
    return detail::parametry_systemu(system_przepisu(przepis)).objasnienie;
}

std::optional<TUstawa> zbuduj_ustawe(const TPolaFormularza& pola, TKoniecPrzebiegu koniec,
                                     std::string_view data_przyjecia, const TSeparatory& sep,
                                     TPrzepisyPodatkowe przepisy) {
    // A wrong date is an error wherever it is asked about, before the run's end is.
    const std::optional<TData> data = odczytaj_date_przyjecia(data_przyjecia);
    if (koniec != TKoniecPrzebiegu::wyniki)
        return std::nullopt;
    TUstawa u;
    u.data = data;
    if (!data) {
        u.nazwa_przepisu = TEKST_BRAK_DATY;
        u.objasnienie = OBJASNIENIE_BRAK_DATY;
        return u;
    }
    const TPrzepisUstawy przepis = przepis_dla_daty(*data);
    u.przepis = przepis;
    u.nazwa_przepisu = nazwa_przepisu(przepis);
    u.objasnienie = objasnienie_przepisu(przepis);

    const detail::TPrecyzja64 precyzja;
    TWarianty warianty(detail::liczby_przebiegu(pola, sep), przepisy);
    detail::TLiczbyUstawy liczby;
    detail::policz_ustawe(warianty, przepis, liczby);
    detail::TSzeregNetto szereg;
    for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
        TRokUstawy& rok = u.lata[k];
        rok.uprawniony = liczby[k].uprawniony;
        detail::wpisz_rok_ustawy(liczby[k], sep, rok.netto, rok.wysluga, rok.wybor, rok.wybor_prog);
        szereg[k] = &u.lata[k].netto;
    }
    u.decyzja = detail::zbuduj_decyzje_szeregu(pola, koniec, system_przepisu(przepis), szereg, sep);
    // The age and the service at leaving as the decision counts them, in words.
    for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
        TRokUstawy& rok = u.lata[k];
        const TRokDecyzji& r = u.decyzja->systemy.front().lata[k];
        rok.lata_dalsze = static_cast<int>(k);
        rok.wiek_odejscia_miesiecy = r.wiek_odejscia_miesiecy;
        rok.sluzba_odejscia_miesiecy = r.sluzba_odejscia_miesiecy;
        rok.wiek = miesiace_slownie(rok.wiek_odejscia_miesiecy);
        rok.sluzba = miesiace_slownie(rok.sluzba_odejscia_miesiecy);
    }
    return u;
}

std::array<std::string, LICZBA_POL_USTAWY> teksty_ustawy(const std::optional<TUstawa>& ustawa) {
    std::array<std::string, LICZBA_POL_USTAWY> teksty;
    if (!ustawa)
        return teksty;
    teksty[0] = ustawa->nazwa_przepisu;
    for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
        const TRokUstawy& rok = ustawa->lata[k];
        teksty[pole_netto_ustawy(k)] = rok.netto;
        teksty[pole_wyslugi_ustawy(k)] = rok.wysluga;
        teksty[pole_wyboru(k)] = rok.wybor;
        teksty[pole_progu(k)] = rok.wybor_prog;
    }
    return teksty;
}

std::array<std::string, LICZBA_POL_DECYZJI_SYSTEMU>
teksty_decyzji_ustawy(const std::optional<TUstawa>& ustawa, const TSeparatory& sep) {
    std::array<std::string, LICZBA_POL_DECYZJI_SYSTEMU> teksty;
    if (!ustawa || !ustawa->decyzja)
        return teksty;
    // The decision's texts of its one system are the first block of its named texts.
    const auto wszystkie = teksty_decyzji(ustawa->decyzja, sep);
    for (std::size_t i = 0; i < LICZBA_POL_DECYZJI_SYSTEMU; ++i)
        teksty[i] = wszystkie[i];
    return teksty;
}

TPrzebiegZData wykonaj_z_data_przyjecia(TPolaFormularza& pola, std::string_view data_przyjecia,
                                        const TSeparatory& sep, TPrzepisyPodatkowe przepisy) {
    TPrzebiegZData wynik;
    try {
        wynik.data = odczytaj_date_przyjecia(data_przyjecia);
    } catch (const Exception& e) {
        // Found before the checks: the results stay as a run leaves them before its first one.
        wyczysc_pola(pola);
        wynik.przebieg = {TKoniecPrzebiegu::blad, komunikat_do_wyswietlenia(e.Message())};
        return wynik;
    }
    wynik.przebieg = wykonaj_lapiac_blad(pola, sep, przepisy);
    return wynik;
}

std::string znaki_tekstow_ustawy(const TSeparatory& sep) {
    std::string znaki = znaki_tekstow_decyzji(sep);
    for (const TPrzepisUstawy przepis :
         {TPrzepisUstawy::art_15, TPrzepisUstawy::art_15a, TPrzepisUstawy::art_18e})
        znaki += nazwa_przepisu(przepis);
    return znaki + std::string(TEKST_BRAK_DATY);
}

namespace {

// One number's texts for k = 0 … 20 from text `pierwsze` on: `bez` where the k has no such number
// (`ma` false), else the number's.
template <class Liczba>
void wpisz_liczby_lat(const detail::TLiczbyUstawy& lata, std::size_t pierwsze,
                      bool detail::TRokLiczbUstawy::*ma, std::string_view bez, Liczba liczba,
                      TTekstyUstawyWiersza& teksty, char*& p) {
    for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
        if (lata[k].*ma)
            teksty.wpisz_liczbe(p, pierwsze + k, liczba(lata[k]));
        else
            teksty.wpisz(p, pierwsze + k, bez);
    }
}

// A series' nets for k = 0 … 20 from text `pierwsze` on: `bez` where the k has none (`ma`
// false), the text of the shown system's field that holds it, else the number's.
void wpisz_netto_lat(const detail::TLiczbyUstawy& lata, std::size_t pierwsze,
                     bool detail::TRokLiczbUstawy::*ma,
                     detail::TWynikUstawy detail::TRokLiczbUstawy::*wynik,
                     const std::string* detail::TRokLiczbUstawy::*z_pola, std::string_view bez,
                     TTekstyUstawyWiersza& teksty, char*& p) {
    for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
        const detail::TRokLiczbUstawy& rok = lata[k];
        if (!(rok.*ma))
            teksty.wpisz(p, pierwsze + k, bez);
        else if (rok.*z_pola != nullptr)
            teksty.wpisz(p, pierwsze + k, *(rok.*z_pola));
        else
            teksty.wpisz_liczbe(p, pierwsze + k, (rok.*wynik).netto);
    }
}

// A batch row's 84 texts of the k's, as wpisz_rok_ustawy writes them, in the order a batch writes
// them: each kind for k = 0 … 20 in turn. A number with the bits of the k before's comes from the
// memory of texts, which holds that k's: past the caps the rates and the amounts repeat from k to
// k.
void wpisz_lata_wiersza(const detail::TLiczbyUstawy& lata, TTekstyUstawyWiersza& teksty, char*& p) {
    wpisz_netto_lat(lata, pole_netto_ustawy(0), &detail::TRokLiczbUstawy::uprawniony,
                    &detail::TRokLiczbUstawy::wynik, &detail::TRokLiczbUstawy::netto_z_pola,
                    TEKST_BRAK, teksty, p);
    wpisz_liczby_lat(
        lata, pole_wyslugi_ustawy(0), &detail::TRokLiczbUstawy::uprawniony, TEKST_BRAK,
        [](const detail::TRokLiczbUstawy& rok) { return rok.wynik.wysluga; }, teksty, p);
    wpisz_netto_lat(lata, pole_wyboru(0), &detail::TRokLiczbUstawy::wybor,
                    &detail::TRokLiczbUstawy::wynik_18e, &detail::TRokLiczbUstawy::netto_18e_z_pola,
                    {}, teksty, p);
    for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
        const detail::TRokLiczbUstawy& rok = lata[k];
        if (rok.wybor)
            teksty.wpisz_prog(p, pole_progu(k), rok.wynik.wysluga, rok.wynik_18e.wysluga);
        else
            teksty.wpisz_pusty(p, pole_progu(k));
    }
}

} // namespace

TPrzebieg wykonaj_z_ustawa(TPolaFormularza& pola, std::string_view data_przyjecia,
                           const TSeparatory& sep, TPrzepisyPodatkowe przepisy, bool z_decyzja,
                           TTekstyUstawyWiersza& teksty) {
    const detail::TPrecyzja64 precyzja;
    char* p = teksty.nowy_wiersz(sep, z_decyzja);
    std::optional<TData> data;
    try {
        data = odczytaj_date_przyjecia(data_przyjecia);
    } catch (...) {
        // Found before the checks: the results stay as a run leaves them before its first one.
        wyczysc_pola(pola);
        teksty.wyczysc();
        return przebieg_po_bledzie();
    }
    try {
        std::optional<TWarianty> warianty = wykonaj_etapy(pola, sep, przepisy, true);
        if (!warianty) {
            teksty.wyczysc();
            return {TKoniecPrzebiegu::ostrzezenie, {}};
        }
        if (!data) {
            teksty.wyczysc(TEKST_BRAK_DATY);
            return {TKoniecPrzebiegu::wyniki, {}};
        }
        const TPrzepisUstawy przepis = przepis_dla_daty(*data);
        detail::TLiczbyUstawy liczby;
        detail::policz_ustawe(*warianty, przepis, liczby, &pola);
        teksty.wpisz(p, 0, nazwa_przepisu(przepis));
        wpisz_lata_wiersza(liczby, teksty, p);
        if (z_decyzja) {
            // The decision reads the series as a system's fields.
            std::array<std::string, LICZBA_LAT> netto;
            detail::TSzeregNetto szereg;
            for (std::size_t k = 0; k < LICZBA_LAT; ++k) {
                netto[k] = teksty.ustawa[pole_netto_ustawy(k)];
                szereg[k] = &netto[k];
            }
            detail::TLiczbyDecyzji decyzja;
            detail::policz_decyzje_szeregu(pola, TKoniecPrzebiegu::wyniki, szereg, sep, decyzja);
            detail::wypisz_teksty(decyzja, sep, teksty.bufor_decyzji());
            for (std::size_t i = 0; i < LICZBA_POL_DECYZJI_SYSTEMU; ++i)
                teksty.wpisz(p, LICZBA_POL_USTAWY + i, teksty.bufor_decyzji()[i]);
        }
        teksty.koniec_wiersza(p);
        return {TKoniecPrzebiegu::wyniki, {}};
    } catch (...) {
        teksty.wyczysc();
        return przebieg_po_bledzie();
    }
}

} // namespace zorvan
