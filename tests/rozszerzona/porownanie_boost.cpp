// Why the software arithmetic is our own and not Boost.Multiprecision's cpp_bin_float with a
// 64-bit significand: both compared with the x87 unit on the same operand stream as the
// differential test, and timed on it.
//   zorvan_porownanie_boost [SAMPLES]
#include "porownanie_rozszerzonej.h"
#include "rozszerzona/rozszerzona_programowa.h"
#include "rozszerzona/rozszerzona_x87.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

template <class F> double ns_na_dzialanie(std::size_t n, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           static_cast<double>(n);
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
        const double tx = ns_na_dzialanie(n, [&] {
            for (std::size_t i = 0; i < n; ++i)
                wx[i] = dzialaj(operandy[i].first, operandy[i].second);
        });
        const double tp = ns_na_dzialanie(n, [&] {
            for (std::size_t i = 0; i < n; ++i)
                wp[i] = X::z_pol(dzialaj(P::z_pol(X(operandy[i].first).pola()),
                                         P::z_pol(X(operandy[i].second).pola()))
                                     .pola())
                            .surowa();
        });
        const double tb = ns_na_dzialanie(n, [&] {
            for (std::size_t i = 0; i < n; ++i)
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
