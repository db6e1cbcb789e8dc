// What a cube root does with the exponent in the tiers before AVX-512, which read it from the bits.
#pragma once

#include "array/remainder/cbrt.h"

namespace qqmath::QQ_TIER {

// The kernel takes the mantissa and a third of the exponent, as cbrtKernel9 does.
template <Vector V>
V cbrtOfNormal(V a, auto kernel) {
  constexpr double shiftAndBias =
      integerShifter<V> + std::numeric_limits<Element<V>>::max_exponent - 1;
  const V exponent = (fromBits(bits(a) >> fractionWidth<V>) | V(integerShifter<V>)) - shiftAndBias;
  const V third = thirdOf(exponent);
  const V m = fractionField(a) | V(1);
  return kernel(m, third) * fromBits(bits(floor(third) + shiftAndBias) << fractionWidth<V>);
}

// Subnormals are scaled by a cube. Zeros, infinities and NaNs are their own roots, and only a
// double NaN is made quiet.
template <Vector V>
V cbrtOfAny(V a, auto kernel) {
  constexpr double lift = DoubleVector<V> ? 0x1p35 : 0x1p15;
  const auto tiny = a < smallestNormal<V>;
  const V lifted = select(tiny, a * (lift * lift * lift), a);
  const V root = cbrtOfNormal(lifted, kernel) * select(tiny, 1 / lift, 1);
  return select(isPositiveNormal(lifted), root, DoubleVector<V> ? a + a : a);
}

template <Vector V>
V cbrtBy(V x, auto kernel) {
  const V a = abs(x);
  if (!all(isPositiveNormal(a))) [[unlikely]]
    return outOfLine([kernel](auto r) { return cbrtOfAny(r, kernel); }, a) | signOf(x);
  return cbrtOfNormal(a, kernel) | signOf(x);
}

}  // namespace qqmath::QQ_TIER
