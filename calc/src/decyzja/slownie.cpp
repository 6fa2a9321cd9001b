// Lengths of time and the decision's answer in Polish words.
#include "odpowiedz.h"

#include "odmiana.h"

#include <cstdlib>

namespace zorvan {

namespace {

using detail::TOdmiana;

std::string slownie(int miesiace, const TOdmiana& lata, const TOdmiana& mies) {
    const long long m = miesiace;
    const long long bez_znaku = std::llabs(m);
    const long long l = bez_znaku / 12, r = bez_znaku % 12;
    std::string t = m < 0 ? "minus " : "";
    if (l > 0)
        t += std::to_string(l) + " " + std::string(lata.po_liczbie(l));
    if (l > 0 && r > 0)
        t += " i ";
    if (r > 0 || l == 0)
        t += std::to_string(r) + " " + std::string(mies.po_liczbie(r));
    return t;
}

} // namespace

std::string miesiace_slownie(int miesiace) {
    return slownie(miesiace, detail::LATA, detail::MIESIACE);
}

std::string miesiace_slownie_dopelniacz(int miesiace) {
    return slownie(miesiace, detail::LATA_DOPELNIACZ, detail::MIESIACE_DOPELNIACZ);
}

namespace detail {

std::string wieki_slownie(const std::vector<int>& wieki) {
    std::string t;
    for (std::size_t i = 0; i < wieki.size(); ++i) {
        if (i > 0)
            t += i + 1 == wieki.size() ? " i " : ", ";
        t += std::to_string(wieki[i]);
    }
    return t + " lat";
}

namespace {

// "po roku", "po 3 latach": a leaving after k further years.
std::string po_latach(int k) {
    return k == 1 ? "po roku" : "po " + std::to_string(k) + " latach";
}

// The oldest age at which a break-even is said as an age.
constexpr int WIEK_ZWROTU_DO_SLOW = 100;

std::string odejscie(int k) {
    return k == 0 ? "odejście teraz" : "odejście " + po_latach(k);
}

// A service length only reads well when it is one an officer can have.
bool sluzba_do_opisu(int sluzba_dzis) {
    return sluzba_dzis >= 0 && sluzba_dzis <= 12 * 100;
}

// How far the service reaches after k further years: "25 lat i 4 miesięcy" (of service), or
// without a service to count from "3 lat dalszej służby".
struct TDokad {
    std::string dlugosc;
    bool cala_sluzba = true; // false: the further service alone, "służby" already said
};

TDokad dokad_sluzba(int sluzba_dzis, int k) {
    if (sluzba_do_opisu(sluzba_dzis))
        return {miesiace_slownie_dopelniacz(sluzba_dzis + 12 * k), true};
    return {miesiace_slownie_dopelniacz(12 * k) + " dalszej służby", false};
}

// Whether every year from k0 to the highest pension raises it over the year before.
bool rosnie_co_rok(const TDecyzjaSystemu& d) {
    for (int k = *d.pierwsze_lata + 1; k <= *d.lata_najwyzszej; ++k) {
        const auto& zysk = d.lata[static_cast<std::size_t>(k)].zysk_rok_do_roku;
        if (!zysk || *zysk <= 0)
            return false;
    }
    return true;
}

std::string o_wzroscie(const TDecyzjaSystemu& d, int sluzba_dzis) {
    const int k0 = *d.pierwsze_lata, kn = *d.lata_najwyzszej;
    if (kn == k0)
        return k0 == 0
                   ? "Dalsza służba nie podnosi emerytury: odchodząc teraz, dostaniesz tyle samo."
                   : "Dalsza służba ponad to już jej nie podnosi.";
    const TDokad dokad = dokad_sluzba(sluzba_dzis, kn);
    // At the end of the table the rise may go on beyond it.
    const std::string_view koniec_tabeli = kn == LATA_PROGNOZY ? ", dokąd sięga tabela," : "";
    const std::string potem = kn == LATA_PROGNOZY ? "." : "; później już nie.";
    const std::string do_sluzby =
        "do " + dokad.dlugosc + (dokad.cala_sluzba ? " służby" : "") + std::string(koniec_tabeli);
    if (!rosnie_co_rok(d))
        return (k0 == 0 ? "Dalsza służba podnosi emeryturę, choć nie co rok, "
                        : "Dalsza służba podnosi ją, choć nie co rok, ") +
               do_sluzby + potem;
    if (k0 > 0)
        return "Każdy następny rok " + do_sluzby + " ją podnosi" + potem;
    // "Każdy rok służby do 25 lat i 4 miesięcy podnosi emeryturę; później już nie."
    return "Każdy rok " +
           (dokad.cala_sluzba ? "służby do " + dokad.dlugosc : "do " + dokad.dlugosc) +
           std::string(koniec_tabeli) + " podnosi emeryturę" + potem;
}

std::optional<int> najlepsze_lata_do(const TDecyzjaSystemu& d, int wiek_lat) {
    for (const THoryzontDecyzji& h : d.horyzonty)
        if (h.wiek_lat == wiek_lat)
            return h.najlepsze_lata;
    return std::nullopt;
}

// The best leaving for each horizon, horizons with the same best leaving named together:
// "Licząc do 75 lat, najwięcej daje odejście teraz; do 80, 85 i 90 lat — odejście po 2 latach."
std::string o_horyzontach(const TDecyzjaSystemu& d) {
    std::vector<std::pair<std::vector<int>, int>> grupy;
    for (const THoryzontDecyzji& h : d.horyzonty) {
        if (!h.najlepsze_lata)
            continue;
        if (!grupy.empty() && grupy.back().second == *h.najlepsze_lata)
            grupy.back().first.push_back(h.wiek_lat);
        else
            grupy.push_back({{h.wiek_lat}, *h.najlepsze_lata});
    }
    if (grupy.empty())
        return {};
    std::string t;
    for (std::size_t g = 0; g < grupy.size(); ++g) {
        const auto& [wieki, k] = grupy[g];
        const std::string do_wieku = "do " + wieki_slownie(wieki);
        if (g == 0)
            t = "Licząc emeryturę " + do_wieku + ", najwięcej w sumie daje " + odejscie(k);
        else
            t += "; " + do_wieku + " — " + odejscie(k);
    }
    return t + ".";
}

// What the best leaving counted to HORYZONT_ODPOWIEDZI gains and when it pays back what it was
// not drawn.
std::string o_zwrocie(const TDecyzjaSystemu& d, const TSeparatory& sep) {
    const std::optional<int> najlepsze = najlepsze_lata_do(d, HORYZONT_ODPOWIEDZI);
    if (!najlepsze || *najlepsze == *d.pierwsze_lata)
        return {};
    const TRokDecyzji& rok = d.lata[static_cast<std::size_t>(*najlepsze)];
    if (!rok.zwrot_miesiecy || !rok.niepobrane || *rok.niepobrane <= 0)
        return {};
    return "Odejście " + po_latach(rok.lata_dalsze) + " daje " +
           tekst_grosze(*rok.zysk_do_k0, sep) + " zł więcej co miesiąc; niepobrane w tym czasie " +
           tekst_grosze(*rok.niepobrane, sep) + " zł wraca " + rok.zwrot_w_zdaniu + ".";
}

} // namespace

void opisz_zwrot(TRokDecyzji& rok) {
    if (rok.bez_zwrotu) {
        rok.wiek_zwrotu = rok.tekst_zwrotu;
        rok.zwrot_w_zdaniu = "nigdy";
        return;
    }
    if (!rok.zwrot_miesiecy || !rok.wiek_zwrotu_miesiecy) {
        rok.wiek_zwrotu = rok.tekst_zwrotu;
        rok.zwrot_w_zdaniu.clear();
        return;
    }
    // An age in words means something within a life's span; past WIEK_ZWROTU_DO_SLOW a
    // break-even of "184 lata i 9 miesięcy" only says that serving on never pays back in a
    // lifetime, and so it is said so. The named text keeps the months (zorvan-calc shows them).
    const std::int64_t wiek = *rok.wiek_zwrotu_miesiecy;
    if (wiek <= 12 * WIEK_ZWROTU_DO_SLOW) {
        rok.wiek_zwrotu = miesiace_slownie(static_cast<int>(wiek));
        rok.zwrot_w_zdaniu = "w wieku " + miesiace_slownie_dopelniacz(static_cast<int>(wiek));
    } else {
        rok.zwrot_w_zdaniu =
            "nie wcześniej niż w wieku " + miesiace_slownie_dopelniacz(12 * WIEK_ZWROTU_DO_SLOW);
        rok.wiek_zwrotu = rok.zwrot_w_zdaniu;
    }
}

std::string odpowiedz_systemu(const TDecyzjaSystemu& d, int sluzba_dzis, const TSeparatory& sep) {
    switch (d.stan) {
    case TStanDecyzji::brak:
        return "W tym systemie emerytura nie przysługuje ani dziś, ani po 20 latach dalszej "
               "służby.";
    case TStanDecyzji::poza_zakresem:
        return "Kwoty w tym systemie wychodzą poza zakres zwykłych liczb (10 mln zł i więcej), "
               "więc nie da się ich porównać.";
    case TStanDecyzji::kwoty:
        break;
    }
    std::string t;
    if (*d.pierwsze_lata > 0)
        t = "Emerytura przysługuje dopiero " + po_latach(*d.pierwsze_lata) + " dalszej służby. ";
    t += o_wzroscie(d, sluzba_dzis);
    for (const std::string& zdanie : {o_horyzontach(d), o_zwrocie(d, sep)})
        if (!zdanie.empty())
            t += " " + zdanie;
    return t;
}

} // namespace detail

} // namespace zorvan
