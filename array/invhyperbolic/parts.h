// What the inverse hyperbolic functions share. Each is a series near its zero, and further out the
// logarithm of an algebraic function.
#pragma once

#include "array/explog/log.h"
#include "array/explog/log_record.h"
#include "array/explog/logf_series.h"

namespace qqmath::QQ_TIER {

// From here on x + sqrt(x^2 +- 1) is taken as 2x, and the square, which may overflow, is not used.
template <Vector V>
constexpr Element<V> largeArgument = DoubleVector<V> ? 1e8 : 1500;

// The bound itself is past it, except in the AVX-512 tier.
template <Vector V>
Mask<V> isPast(V x, Element<V> bound) {
  return tier == Tier::avx512 ? x > bound : x >= bound;
}

// The NaN that marks an argument outside the domain.
template <Vector V>
V outsideDomain() {
  if (tier == Tier::baseline) return invalidLog<V>();
  return tier == Tier::avx512 ? V(positiveNan) | V(-0.0) : V(positiveNan);
}

// factor * ln x for a positive normal x, where the factor is a power of two.
template <Vector V>
V scaledLog(V x, double factor = 1) {
  if constexpr (FloatVector<V> && tier != Tier::avx512) {
    return logfKernel9(reduceNearOne(x)) * factor;
  } else if constexpr (tier == Tier::baseline) {
    return logRecordKernel(x) * factor;
  } else {
    return log2OfNormal(x) * (ln2 * factor);
  }
}

// ln(x + root), or in the large lanes ln x + ln 2.
template <Vector V>
V logOfSum(V x, V root, Mask<V> large) {
  const V logarithm = scaledLog(x + keep(!large, root)) + keep(large, ln2);
  return tier == Tier::avx512 ? logarithm : select(x == infinity, x, logarithm);
}

// x^2, but where that no longer counts beside 1 some other such number, which cannot underflow.
template <Vector V>
V squareForSeries(V magnitude) {
  const V bounded = max(magnitude, DoubleVector<V> ? 0x1p-27 : 0x1p-12);
  return bounded * bounded;
}

}  // namespace qqmath::QQ_TIER
