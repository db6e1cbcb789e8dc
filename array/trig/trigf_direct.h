// What the float sine, cosine and tangent of the tiers with FMA share. Moderate arguments are
// reduced directly, in float arithmetic. One larger argument sends its whole block through the
// table, so the size and place of the blocks show in the last bits of the results.
#pragma once

#include "array/trig/parity.h"
#include "array/trig/trigf_table.h"

namespace qqmath::QQ_TIER {

constexpr int blockLanes = 16, registersInBlock = blockLanes / Floats::lanes;

// A NaN counts as beyond the limit in AVX2, and as within it in AVX-512.
bool isWithin(FloatVector auto x, float limit) {
  return tier == Tier::avx512 ? !any(abs(x) > limit) : all(abs(x) <= limit);
}

// x - k * pi / divisor, with pi in three parts. The divisor is a power of two.
template <int divisor = 1, FloatVector V>
V minusMultipleOfPi(V x, V k) {
  const V first = mulAdd(k, -0x1.921fb6p+1f / divisor, x);
  const V second = mulAdd(k, 0x1.777a5cp-24f / divisor, first);
  return mulAdd(k, 0x1.ee59dap-49f / divisor, second);
}

}  // namespace qqmath::QQ_TIER
