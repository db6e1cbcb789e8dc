// What the tiers of the base-2 exponential share, with each other and with the powers.
#pragma once

#include "array/explog/scale.h"
#include "array/explog/tables.h"

namespace qqmath::QQ_TIER {

constexpr ExponentialRange<double> exp2Range{.ordinary = 1022, .lowest = -1075, .highest = 1024};
constexpr ExponentialRange<float> exp2fRange{.ordinary = 126, .lowest = -150, .highest = 128};

// (2^r - 1) / r for |r| < 1/128.
constexpr double exp2Coefficients[] = {0x1.5e52272dfdaa6p-10, 0x1.3b2a8abda3e41p-7,
                                       0x1.c6b08d78310b7p-5, 0x1.ebfbdff82bda7p-3,
                                       0x1.62e42fefa39efp-1};

// 2^(j/128 + r), where j is the low seven bits of k. The caller applies the power of two.
template <DoubleVector V, IntegerVector Index>
V exp2Mantissa(Index k, V r) {
  const V node = lookup(exp2Table128, k & 127);
  return mulAdd(node, r * horner(r, exp2Coefficients), node);
}

}  // namespace qqmath::QQ_TIER
