// Conversions of value. The number of lanes stays, so the number of registers may change.
#pragma once

#include "simd/isa.h"

namespace qqmath::QQ_TIER {

// To 32-bit integers; a NaN or a value out of range gives -2^31. Ties round to even.
QQ_LANEWISE(roundToInt)
QQ_LANEWISE(truncateToInt)

// From doubles or 32-bit integers.
QQ_LANEWISE(toFloat)

// From floats or 32-bit integers.
template <Vector V>
Like<double, V> toDouble(V x) {
  if constexpr (Like<double, V>::split) {
    return join(toDouble(lowHalf(x)), toDouble(highHalf(x)));
  } else {
    return isa::toDouble(x);
  }
}

// 32-bit integers to 64 bits.
template <int N>
Vec<int64_t, N> widen(Vec<int32_t, N> x) {
  if constexpr (N * sizeof(int64_t) > integerRegisterBytes) {
    return join(widen(lowHalf(x)), widen(highHalf(x)));
  } else {
    return isa::widen(x);
  }
}

// The low (0) or high (1) 32 bits of each 64-bit lane.
template <int word, Vector V>
Like<int32_t, V> wordOf(V x) {
  static_assert(sizeof(Element<V>) == 8);
  using Words = Like<int32_t, V>;
  if constexpr (Words::split) {
    return join(wordOf<word>(x.low), wordOf<word>(x.high));
  } else if constexpr (V::lanes == 2) {
    const auto words = Float4::fromBuiltin(x.raw);
    return signedBits(shuffle<Like<float, V>>(words, words, [](int i) { return 2 * i + word; }));
  } else {
    const auto low = Like<float, V>::fromBuiltin(lowHalf(x).raw);
    const auto high = Like<float, V>::fromBuiltin(highHalf(x).raw);
    return signedBits(shuffle<Like<float, V>>(low, high, [](int i) { return 2 * i + word; }));
  }
}
auto lowWords(Vector auto x) { return wordOf<0>(x); }
auto highWords(Vector auto x) { return wordOf<1>(x); }

}  // namespace qqmath::QQ_TIER
