#include "separatory_wspolne.h"
#include "zorvan/separatory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <locale.h>
#include <optional>

namespace zorvan {
namespace {

bool lokalizacja_dostepna(const char* nazwa) {
    locale_t l = newlocale(LC_ALL_MASK, nazwa, static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0))
        return false;
    freelocale(l);
    return true;
}

TEST(SeparatoryLokalizacji, ReadsEachSettingWithItsFallback) {
    struct Przypadek {
        const char* lokalizacja;
        TSeparatory oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"C", {".", ""}},
        {"POSIX", {".", ""}},
        {"pl_PL.UTF-8", {",", testy::WASKA_NBSP}},
        {"en_US.UTF-8", {".", ","}},
        {"xx_NIEMA.UTF-8", {".", ","}}, // not installed: cannot be read
    };
    for (const auto& p : przypadki) {
        if (std::string(p.lokalizacja) != "xx_NIEMA.UTF-8") {
            ASSERT_TRUE(lokalizacja_dostepna(p.lokalizacja))
                << p.lokalizacja << " is missing; script/bootstrap generates it";
        }
        EXPECT_EQ(separatory_lokalizacji(p.lokalizacja), p.oczekiwane) << p.lokalizacja;
    }
}

// Sets environment variables for one test and puts the old values back.
class Srodowisko {
public:
    void ustaw(const char* nazwa, const char* wartosc) {
        const char* stara = std::getenv(nazwa);
        zapamietane_.push_back({nazwa, stara ? std::optional<std::string>(stara) : std::nullopt});
        if (wartosc)
            setenv(nazwa, wartosc, 1);
        else
            unsetenv(nazwa);
    }
    ~Srodowisko() {
        for (auto it = zapamietane_.rbegin(); it != zapamietane_.rend(); ++it) {
            if (it->second)
                setenv(it->first, it->second->c_str(), 1);
            else
                unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> zapamietane_;
};

TEST(OdczytajSeparatory, FollowsTheCLibraryPrecedence) {
    struct Przypadek {
        const char* lc_all;
        const char* lc_numeric;
        const char* lang;
        TSeparatory oczekiwane;
    };
    const Przypadek przypadki[] = {
        {nullptr, nullptr, nullptr, {".", ""}},
        {nullptr, nullptr, "pl_PL.UTF-8", {",", testy::WASKA_NBSP}},
        {nullptr, "pl_PL.UTF-8", "en_US.UTF-8", {",", testy::WASKA_NBSP}},
        {"en_US.UTF-8", "pl_PL.UTF-8", "pl_PL.UTF-8", {".", ","}},
        {"", "pl_PL.UTF-8", "C", {",", testy::WASKA_NBSP}}, // an empty variable is unset
        {"C", "pl_PL.UTF-8", nullptr, {".", ""}},
    };
    for (const auto& p : przypadki) {
        Srodowisko srodowisko;
        srodowisko.ustaw("LC_ALL", p.lc_all);
        srodowisko.ustaw("LC_NUMERIC", p.lc_numeric);
        srodowisko.ustaw("LANG", p.lang);
        EXPECT_EQ(odczytaj_separatory(), p.oczekiwane)
            << (p.lc_all ? p.lc_all : "-") << ' ' << (p.lc_numeric ? p.lc_numeric : "-") << ' '
            << (p.lang ? p.lang : "-");
    }
}

TEST(OdczytajSeparatory, LeavesTheGlobalLocaleAlone) {
    Srodowisko srodowisko;
    srodowisko.ustaw("LC_ALL", "pl_PL.UTF-8");
    const std::string przed = setlocale(LC_ALL, nullptr);
    odczytaj_separatory();
    EXPECT_EQ(setlocale(LC_ALL, nullptr), przed);
}

} // namespace
} // namespace zorvan
