// A number in twice the precision, as the unevaluated sum of two.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

template <class V>
struct HeadAndTail {
  V head, tail;
};

// a + b exactly, where a is zero or no smaller in magnitude than b.
template <Vector V>
HeadAndTail<V> orderedSum(V a, V b) {
  const V sum = a + b;
  return {sum, b - (sum - a)};
}

// The product of two such heads is exact, even without FMA.
template <DoubleVector V>
V truncateTo26Bits(V x) {
  return x & pattern<V>(0xfffffffff8000000);
}
auto roundTo26Bits(DoubleVector auto x) { return truncateTo26Bits(fromBits(bits(x) + (1 << 26))); }

}  // namespace qqmath::QQ_TIER
