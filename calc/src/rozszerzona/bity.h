// The bits of one type read as another. Emscripten's libc++ has no std::bit_cast yet; the
// compiler's builtin, which std::bit_cast is made of, is there in every compiler we build with.
#pragma once

#include <type_traits>

namespace zorvan::detail {

template <class Do, class Z>
requires(sizeof(Do) == sizeof(Z) && std::is_trivially_copyable_v<Do> &&
         std::is_trivially_copyable_v<Z>) constexpr Do przepisz_bity(const Z& z) {
    return __builtin_bit_cast(Do, z);
}

} // namespace zorvan::detail
