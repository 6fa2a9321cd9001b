#include "rozszerzona/duza_calkowita.h"

#include <algorithm>
#include <bit>

namespace zorvan::detail {

namespace {
constexpr std::uint32_t PIEC_DO_13 = 1220703125u; // the largest power of five below 2^32
}

TDuzaCalkowita TDuzaCalkowita::z_cyfr(std::string_view cyfry) {
    TDuzaCalkowita x;
    // Nine digits at a time: one multiplication by 10^9 per group.
    while (!cyfry.empty()) {
        const std::size_t n = std::min<std::size_t>(cyfry.size(), 9);
        std::uint32_t grupa = 0, mnoznik = 1;
        for (std::size_t i = 0; i < n; ++i) {
            grupa = grupa * 10 + static_cast<std::uint32_t>(cyfry[i] - '0');
            mnoznik *= 10;
        }
        x.pomnoz_dodaj(mnoznik, grupa);
        cyfry.remove_prefix(n);
    }
    return x;
}

TDuzaCalkowita TDuzaCalkowita::potega_piatki(std::int64_t k) {
    TDuzaCalkowita x;
    x.slowa_.push_back(1);
    x.pomnoz_przez_potege_piatki(k);
    return x;
}

void TDuzaCalkowita::pomnoz_dodaj(std::uint32_t mnoznik, std::uint32_t dodatek) {
    std::uint64_t przeniesienie = dodatek;
    for (std::uint32_t& s : slowa_) {
        const std::uint64_t t = std::uint64_t{s} * mnoznik + przeniesienie;
        s = static_cast<std::uint32_t>(t);
        przeniesienie = t >> 32;
    }
    if (przeniesienie != 0)
        slowa_.push_back(static_cast<std::uint32_t>(przeniesienie));
}

std::uint32_t TDuzaCalkowita::podziel_przez(std::uint32_t dzielnik) {
    std::uint64_t reszta = 0;
    for (std::size_t i = slowa_.size(); i-- > 0;) {
        const std::uint64_t t = (reszta << 32) | slowa_[i];
        slowa_[i] = static_cast<std::uint32_t>(t / dzielnik);
        reszta = t % dzielnik;
    }
    przytnij();
    return static_cast<std::uint32_t>(reszta);
}

void TDuzaCalkowita::pomnoz_przez_potege_piatki(std::int64_t k) {
    if (zero())
        return;
    for (; k >= 13; k -= 13)
        pomnoz_dodaj(PIEC_DO_13, 0);
    std::uint32_t reszta = 1;
    for (; k > 0; --k)
        reszta *= 5;
    if (reszta != 1)
        pomnoz_dodaj(reszta, 0);
}

void TDuzaCalkowita::przesun_w_lewo(std::int64_t bity) {
    if (zero() || bity == 0)
        return;
    const int reszta = static_cast<int>(bity % 32);
    if (reszta != 0) {
        std::uint32_t wychodzace = 0;
        for (std::uint32_t& s : slowa_) {
            const std::uint32_t nowe_wychodzace = s >> (32 - reszta);
            s = (s << reszta) | wychodzace;
            wychodzace = nowe_wychodzace;
        }
        if (wychodzace != 0)
            slowa_.push_back(wychodzace);
    }
    slowa_.insert(slowa_.begin(), static_cast<std::size_t>(bity / 32), 0u);
}

std::int64_t TDuzaCalkowita::dlugosc_bitowa() const {
    if (zero())
        return 0;
    return static_cast<std::int64_t>(slowa_.size()) * 32 - std::countl_zero(slowa_.back());
}

std::uint32_t TDuzaCalkowita::slowo_od_bitu(std::int64_t bit) const {
    // 32 bits starting at `bit`, zeros outside the number (also below bit 0).
    if (bit <= -32)
        return 0;
    if (bit < 0)
        return slowa_.empty() ? 0 : slowa_[0] << -bit;
    const auto i = static_cast<std::size_t>(bit / 32);
    const int s = static_cast<int>(bit % 32);
    const std::uint32_t dolne = i < slowa_.size() ? slowa_[i] >> s : 0;
    const std::uint32_t gorne = s != 0 && i + 1 < slowa_.size() ? slowa_[i + 1] << (32 - s) : 0;
    return dolne | gorne;
}

TSlowo128 TDuzaCalkowita::gorne_bity(bool& dalsze_niezerowe) const {
    const std::int64_t dol = dlugosc_bitowa() - 128;
    const auto slowo64 = [this](std::int64_t bit) {
        return (std::uint64_t{slowo_od_bitu(bit + 32)} << 32) | slowo_od_bitu(bit);
    };
    dalsze_niezerowe = false;
    if (dol > 0) {
        const auto pelne = static_cast<std::size_t>(dol / 32);
        for (std::size_t i = 0; i < pelne && !dalsze_niezerowe; ++i)
            dalsze_niezerowe = slowa_[i] != 0;
        const int czesc = static_cast<int>(dol % 32);
        if (czesc != 0 && (slowa_[pelne] << (32 - czesc)) != 0)
            dalsze_niezerowe = true;
    }
    return {slowo64(dol + 64), slowo64(dol)};
}

TDuzaCalkowita TDuzaCalkowita::podziel(const TDuzaCalkowita& dzielnik,
                                       bool& reszta_niezerowa) const {
    // Long division by 32-bit digits (Knuth's algorithm D): each quotient digit is estimated
    // from the leading digits, corrected at most twice, and the divisor times it subtracted.
    TDuzaCalkowita iloraz;
    const std::size_t n = dzielnik.slowa_.size();
    if (slowa_.size() < n) {
        reszta_niezerowa = !zero();
        return iloraz;
    }
    const std::size_t m = slowa_.size() - n;
    iloraz.slowa_.assign(m + 1, 0);
    if (n == 1) {
        const std::uint64_t d = dzielnik.slowa_[0];
        std::uint64_t r = 0;
        for (std::size_t i = slowa_.size(); i-- > 0;) {
            const std::uint64_t t = (r << 32) | slowa_[i];
            iloraz.slowa_[i] = static_cast<std::uint32_t>(t / d);
            r = t % d;
        }
        reszta_niezerowa = r != 0;
        iloraz.przytnij();
        return iloraz;
    }

    // Normalise: the divisor's top digit gets its top bit set.
    const int s = std::countl_zero(dzielnik.slowa_.back());
    std::vector<std::uint32_t> v(n), u(slowa_.size() + 1);
    for (std::size_t i = n; i-- > 0;)
        v[i] =
            (dzielnik.slowa_[i] << s) | (s != 0 && i > 0 ? dzielnik.slowa_[i - 1] >> (32 - s) : 0);
    u[slowa_.size()] = s != 0 ? slowa_.back() >> (32 - s) : 0;
    for (std::size_t i = slowa_.size(); i-- > 0;)
        u[i] = (slowa_[i] << s) | (s != 0 && i > 0 ? slowa_[i - 1] >> (32 - s) : 0);

    constexpr std::uint64_t BAZA = std::uint64_t{1} << 32;
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t czolo = (std::uint64_t{u[j + n]} << 32) | u[j + n - 1];
        std::uint64_t qhat = czolo / v[n - 1];
        std::uint64_t rhat = czolo % v[n - 1];
        while (qhat >= BAZA || qhat * v[n - 2] > ((rhat << 32) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= BAZA)
                break;
        }
        // u[j .. j+n] -= qhat * v
        std::int64_t pozyczka = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * v[i];
            const std::int64_t t =
                std::int64_t{u[i + j]} - pozyczka - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
            u[i + j] = static_cast<std::uint32_t>(t);
            pozyczka = static_cast<std::int64_t>(p >> 32) - (t >> 32);
        }
        const std::int64_t t = std::int64_t{u[j + n]} - pozyczka;
        u[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) { // one too many: add the divisor back
            --qhat;
            std::uint64_t przeniesienie = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t suma = std::uint64_t{u[i + j]} + v[i] + przeniesienie;
                u[i + j] = static_cast<std::uint32_t>(suma);
                przeniesienie = suma >> 32;
            }
            u[j + n] = static_cast<std::uint32_t>(u[j + n] + przeniesienie);
        }
        iloraz.slowa_[j] = static_cast<std::uint32_t>(qhat);
    }
    reszta_niezerowa = std::any_of(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(n),
                                   [](std::uint32_t x) { return x != 0; });
    iloraz.przytnij();
    return iloraz;
}

void TDuzaCalkowita::przytnij() {
    while (!slowa_.empty() && slowa_.back() == 0)
        slowa_.pop_back();
}

} // namespace zorvan::detail
