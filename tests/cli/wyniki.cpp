#include "wyniki.h"

#include "zorvan/pola_formularza.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <locale.h>
#endif

namespace zorvan::testy {

std::vector<std::string> teksty_wynikow(std::string_view wyjscie) {
    std::vector<std::string> teksty;
    for (const std::string_view nazwa : NAZWY_POL_WYNIKOWYCH) {
        const std::size_t koniec = wyjscie.find(KONIEC_LINII);
        if (koniec == std::string_view::npos) {
            ADD_FAILURE() << "no line for " << nazwa;
            return teksty;
        }
        const std::string_view linia = wyjscie.substr(0, koniec);
        wyjscie.remove_prefix(koniec + KONIEC_LINII.size());
        const std::size_t tab = linia.find('\t');
        if (tab == std::string_view::npos || linia.substr(0, tab) != nazwa) {
            ADD_FAILURE() << "expected the line of " << nazwa << ", got '" << linia << "'";
            return teksty;
        }
        teksty.emplace_back(linia.substr(tab + 1));
    }
    EXPECT_EQ(wyjscie, "") << "output after the 47 lines";
    return teksty;
}

std::vector<std::vector<std::string>> czytaj_csv(std::string_view tekst, char separator) {
    std::vector<std::vector<std::string>> wiersze;
    std::vector<std::string> wiersz;
    std::string pole;
    bool w_cudzyslowie = false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (w_cudzyslowie) {
            if (c == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"')
                pole += tekst[++i];
            else if (c == '"')
                w_cudzyslowie = false;
            else
                pole += c;
        } else if (c == '"') {
            w_cudzyslowie = true;
        } else if (c == separator) {
            wiersz.push_back(std::move(pole));
            pole.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')
                ++i;
            wiersz.push_back(std::move(pole));
            pole.clear();
            wiersze.push_back(std::move(wiersz));
            wiersz.clear();
        } else {
            pole += c;
        }
    }
    if (!pole.empty() || !wiersz.empty()) {
        wiersz.push_back(std::move(pole));
        wiersze.push_back(std::move(wiersz));
    }
    return wiersze;
}

#ifdef _WIN32
bool lokalizacja_zainstalowana(const std::string&) {
    return false;
}
#else
bool lokalizacja_zainstalowana(const std::string& nazwa) {
    const locale_t l = newlocale(LC_ALL_MASK, nazwa.c_str(), static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0))
        return false;
    freelocale(l);
    return true;
}
#endif

} // namespace zorvan::testy
