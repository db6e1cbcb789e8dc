// The double e^x - 1 of the AVX-512 tier: the method of expm1.h, with the scale instruction for
// both powers of two.
#pragma once

#include "array/explog/expm1.h"

namespace qqmath::QQ_TIER {

// For an x from expm1Lowest to expRange.highest. A NaN comes back with the other sign.
template <DoubleVector V>
V expm1KernelScaled(V x) {
  constexpr double shifter = stepShifter + 64;
  const V shifted = x * stepsPerUnitBelow + shifter;
  const V k = shifted - shifter;

  // scale() rounds these down to m and to -m.
  const V up = mulAdd(k, 0x1p-7, 64 / 128.0), down = mulAdd(k, -0x1p-7, 63 / 128.0);
  const V result = scale(expm1Mantissa(x, k, shifted, 1 - scale(1, down)), up);
  return select(isNan(x), result ^ V(-0.0), result);
}

}  // namespace qqmath::QQ_TIER
