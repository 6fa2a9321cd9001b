#include "operandy.h"

#include <algorithm>

namespace zorvan::testy {

using detail::BIT_CALKOWITY;
using detail::OBCIAZENIE_WYKLADNIKA;
using detail::WYKLADNIK_SPECJALNY;

namespace {

constexpr int NAJWIEKSZY_SKONCZONY = WYKLADNIK_SPECJALNY - 1;

int przytnij_wykladnik(std::int64_t w) {
    return static_cast<int>(std::clamp<std::int64_t>(w, 0, NAJWIEKSZY_SKONCZONY));
}

TPolaRozszerzonej z_wykladnikiem_blisko(TLosowe& los, int wykladnik, int rozrzut) {
    return wartosc(los, przytnij_wykladnik(wykladnik + los.z_przedzialu(-rozrzut, rozrzut)));
}

TPolaRozszerzonej dowolna(TLosowe& los) {
    return wartosc(los, static_cast<int>(los.z_przedzialu(0, NAJWIEKSZY_SKONCZONY)));
}

// A value whose significand has exactly `bity` significant bits, the lowest of them set.
TPolaRozszerzonej nieparzysta_o_bitach(TLosowe& los, int bity, int wykladnik) {
    const std::uint64_t m = (los.nastepna() | 1 | (std::uint64_t{1} << (bity - 1))) &
                            (bity == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bity) - 1);
    const auto w = std::clamp(wykladnik, 1, NAJWIEKSZY_SKONCZONY);
    return {los.moneta(), static_cast<std::uint16_t>(w), m << (64 - bity)};
}

} // namespace

std::uint64_t znaczaca(TLosowe& los) {
    const std::uint64_t r = los.nastepna();
    switch (los.ponizej(8)) {
    case 0: // a few significant bits
        return BIT_CALKOWITY | ((r >> 1) & ~((std::uint64_t{1} << los.z_przedzialu(1, 62)) - 1));
    case 1:
        return ~std::uint64_t{0} - los.ponizej(4); // all ones, or nearly
    case 2:
        return BIT_CALKOWITY + los.ponizej(4); // a power of two, or just above
    default:
        return BIT_CALKOWITY | r;
    }
}

TPolaRozszerzonej wartosc(TLosowe& los, int wykladnik) {
    std::uint64_t m = znaczaca(los);
    if (wykladnik == 0)
        m = (m & ~BIT_CALKOWITY) >> los.ponizej(64); // subnormal, sometimes tiny
    return {los.moneta(), static_cast<std::uint16_t>(wykladnik), m};
}

TPolaRozszerzonej specjalna(TLosowe& los) {
    const bool ujemna = los.moneta();
    switch (los.ponizej(4)) {
    case 0:
        return detail::zero(ujemna);
    case 1:
        return detail::nieskonczonosc(ujemna);
    case 2: // quiet NaN with a payload
        return {ujemna, WYKLADNIK_SPECJALNY, 0xC000000000000000u | (los.nastepna() >> 2)};
    default: // signalling NaN
        return {ujemna, WYKLADNIK_SPECJALNY, BIT_CALKOWITY | (los.nastepna() >> 2) | 1};
    }
}

