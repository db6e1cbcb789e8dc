// sin(pi r) on half a period, for the functions of pi x and for the sines of large arguments.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// For |r| <= 1/2. It is exactly 1 at 1/2, fused or not.
template <DoubleVector V>
V sinPiPoly17(V r) {
  static constexpr double coefficients[] = {
      0x1.9d46b06fc620dp-21, -0x1.6f7ad23b8333cp-16, 0x1.e8f3677c34baap-12,
      -0x1.e3074dfb5bb7ep-8, 0x1.50783485523f5p-4,   -0x1.32d2cce627c9ep-1,
      0x1.466bc6775aa7dp+1,  -0x1.4abbce625be52p+2,  0x1.921fb54442d18p+1};
  return horner(r * r, coefficients) * r;
}

}  // namespace qqmath::QQ_TIER
