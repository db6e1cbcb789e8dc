// The float sine and cosine of the baseline tier, in double arithmetic throughout. With
// x / pi = n + r, sin x = (-1)^n * sin(pi * r), and the cosine is the same for x / pi + 1/2.
// Special values come out of the arithmetic.
#pragma once

#include "array/trig/reducef.h"

namespace qqmath::QQ_TIER {

// sin(pi * r) / r, of degree 4 in r^2, as the product of two quadratics.
template <FloatVector V>
V factoredSine(ReducedFloat<V> reduced) {
  const auto r = reduced.fraction;
  const auto z = r * r;
  const auto first = (z - 0x1.0a8b9fc97b22cp+2) * z + 0x1.ef88f0b1250c1p+3;
  const auto second = (z - 0x1.d31f4a0a5523p+1) * z + 0x1.537b6744fa779p+1;
  return toFloat((first * r) * (second * 0x1.39502de83d49cp-4)) ^ reduced.oddSign;
}

// The sines, then the cosines.
template <FloatVector V>
Pair<V> sincosfKernel(V x) {
  const ScaledFloat overPi(x, invPiByExponent);
  return {factoredSine(overPi.reduce()), factoredSine(overPi.reducePlusHalf())};
}

// Returns the cosines and stores the sines.
inline Float4 sincosfKernel4(Float4 x, Float4::Raw* sines) {
  const auto [sine, cosine] = sincosfKernel(x);
  *sines = sine.raw;
  return cosine;
}

}  // namespace qqmath::QQ_TIER
