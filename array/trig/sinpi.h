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

// For |r| <= 1/2, as the sine of the rounded product u. Either zero gives +0.
template <FloatVector V>
V sinpifPoly9(V r) {
  static constexpr float sinfPoly9[] = {0x1.5d8676p-19f, -0x1.9f6d8ap-13f, 0x1.110ecep-7f,
                                        -0x1.55554cp-3f};
  const V u = r * 0x1.921fb6p+1f;
  const V z = u * u;
  return mulAdd(z * horner(z, sinfPoly9), u, u);
}

}  // namespace qqmath::QQ_TIER
