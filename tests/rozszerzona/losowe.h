// A small deterministic generator: the same seed gives the same operands on every run, so a
// mismatch can be replayed from the seed and the index printed with it.
#pragma once

#include <cstdint>

namespace zorvan::testy {

class TLosowe {
public:
    explicit TLosowe(std::uint64_t ziarno) : stan_(ziarno) {}

    std::uint64_t nastepna() { // splitmix64
        std::uint64_t z = (stan_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // 0 <= result < n, n > 0.
    std::uint64_t ponizej(std::uint64_t n) { return nastepna() % n; }
    // lo <= result <= hi.
    std::int64_t z_przedzialu(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(ponizej(static_cast<std::uint64_t>(hi - lo) + 1));
    }
    bool moneta() { return (nastepna() & 1) != 0; }

private:
    std::uint64_t stan_;
};

} // namespace zorvan::testy
