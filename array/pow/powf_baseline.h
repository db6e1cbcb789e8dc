// The float power without FMA: 2^(y * log2 |x|) in double arithmetic, rounded to float once. It
// reads no table: a halving and two conditional factors bring the mantissa within 0.14 of 1.
#pragma once

#include "array/pow/special.h"

namespace qqmath::QQ_TIER {

// log2 x + shift within 8e-11, for a positive normal x.
template <FloatVector V>
Like<double, V> log2InDouble(V x, Like<int32_t, V> shift) {
  // log2(1 + r) / r.
  static constexpr double coefficients[] = {
      -0x1.7bcbc14f729f6p-3, 0x1.b089b61f3e3f3p-3, -0x1.ec518874fbe2bp-3, 0x1.2769a202a9b83p-2,
      -0x1.7154873db1b1dp-2, 0x1.ec70a84e25313p-2, -0x1.7154765044c8p-1,  0x1.7154765263b5p+0};
  constexpr double firstFactor = 0x1.7d05f41p-1, firstLog = 0x1.b47ebf91d417cp-2;    // 32/43
  constexpr double secondFactor = 0x1.bacf915p-1, secondLog = 0x1.acf5e2c156d8fp-3;  // 32/37
  constexpr int sevenEighths = 0x3f600000;
  using D = Like<double, V>;

  // x = 2^exponent * m, with m in [0.875, 1.75).
  const auto shifted = signedBits(x) - sevenEighths;
  const auto exponent = (shifted >> 23) + shift;
  D m = toDouble(fromBits((shifted & 0x007fffff) + sevenEighths));

  const auto first = m >= 7.0 / 6;
  m = select(first, m * firstFactor, m);
  const auto second = m >= 1.125;
  const D r = select(second, m * secondFactor, m) - 1;
  const D offset = keep(first, firstLog) + keep(second, secondLog);
  return (horner(r, coefficients) * r + offset) + toDouble(exponent);
}

// 2^t within 2.2e-7 of its size, for t in the range of a float's exponent or just beyond it.
template <DoubleVector V>
V exp2InDouble(V t) {
  // 2^f for |f| <= 1/2.
  static constexpr double coefficients[] = {0x1.5f488e83661afp-10, 0x1.3cbf6be8a4844p-7,
                                            0x1.c6aeecbda1426p-5,  0x1.ebfa4af69d685p-3,
                                            0x1.62e4306fe6368p-1,  1};
  const V shifted = t + integerShifter<V>;
  return fromBits(bits(horner(t - (shifted - integerShifter<V>), coefficients)) +
                  (bits(shifted) << 52));
}

// (x * 2^shift)^y for a positive normal x.
template <FloatVector V>
V powfOfNormal(V x, V y, Like<int32_t, V> shift = 0) {
  return toFloat(exp2InDouble(clamp(toDouble(y) * log2InDouble(x, shift), -150, 128)));
}

// A NaN operand is returned as it is, y before x.
template <FloatVector V>
V powfOfAnyOperands(V x, V y) {
  const auto subnormal = abs(x) < smallestNormal<V>;
  const V normalised = select(subnormal, (abs(x) | V(1)) - 1, abs(x));
  const V magnitude = powfOfNormal(normalised, y, keep(subnormal, Like<int32_t, V>(-126)));
  const V nan = select(isNan(y), y, select(isNan(x), x, positiveNan));
  return withSpecialValues(magnitude, x, y, nan);
}

template <FloatVector V>
V powfKernelBaseline(V x, V y) {
  if (all((x >= smallestNormal<V>)&(max(x, abs(y)) < infinity))) [[likely]]
    return powfOfNormal(x, y);
  return outOfLine(QQ_KERNEL(powfOfAnyOperands), x, y);
}

}  // namespace qqmath::QQ_TIER
