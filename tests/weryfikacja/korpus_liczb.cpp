#include "korpus_liczb.h"

#include <array>
#include <bit>
#include <string_view>

namespace zorvan::weryfikacja {

namespace {

using u128 = unsigned __int128;

// splitmix64: a small, well-mixed generator seeded by the index.
class TLosowanie {
public:
    explicit TLosowanie(std::uint64_t ziarno) : stan_(ziarno * 0x9E3779B97F4A7C15ull + 12345) {}
    std::uint64_t nastepna() {
        std::uint64_t z = (stan_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int do_(int n) { return static_cast<int>(nastepna() % static_cast<std::uint64_t>(n)); }
    int miedzy(int a, int b) { return a + do_(b - a + 1); }
    bool moneta() { return (nastepna() & 1) != 0; }

private:
    std::uint64_t stan_;
};

constexpr std::array<int, 8> GRANICE_SPRAWDZEN = {1000, 20000, 10000, 100, 60, 11, 98, 18};

std::string cyfry_losowe(TLosowanie& los, int ile) {
    std::string s;
    for (int i = 0; i < ile; ++i)
        s += static_cast<char>('0' + los.do_(10));
    return s;
}

std::string dziesietnie(u128 x) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
        x /= 10;
    } while (x != 0);
    return s;
}

std::string blanki(TLosowanie& los) {
    const int n = los.do_(4) == 0 ? los.miedzy(1, 2) : 0;
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string znak(TLosowanie& los) {
    switch (los.do_(4)) {
    case 0:
        return "+";
    case 1:
        return "-";
    default:
        return "";
    }
}

// An exponent suffix for a number whose digits put its first digit at 10^(rzad-1).
std::string wykladnik(TLosowanie& los, int rzad) {
    const std::string litera = los.moneta() ? "E" : "e";
    int w;
    switch (los.do_(9)) {
    case 0:
        return "";
    case 1:
        return litera; // "1E"
    case 2:
        return litera + (los.moneta() ? "-" : "+"); // "1E-"
    case 3:                                         // small
        w = los.miedzy(-30, 30);
        break;
    case 4: // around the single range: 1e-45 ... 3.4e38
        w = (los.moneta() ? los.miedzy(35, 41) : los.miedzy(-50, -36)) - rzad;
        break;
    case 5: // around the extended range: 3.6e-4951 ... 1.19e4932
        w = (los.moneta() ? los.miedzy(4928, 4936) : los.miedzy(-4955, -4945)) - rzad;
        break;
    case 6: { // around the cut-off at 500, with leading zeros at times
        static constexpr std::array<std::string_view, 10> cyfry = {
            "499", "500", "4999", "5000", "49", "0499", "00000000005", "5001", "4990", "501"};
        return litera + znak(los) + std::string(cyfry[static_cast<std::size_t>(los.do_(10))]);
    }
    default:
        w = los.miedzy(-400, 400);
        break;
    }
    std::string s = litera;
    if (w < 0)
        s += '-';
    else if (los.moneta())
        s += '+';
    if (los.do_(5) == 0)
        s += '0';
    s += std::to_string(w < 0 ? -w : w);
    return s;
}

// Digits placed around the separator, with at least one digit or the separator itself.
std::string liczba_z_cyfr(TLosowanie& los, const std::string& cyfry, int przed,
                          const TSeparatory& sep) {
    std::string s = cyfry.substr(0, static_cast<std::size_t>(przed));
    const std::string po = cyfry.substr(static_cast<std::size_t>(przed));
    if (!po.empty() || los.do_(3) == 0 || s.empty())
        s += sep.separator_dziesietny + po;
    return s;
}

std::string dowolna_postac(TLosowanie& los, const TSeparatory& sep) {
    const int ile = los.do_(12) == 0 ? 0 : los.miedzy(1, 25);
    std::string cyfry = cyfry_losowe(los, ile);
    if (ile > 0 && los.do_(4) == 0)
        cyfry[0] = '0'; // a leading zero
    const int przed = los.miedzy(0, ile);
    return blanki(los) + znak(los) + liczba_z_cyfr(los, cyfry, przed, sep) + wykladnik(los, przed) +
           blanki(los);
}

// A limit of the checks, exactly or a little below or above it, in plain or exponent form.
std::string przy_granicy(TLosowanie& los, const TSeparatory& sep) {
    const int granica = GRANICE_SPRAWDZEN[static_cast<std::size_t>(los.do_(8))];
    const int zera = los.miedzy(0, 18);
    std::string calkowita;
    std::string ulamek;
    switch (los.do_(3)) {
    case 0: // the limit itself, with trailing zeros
        calkowita = std::to_string(granica);
        ulamek = std::string(static_cast<std::size_t>(zera), '0');
        break;
    case 1: // just below: (limit - 1),999...9 and a random tail
        calkowita = std::to_string(granica - 1);
        ulamek = std::string(static_cast<std::size_t>(zera), '9') + cyfry_losowe(los, los.do_(4));
        break;
    default: // just above: limit,000...01 and a random tail
        calkowita = std::to_string(granica);
        ulamek =
            std::string(static_cast<std::size_t>(zera), '0') + "1" + cyfry_losowe(los, los.do_(4));
        break;
    }
    if (calkowita.size() + ulamek.size() > 25)
        ulamek.resize(25 - calkowita.size());
    std::string s = blanki(los) + (los.do_(8) == 0 ? "-" : "");
    if (los.do_(3) == 0) {
        // exponent form: move the separator by `d` places and say so in the exponent
        const std::string cyfry = calkowita + ulamek;
        const int przed = los.miedzy(0, static_cast<int>(cyfry.size()));
        const int w = static_cast<int>(calkowita.size()) - przed;
        return s + liczba_z_cyfr(los, cyfry, przed, sep) + (los.moneta() ? "E" : "e") +
               std::to_string(w) + blanki(los);
    }
    return s + calkowita + sep.separator_dziesietny + ulamek + blanki(los);
}

// The exact midpoint between a float and the next one up, cut to 25 digits and nudged at times.
std::string srodek_miedzy_floatami(TLosowanie& los, const TSeparatory& sep) {
    float f;
    if (los.moneta()) {
        const int granica = GRANICE_SPRAWDZEN[static_cast<std::size_t>(los.do_(8))];
        f = static_cast<float>(granica);
        auto b = std::bit_cast<std::uint32_t>(f);
        b = static_cast<std::uint32_t>(static_cast<int>(b) + los.miedzy(-3, 2));
        f = std::bit_cast<float>(b);
    } else {
        // exponent field 110 ... 170: values from about 1e-5 to 1e13
        const auto b = (static_cast<std::uint32_t>(los.miedzy(110, 170)) << 23) |
                       static_cast<std::uint32_t>(los.nastepna() & 0x7FFFFF);
        f = std::bit_cast<float>(b);
    }
    const auto b = std::bit_cast<std::uint32_t>(f);
    const u128 m = (b & 0x7FFFFF) | 0x800000u;
    const int e2 = static_cast<int>((b >> 23) & 0xFF) - 150;
    // midpoint = (2m + 1) * 2^(e2 - 1)
    std::string calkowita;
    std::string ulamek;
    if (e2 - 1 >= 0) {
        calkowita = dziesietnie((2 * m + 1) << (e2 - 1));
    } else {
        const int s = 1 - e2; // (2m + 1) * 5^s / 10^s
        u128 x = 2 * m + 1;
        for (int i = 0; i < s; ++i)
            x *= 5;
        std::string d = dziesietnie(x);
        if (static_cast<int>(d.size()) <= s)
            d.insert(0, static_cast<std::size_t>(s + 1) - d.size(), '0');
        calkowita = d.substr(0, d.size() - static_cast<std::size_t>(s));
        ulamek = d.substr(d.size() - static_cast<std::size_t>(s));
    }
    const int limit = los.miedzy(15, 25);
    if (static_cast<int>(calkowita.size() + ulamek.size()) > limit &&
        static_cast<int>(calkowita.size()) < limit)
        ulamek.resize(static_cast<std::size_t>(limit) - calkowita.size());
    if (!ulamek.empty() && los.do_(3) == 0) { // one unit up or down in the last digit
        char& c = ulamek.back();
        if (los.moneta() && c < '9')
            ++c;
        else if (c > '0')
            --c;
    }
    return calkowita + sep.separator_dziesietny + ulamek;
}

// A valid-looking text with one character inserted or replaced by a foreign one.
std::string zepsuta(TLosowanie& los, const TSeparatory& sep) {
    std::string s = dowolna_postac(los, sep);
    const std::string inny_separator = sep.separator_dziesietny == "," ? "." : ",";
    const std::string obce[] = {"\t",
                                "x",
                                inny_separator,
                                sep.separator_dziesietny,
                                "+",
                                "-",
                                "E",
                                " ",
                                "\xC2\xA0",
                                "0",
                                "z\xC5\x82",
                                "\n",
                                "e5",
                                "--"};
    const std::string& obcy = obce[los.do_(static_cast<int>(std::size(obce)))];
    const auto miejsce = static_cast<std::size_t>(los.miedzy(0, static_cast<int>(s.size())));
    if (los.moneta() || miejsce == s.size())
        s.insert(miejsce, obcy);
    else
        s.replace(miejsce, 1, obcy);
    return s;
}

} // namespace

std::string tekst_z_korpusu(std::uint64_t indeks, const TSeparatory& sep) {
    TLosowanie los(indeks);
    switch (indeks % 8) {
    case 0:
    case 1:
    case 2:
        return dowolna_postac(los, sep);
    case 3:
    case 4:
        return przy_granicy(los, sep);
    case 5:
    case 6:
        return srodek_miedzy_floatami(los, sep);
    default:
        return zepsuta(los, sep);
    }
}

int liczba_cyfr(const std::string& tekst) {
    int n = 0;
    for (const char c : tekst) {
        if (c == 'E' || c == 'e')
            break;
        if (c >= '0' && c <= '9')
            ++n;
    }
    return n;
}

} // namespace zorvan::weryfikacja
