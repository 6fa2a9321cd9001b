/*
 * Keeps an unsigned integer as 32-bit words and does schoolbook arithmetic on them with 64-bit
 * intermediates. The operations lean on one shared rule, that the top word is not zero and zero is
 * an empty vector: comparison, bit length and the zero test read the size directly, so steps that
 * can clear the top word trim afterwards. Division is built from the shift, compare and subtract
 * methods.
 */
#include "duza_liczba.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace zorvan::weryfikacja {

namespace {

// The reference conversions are what the real ones are judged by, so a broken precondition must
// stop them in every build type (all presets build Release, where assert is compiled out) rather
// than let a wrapped-around difference or a truncated quotient pass as the exact value.
void wymagaj(bool warunek, const char* co) {
    if (!warunek)
        throw std::logic_error(std::string("TDuzaLiczba: ") + co);
}

} // namespace

TDuzaLiczba::TDuzaLiczba(std::uint64_t x) {
    while (x != 0) {
        slowa_.push_back(static_cast<std::uint32_t>(x));
        x >>= 32;
    }
}

void TDuzaLiczba::przytnij() {
    while (!slowa_.empty() && slowa_.back() == 0)
        slowa_.pop_back();
}

void TDuzaLiczba::pomnoz_dodaj(std::uint32_t mnoznik, std::uint32_t dodatek) {
    std::uint64_t przeniesienie = dodatek;
    for (auto& s : slowa_) {
        // Cannot overflow: (2^32-1)*(2^32-1) + (2^32-1) is still below 2^64, and the carry left
        // over fits one word. For zero the loop is skipped and the addend alone becomes the
        // number.
        const std::uint64_t t = std::uint64_t{s} * mnoznik + przeniesienie;
        s = static_cast<std::uint32_t>(t);
        przeniesienie = t >> 32;
    }
    if (przeniesienie != 0)
        slowa_.push_back(static_cast<std::uint32_t>(przeniesienie));
    przytnij();
}

void TDuzaLiczba::przesun_w_lewo(int bity) {
    if (zero() || bity == 0)
        return;
    const int calych = bity / 32;
    const int reszta = bity % 32;
    slowa_.insert(slowa_.begin(), static_cast<std::size_t>(calych), 0u);
    // A whole-word shift must skip this part, since shifting a 32-bit word right by 32 is
    // undefined.
    if (reszta != 0) {
        std::uint32_t przeniesienie = 0;
        for (std::size_t i = static_cast<std::size_t>(calych); i < slowa_.size(); ++i) {
            const std::uint32_t s = slowa_[i];
            slowa_[i] = (s << reszta) | przeniesienie;
            przeniesienie = s >> (32 - reszta);
        }
        if (przeniesienie != 0)
            slowa_.push_back(przeniesienie);
    }
}

void TDuzaLiczba::odejmij(const TDuzaLiczba& b) {
    wymagaj(porownaj(*this, b) >= 0, "subtracting a larger number");
    std::int64_t pozyczka = 0;
    for (std::size_t i = 0; i < slowa_.size(); ++i) {
        // Signed 64 bits let the difference go negative. For 2^32 - 1 the low word gives -1, is
        // stored as 0xFFFFFFFF and borrows 1, which clears the top word.
        std::int64_t t = std::int64_t{slowa_[i]} - pozyczka -
                         (i < b.slowa_.size() ? std::int64_t{b.slowa_[i]} : 0);
        pozyczka = t < 0 ? 1 : 0;
        if (t < 0)
            t += std::int64_t{1} << 32;
        slowa_[i] = static_cast<std::uint32_t>(t);
    }
    przytnij();
}

void TDuzaLiczba::przesun_w_prawo_o_1() {
    for (std::size_t i = 0; i < slowa_.size(); ++i) {
        const std::uint32_t wyzsze = i + 1 < slowa_.size() ? slowa_[i + 1] : 0u;
        slowa_[i] = (slowa_[i] >> 1) | (wyzsze << 31);
    }
    przytnij();
}

int TDuzaLiczba::dlugosc_bitowa() const {
    if (zero())
        return 0;
    return static_cast<int>(slowa_.size() - 1) * 32 +
           static_cast<int>(std::bit_width(slowa_.back()));
}

bool TDuzaLiczba::bit(int i) const {
    const auto w = static_cast<std::size_t>(i / 32);
    return w < slowa_.size() && ((slowa_[w] >> (i % 32)) & 1u) != 0;
}

int porownaj(const TDuzaLiczba& a, const TDuzaLiczba& b) {
    // More words means a larger number only because neither side has leading zero words.
    if (a.slowa_.size() != b.slowa_.size())
        return a.slowa_.size() < b.slowa_.size() ? -1 : 1;
    for (std::size_t i = a.slowa_.size(); i-- > 0;)
        if (a.slowa_[i] != b.slowa_[i])
            return a.slowa_[i] < b.slowa_[i] ? -1 : 1;
    return 0;
}

void TDuzaLiczba::pomnoz_przez_potege_dziesieciu(int k) {
    // 10^9 is the largest power of ten that fits a 32-bit multiplier; k = 20 takes two such steps
    // and two by ten.
    for (; k >= 9; k -= 9)
        pomnoz_dodaj(1000000000u, 0);
    for (; k > 0; --k)
        pomnoz_dodaj(10u, 0);
}

TIloraz podziel(TDuzaLiczba& a, const TDuzaLiczba& b) {
    TIloraz q;
    // The quotient's highest bit is at most this difference of lengths. For 13 / 3 it is 4 - 2 =
    // 2: 12 fits, leaving 1, then 6 and 3 do not, so the quotient is 4 and the remainder 1.
    const int start = a.dlugosc_bitowa() - b.dlugosc_bitowa();
    if (start < 0)
        return q;
    wymagaj(start < 96, "the quotient does not fit in 96 bits");
    TDuzaLiczba przesuniete = b;
    przesuniete.przesun_w_lewo(start);
    for (int i = start; i >= 0; --i) {
        if (porownaj(a, przesuniete) >= 0) {
            a.odejmij(przesuniete);
            if (i >= 64)
                q.wysokie |= 1u << (i - 64);
            else
                q.niskie |= std::uint64_t{1} << i;
        }
        przesuniete.przesun_w_prawo_o_1();
    }
    return q;
}

} // namespace zorvan::weryfikacja