std::pair<TPolaRozszerzonej, TPolaRozszerzonej> para(TDzialanie d, TLosowe& los) {
    const auto rodzaj = los.ponizej(16);
    if (rodzaj == 0)
        return {specjalna(los), los.moneta() ? specjalna(los) : dowolna(los)};
    if (rodzaj == 1)
        return {dowolna(los), specjalna(los)};
    const int srodek = OBCIAZENIE_WYKLADNIKA;
    TPolaRozszerzonej a = dowolna(los);
    switch (d) {
    case TDzialanie::dodawanie:
    case TDzialanie::odejmowanie:
        switch (rodzaj % 7) {
        case 0: // far apart
            return {a, dowolna(los)};
        case 1: { // half a unit of a's last place, exactly, just above or just below
            a.wykladnik = static_cast<std::uint16_t>(los.z_przedzialu(80, NAJWIEKSZY_SKONCZONY));
            a.znaczaca |= BIT_CALKOWITY;
            TPolaRozszerzonej b{los.moneta(), static_cast<std::uint16_t>(a.wykladnik - 64),
                                BIT_CALKOWITY + los.ponizej(3)};
            switch (los.ponizej(3)) {
            case 0:
                b = {b.ujemna, static_cast<std::uint16_t>(a.wykladnik - 65), ~std::uint64_t{0}};
                break;
            case 1: // a power of two less a little: the result moves down a binade, and the
                    // bits shifted out below decide the rounding
                a.znaczaca = BIT_CALKOWITY;
                b = {los.moneta(),
                     static_cast<std::uint16_t>(a.wykladnik - los.z_przedzialu(64, 66)),
                     znaczaca(los) | 1};
                break;
            default:
                break;
            }
            return {a, b};
        }
        case 2: // both subnormal or at the bottom of the normal range
            return {wartosc(los, static_cast<int>(los.ponizej(3))),
                    wartosc(los, static_cast<int>(los.ponizej(3)))};
        case 3: // both near the top of the range
            return {z_wykladnikiem_blisko(los, NAJWIEKSZY_SKONCZONY, 1),
                    z_wykladnikiem_blisko(los, NAJWIEKSZY_SKONCZONY, 1)};
        default: // close exponents: alignment, carries and cancellation
            return {a, z_wykladnikiem_blisko(los, a.wykladnik, 70)};
        }
    case TDzialanie::mnozenie:
        switch (rodzaj % 5) {
        case 0: { // odd 33-bit times odd 32-bit: a 65-bit product is an exact tie, anywhere
            // from the subnormals to the overflow threshold
            const auto wa = static_cast<int>(los.z_przedzialu(1, NAJWIEKSZY_SKONCZONY));
            const auto cel = static_cast<int>(los.z_przedzialu(-70, NAJWIEKSZY_SKONCZONY + 2));
            return {nieparzysta_o_bitach(los, 33, wa),
                    nieparzysta_o_bitach(los, 32, cel + srodek - wa)};
        }
        case 1: { // the product lands around the subnormal range
            const int wa = static_cast<int>(los.z_przedzialu(1, NAJWIEKSZY_SKONCZONY));
            return {wartosc(los, wa), z_wykladnikiem_blisko(los, 2 * srodek - wa, 70)};
        }
        case 2: { // the product lands around the overflow threshold
            const int wa = static_cast<int>(los.z_przedzialu(srodek, NAJWIEKSZY_SKONCZONY));
            return {wartosc(los, wa),
                    z_wykladnikiem_blisko(los, NAJWIEKSZY_SKONCZONY + srodek - wa, 3)};
        }
        default:
            return {a, z_wykladnikiem_blisko(los, srodek, 2000)};
        }
    case TDzialanie::dzielenie:
        switch (rodzaj % 5) {
        case 0: { // near one: divisor and dividend a few units apart
            TPolaRozszerzonej b = a;
            b.znaczaca = std::max(BIT_CALKOWITY, b.znaczaca - los.ponizej(5));
            if (b.wykladnik == 0)
                b.znaczaca = a.znaczaca + los.ponizej(5);
            return {a, b};
        }
        case 1: { // the quotient lands around the subnormal range
            const int wb = static_cast<int>(los.z_przedzialu(srodek, NAJWIEKSZY_SKONCZONY));
            return {z_wykladnikiem_blisko(los, wb - srodek, 70), wartosc(los, wb)};
        }
        case 2: { // the quotient lands around the overflow threshold
            const int wb = static_cast<int>(los.z_przedzialu(0, srodek));
            return {z_wykladnikiem_blisko(los, NAJWIEKSZY_SKONCZONY - srodek + wb, 3),
                    wartosc(los, wb)};
        }
        default:
            return {a, z_wykladnikiem_blisko(los, a.wykladnik, 2000)};
        }
    default: // comparison: equal, neighbours, opposite signs, zeros of either sign
        switch (rodzaj % 4) {
        case 0:
            return {a, a};
        case 1: {
            TPolaRozszerzonej b = a;
            b.znaczaca += los.moneta() ? 1 : -1;
            if (b.wykladnik != 0)
                b.znaczaca |= BIT_CALKOWITY;
            else
                b.znaczaca &= ~BIT_CALKOWITY;
            return {a, b};
        }
        case 2: {
            TPolaRozszerzonej b = a;
            b.ujemna = !b.ujemna;
            return {a, b};
        }
        default:
            return {a, z_wykladnikiem_blisko(los, a.wykladnik, 2)};
        }
    }
}

TPolaRozszerzonej do_zawezenia(TLosowe& los, int bity_znaczacej, int obciazenie) {
    const auto rodzaj = los.ponizej(8);
    if (rodzaj == 0)
        return specjalna(los);
    if (rodzaj == 1)
        return dowolna(los);
    // Exponents over the whole target range, its subnormals and a little beyond both ends.
    const int dol = bity_znaczacej == 0 ? -3 : -obciazenie - bity_znaczacej - 3;
    const int gora = bity_znaczacej == 0 ? 65 : obciazenie + 2;
    const auto w = static_cast<int>(los.z_przedzialu(dol, gora));
    TPolaRozszerzonej a = wartosc(los, OBCIAZENIE_WYKLADNIKA + w);
    if (rodzaj <= 4) {
        // A tie, or a unit off one: below the kept bits exactly 100...0 (on the subnormal grid
        // fewer bits are kept, so the tie sits higher).
        int kept = bity_znaczacej == 0 ? w + 1 : bity_znaczacej + 1;
        if (bity_znaczacej != 0 && w < 1 - obciazenie)
            kept -= 1 - obciazenie - w;
        if (kept >= 1 && kept <= 63) {
            const std::uint64_t polowa = std::uint64_t{1} << (63 - kept);
            a.znaczaca = (a.znaczaca & ~((polowa << 1) - 1)) | polowa;
            if (rodzaj == 4) // a unit off, staying in the binade
                a.znaczaca += a.znaczaca == ~std::uint64_t{0} || los.moneta() ? -1 : 1;
        }
    }
    return a;
}

} // namespace zorvan::testy
