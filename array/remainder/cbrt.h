// The table method for cube roots. With |x| = 2^(3q + rest) * m and a node near 1/m, the root is
// 2^q * cbrt(2^rest) * cbrt(1 / node) * cbrt(1 + r), where r = m * node - 1 is small enough for a
// series. The reciprocal estimate picks the node, so a last bit may depend on the processor.
#pragma once

#include "array/remainder/tables.h"
#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// (cbrt(1 + r) - 1) / r, for |r| < 1/16 and for |r| < 0.032.
constexpr double cbrtCoefficients[] = {
    -0x1.82e3b6adeca62p-7, 0x1.bda24bae48875p-7, -0x1.036b87c71d55fp-6, 0x1.374ed9398b914p-6,
    -0x1.8090d77f2468ep-6, 0x1.ee71141dcf569p-6, -0x1.511e8d2b0363ep-5, 0x1.f9add3c0b7e31p-5,
    -0x1.c71c71c71c741p-4, 0x1.5555555555557p-2};
constexpr float cbrtfCoefficients[] = {0x1.fa0af8p-5f, -0x1.c746c6p-4f, 0x1.555554p-2f};

// q + (rest + 1/2) / 3, from the exponent 3q + rest. The half keeps it clear of rounding errors.
auto thirdOf(Vector auto exponent) { return mulAdd(exponent, 1.0 / 3, 0.5 / 3); }

// The entry for a third's rest. Its fraction is near 1, 4 or 7 eighths, and rounding to eighths
// leaves that index in the low bits. Without a permute, two selects beat a load for each lane.
template <Vector V>
V byRest(const Element<V> (&row)[8], V third) {
  if constexpr (tier == Tier::avx512 || (tier == Tier::avx2 && FloatVector<V>)) {
    return lookup(row, bits(third + integerShifter<V> / 8));
  } else {
    const V fraction = third - floor(third);
    return select(fraction < 1.0 / 3, row[1], select(fraction < 2.0 / 3, row[4], row[7]));
  }
}

template <class V, class Index>
struct Node {
  V value;
  Index index;  // counts from 1/2, and stays below the number of steps for a NaN too
};

// The multiple of 1 / steps nearest to the estimate of 1/m. Narrow registers estimate only floats.
template <int steps, Vector V>
auto nodeFor(V m) {
  if constexpr (DoubleVector<V> && tier != Tier::avx512) {
    const auto [value, index] = nodeFor<steps>(toFloat(m));
    return Node<V, Like<uint32_t, V>>{toDouble(value), index};
  } else {
    constexpr Element<V> shift = integerShifter<V> / steps - 0.5;
    const V shifted = reciprocalEstimate(m) + shift;
    return Node<V, Bits<V>>{shifted - shift, bits(shifted) & (steps - 1)};
  }
}

// cbrt(2^rest) * (1 + r * series)
template <Vector V>
V timesRootOfTwo(V r, V series, const Element<V> (&roots)[2][8], V third) {
  const V high = byRest(roots[0], third);
  return high + mulAdd(series, high * r, byRest(roots[1], third));
}

// These two give cbrt(2^rest * m) for m in [1, 2).
template <DoubleVector V>
V cbrtKernel9(V m, V third) {
  const auto node = nodeFor<16>(m);
  const V r = mulSub(m, node.value, 1);
  const V r2 = r * r;
  const auto pair = [r](int i) { return mulAdd(r, cbrtCoefficients[i], cbrtCoefficients[i + 1]); };
  V series = pair(0);
#pragma GCC unroll 4
  for (int i = 2; i < 10; i += 2) series = mulAdd(series, r2, pair(i));
  return lookup(cbrtReductionTable9, node.index) * timesRootOfTwo(r, series, cbrtRootTable3, third);
}

template <FloatVector V>
V cbrtfKernel17(V m, V third) {
  const auto node = nodeFor<32>(m);
  const V r = mulSub(m, node.value, 1);
  return lookup(cbrtfReductionTable17, node.index) *
         timesRootOfTwo(r, horner(r, cbrtfCoefficients), cbrtfRootTable3, third);
}

}  // namespace qqmath::QQ_TIER
