// The Polish numeral's three forms, for every text of calc/ that counts years or months.
#pragma once

#include <string_view>

namespace zorvan::detail {

// 1 rok; 2–4 lata, and so 22–24, 32–34 …, but 12–14 lat; otherwise lat.
enum class TFormaLiczebnika { jeden, kilka, wiele };

constexpr TFormaLiczebnika forma_liczebnika(long long n) {
    if (n == 1)
        return TFormaLiczebnika::jeden;
    const long long jednosci = n % 10, dziesiatki = n % 100;
    if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14))
        return TFormaLiczebnika::kilka;
    return TFormaLiczebnika::wiele;
}

// A noun's three forms after a number: {"rok", "lata", "lat"}.
struct TOdmiana {
    std::string_view jeden, kilka, wiele;
    constexpr std::string_view po_liczbie(long long n) const {
        switch (forma_liczebnika(n)) {
        case TFormaLiczebnika::jeden:
            return jeden;
        case TFormaLiczebnika::kilka:
            return kilka;
        case TFormaLiczebnika::wiele:
            break;
        }
        return wiele;
    }
};

inline constexpr TOdmiana LATA{"rok", "lata", "lat"};
inline constexpr TOdmiana MIESIACE{"miesiąc", "miesiące", "miesięcy"};
// After "do", "w wieku": 1 roku, 2 lat, 5 lat; 1 miesiąca, 2 miesięcy.
inline constexpr TOdmiana LATA_DOPELNIACZ{"roku", "lat", "lat"};
inline constexpr TOdmiana MIESIACE_DOPELNIACZ{"miesiąca", "miesięcy", "miesięcy"};

} // namespace zorvan::detail
