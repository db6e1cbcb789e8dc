// The double reciprocal square root of the AVX-512 tier.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// ((1 - h)^(-1/2) - 1) / h for |h| < 2^-13.
constexpr double rsqrtCorrectionCoefficients[] = {0x1.4000005e80001p-2, 0x1.8000004600001p-2, 0.5};

template <class V>
struct Rsqrt {
  V estimate, corrected;
};

// 1 / sqrt(x) = r * (1 - h)^(-1/2), where r is the 14-bit estimate and h = 1 - r^2 * x is formed
// from an exact product. The corrected value holds for positive finite x.
template <DoubleVector V>
Rsqrt<V> rsqrtCorrectionKernel(V x) {
  const V r = rsqrtEstimate(x);
  const V root = mulNearest(x, r);
  const V rootError = mulSubNearest(r, x, root);
  const V h = negMulAdd(r, rootError, negMulAdd(r, root, 1));
  return {r, mulAdd(r * h, horner(h, rsqrtCorrectionCoefficients), r)};
}

}  // namespace qqmath::QQ_TIER
