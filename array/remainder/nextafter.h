// The neighbouring number. Bit patterns are ordered like magnitudes, so it is the pattern plus one
// away from zero, and minus one toward it.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// Of two NaNs the direction's is returned.
template <Vector V>
V nextafterKernel(V from, V toward) {
  const V one = pattern<V>(1);
  const V step = keep((from < toward) ^ (from > 0), pattern<V>(-1)) | one;
  const V next = select(from == 0, signOf(toward) | one, fromBits(bits(from) + bits(step)));
  const V nan = quieted(select(isNan(toward), toward, from));
  return select((from < toward) | (from > toward), next, select(from == toward, toward, nan));
}

}  // namespace qqmath::QQ_TIER
