// The float natural logarithm without a table: x = 2^exponent * (1 + t), with 1 + t within a factor
// of sqrt 2 of 1, and a polynomial of nine coefficients in t.
#pragma once

#include "array/explog/log_parts.h"

namespace qqmath::QQ_TIER {

template <class V>
struct NearOne {
  V exponent, t;
};

// For positive normal x. Anything else gives finite values.
template <FloatVector V>
NearOne<V> reduceNearOne(V x) {
  constexpr float rootHalf = 0x1.6a09e6p-1f;
  constexpr uint32_t offset = std::bit_cast<uint32_t>(rootHalf);
  const V m = fromBits(bits(fractionField(fromBits(bits(x) - offset))) + offset);
  return {exponentFrom(x, rootHalf), m - 1};
}

template <FloatVector V>
V logfKernel9(NearOne<V> x) {
  // (ln(1 + t) - t + t^2 / 2) / t^3.
  constexpr float coefficients[] = {0x1.204376p-4f,  -0x1.d7a37p-4f,  0x1.de4a34p-4f,
                                    -0x1.fcba9ep-4f, 0x1.23d37ep-3f,  -0x1.555cap-3f,
                                    0x1.999d58p-3f,  -0x1.fffff8p-3f, 0x1.555554p-2f};
  constexpr float ln2High = 0x1.63p-1f, ln2Low = -0x1.bd0104p-13f;
  const auto [exponent, t] = x;
  const V square = t * t;
  const V small = mulAdd(exponent, ln2Low, (t * square) * horner(t, coefficients));
  return mulAdd(exponent, ln2High, mulAdd(square, -0.5, small) + t);
}

}  // namespace qqmath::QQ_TIER
