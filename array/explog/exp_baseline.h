// The double e^x and e^x - 1 of the baseline tier, which round to the nearest step.
#pragma once

#include "array/explog/exp.h"

namespace qqmath::QQ_TIER {

template <DoubleVector V>
V expKernelPair(V argument) {
  return overWholeRange(argument, expRange, [](V x, auto scale) {
    const V shifted = x * stepsPerUnit + stepShifter;
    return scale(expMantissa(x, shifted - stepShifter, shifted), shifted);
  });
}

// The table spans two octaves about zero and the power of two is an even one, so that for
// |x| < ln 2 the power is 1 and the result needs no subtraction of 1.
template <DoubleVector V>
V expm1KernelPair(V argument) {
  return overWholeRange(argument, expRange, [](V x, auto scale) {
    const V shifted = x * stepsPerUnit + stepShifter;
    const V k = shifted - stepShifter;
    const V node = lookup(expm1Table256, (bits(shifted) + 128) & 255);
    const V one = keep(abs(k + 0.5) > 128, 1);
    const V mantissa = expm1OfRest(x, k) * (node + 1) + (node + one);
    return scale(mantissa, shifted | pattern<V>(128)) - one;
  });
}

}  // namespace qqmath::QQ_TIER
