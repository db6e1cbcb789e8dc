// The double e^x - 1 of the vector tiers. With k the nearest step, m the nearest octave and
// node = 2^(k/128 - m) - 1 from a table, it is 2^m * ((node + 1) * (e^r - 1) + node + (1 - 2^-m)):
// the 1 is taken away before the scaling, and nothing cancels where m is 0.
#pragma once

#include "array/explog/exp.h"

namespace qqmath::QQ_TIER {

// From here down, e^x - 1 rounds to -1.
constexpr double expm1Lowest = -0x1.2b708872320e2p+5;

// The result without its 2^m. The low bits of `shifted` hold k + 64, and `complement` is 1 - 2^-m.
template <DoubleVector V>
V expm1Mantissa(V x, V k, V shifted, V complement) {
  const V node = lookup(expm1HalfTable128, bits(shifted) & 127);
  const V rest = expm1OfRest(x, k);
  return mulAdd(node, rest, rest) + (node + complement);
}

// For an x from expm1Lowest to expRange.highest, or a NaN. 2^m is applied as 2^(m - 1) and a
// doubling, which reaches m = 1024.
template <DoubleVector V>
V expm1KernelVector(V x) {
  constexpr double shifter = stepShifter + 64 - 128;  // rounds to m, and stands for 2^(m - 1)
  const V shifted = mulAdd(x, stepsPerUnitBelow, shifter);
  const V halfPower = powerFrom(shifted);
  const V fourOverPower = halfPower ^ V(infinity);  // the exponent field inverted
  const V complement = mulAdd(fourOverPower, -0.25, 1);
  const V half = expm1Mantissa(x, shifted - shifter, shifted, complement) * halfPower;
  return half + half;
}

}  // namespace qqmath::QQ_TIER
