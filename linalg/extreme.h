// The extreme among the whole vectors of n floats: the element with the largest key. One pass finds
// that key, which needs no particular order, and a second where it first occurs.
#pragma once

#include "linalg/block.h"

namespace qqmath::QQ_TIER {

constexpr auto magnitude = [](Vector auto x) { return abs(x); };

// NaNs are skipped. With nothing else, it is -infinity.
QQ_FLATTEN float largestKey(Index n, const float* x, auto key) {
  Vec<float, 16> wide = -infinity;
  Index i = 0;
  for (; i + wide.lanes <= n; i += wide.lanes) wide = max(key(load<decltype(wide)>(x + i)), wide);
  const auto halved = max(lowHalf(wide), highHalf(wide));
  Float4 largest = max(lowHalf(halved), highHalf(halved));
  for (; i + 4 <= n; i += 4) largest = max(key(load<Float4>(x + i)), largest);
  const auto pair = max(lowHalf(largest), highHalf(largest));
  return pair[0] > pair[1] ? pair[0] : pair[1];
}

// -1 if there is none.
QQ_FLATTEN Index firstWithKey(float wanted, Index n, const float* x, auto key) {
  Index i = 0;
  while (i + 16 <= n && !any(key(load<Vec<float, 16>>(x + i)) == wanted)) i += 16;
  for (; i + 4 <= n; i += 4) {
    const uint64_t found = laneBits(key(load<Float4>(x + i)) == wanted);
    if (found != 0) return i + __builtin_ctzll(found);
  }
  return -1;
}

}  // namespace qqmath::QQ_TIER
