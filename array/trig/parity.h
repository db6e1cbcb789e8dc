// The parity of an integral value, as the sign of (-1)^n.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// A sign bit where the integer n >= 0 is odd. Between 2^52 and 2^53 the units are a double's last
// bit, so a smaller n is moved there; all larger ones are even.
template <DoubleVector V>
V signIfOdd(V n) {
  return fromBits(bits(min(0x1p53, n) + keep(n < 0x1p52, 0x1p52)) << 63);
}

// A float of either sign. What is too large to convert is even, and so is the -2^31 that it gives.
template <FloatVector V>
V signIfOdd(V n) {
  return fromBits(roundToInt(n) << 31);
}

}  // namespace qqmath::QQ_TIER
