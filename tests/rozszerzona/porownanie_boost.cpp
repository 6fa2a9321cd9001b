// Why the software arithmetic is our own and not Boost.Multiprecision's cpp_bin_float with a
// 64-bit significand: both compared with the x87 unit on the same operand stream as the
// differential test, and timed on it.
//   zorvan_porownanie_boost [SAMPLES]
#include "porownanie_rozszerzonej.h"
#include "rozszerzona/rozszerzona_programowa.h"
#include "rozszerzona/rozszerzona_x87.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace zorvan::testy;
using P = zorvan::detail::TRozszerzonaProgramowa;
using X = zorvan::detail::TRozszerzonaX87;
using B = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                         std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

namespace {

bool rowne(long double a, long double b) {
    return X(a).pola() == X(b).pola() || (a != a && b != b);
}

// CPU time of this thread, so that time spent waiting for a shared core does not count.
double czas_procesora_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Nanoseconds per operation: `f` makes `n` operations.
template <class F> double ns_na_dzialanie(std::size_t n, F&& f) {
    const double start = czas_procesora_ns();
    f();
    return (czas_procesora_ns() - start) / static_cast<double>(n);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2000000;
    std::printf("| operation | samples | ours differ | Boost differ: normal results | subnormal or "
                "zero | infinite or NaN | x87 ns | ours ns | Boost ns |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (TDzialanie d : {TDzialanie::dodawanie, TDzialanie::odejmowanie, TDzialanie::mnozenie,
                         TDzialanie::dzielenie}) {
        std::vector<std::pair<long double, long double>> operandy;
        operandy.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            TLosowe los(20261216 ^ (i * 0xD1B54A32D192ED03u));
            const auto [a, b] = para(d, los);
            operandy.emplace_back(X::z_pol(a).surowa(), X::z_pol(b).surowa());
        }
        const auto dzialaj = [d](auto a, auto b) {
            switch (d) {
            case TDzialanie::dodawanie:
                return a + b;
            case TDzialanie::odejmowanie:
                return a - b;
            case TDzialanie::mnozenie:
                return a * b;
            default:
                return a / b;
            }
        };
        std::vector<long double> wx(n), wp(n), wb(n);
        const auto wszystkie = [&] {
            for (std::size_t i = 0; i < n; ++i) {
                wx[i] = dzialaj(operandy[i].first, operandy[i].second);
                wp[i] = X::z_pol(dzialaj(P::z_pol(X(operandy[i].first).pola()),
                                         P::z_pol(X(operandy[i].second).pola()))
                                     .pola())
                            .surowa();
                wb[i] = dzialaj(B(operandy[i].first), B(operandy[i].second))
                            .template convert_to<long double>();
            }
        };
        wszystkie();
        std::size_t rp = 0, rb[3] = {0, 0, 0};
        for (std::size_t i = 0; i < n; ++i) {
            rp += !rowne(wx[i], wp[i]);
            if (!rowne(wx[i], wb[i]))
                ++rb[std::isnormal(wx[i]) ? 0 : std::isfinite(wx[i]) ? 1 : 2];
        }
        // Timed on operands as the calculation meets them: normal, of moderate size, where the
        // x87 unit needs no microcode for subnormals or NaN.
        TLosowe los(1);
        for (auto& [a, b] : operandy) {
            a = X::z_pol(wartosc(los, 16383 + static_cast<int>(los.z_przedzialu(-40, 40))))
                    .surowa();
            b = X::z_pol(wartosc(los, 16383 + static_cast<int>(los.z_przedzialu(-40, 40))))
                    .surowa();
        }
        // 4096 pairs, gone through again and again, stay in the cache: the operations are timed,
        // not the memory.
        constexpr std::size_t ZESTAW = 4096;
        const std::size_t okrazenia = n / ZESTAW;
        const double tx = ns_na_dzialanie(okrazenia * ZESTAW, [&] {
            for (std::size_t k = 0; k < okrazenia; ++k)
                for (std::size_t i = 0; i < ZESTAW; ++i)
                    wx[i] = dzialaj(operandy[i].first, operandy[i].second);
        });
        const double tp = ns_na_dzialanie(okrazenia * ZESTAW, [&] {
            for (std::size_t k = 0; k < okrazenia; ++k)
                for (std::size_t i = 0; i < ZESTAW; ++i)
                    wp[i] = X::z_pol(dzialaj(P::z_pol(X(operandy[i].first).pola()),
                                             P::z_pol(X(operandy[i].second).pola()))
                                         .pola())
                                .surowa();
        });
        const double tb = ns_na_dzialanie(okrazenia * ZESTAW, [&] {
            for (std::size_t k = 0; k < okrazenia; ++k)
                for (std::size_t i = 0; i < ZESTAW; ++i)
                    wb[i] = dzialaj(B(operandy[i].first), B(operandy[i].second))
                                .template convert_to<long double>();
        });
        std::printf("| %s | %zu | %zu | %zu | %zu | %zu | %.1f | %.1f | %.1f |\n",
                    std::string(nazwa(d)).c_str(), n, rp, rb[0], rb[1], rb[2], tx, tp, tb);
    }

    // Rounding to an integer: ties must go to even.
    std::size_t remisy = 0, zle = 0;
    for (std::int64_t k = -1000000; k < 1000000; ++k) {
        const long double x = static_cast<long double>(k) + 0.5L;
        ++remisy;
        if (static_cast<long double>(std::llrint(x)) !=
            boost::multiprecision::rint(B(x)).convert_to<long double>())
            ++zle;
    }
    std::printf("rint of k + 1/2: %zu ties, Boost rounds %zu away from the even neighbour\n",
                remisy, zle);
    return 0;
}
