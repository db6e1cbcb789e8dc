// The fields of a floating-point number, and the constants that go with them.
#pragma once

#include <limits>

#include "simd/operators.h"

namespace qqmath::QQ_TIER {

// Both suit doubles too. The NaN is the processor's default one, but with its sign bit clear.
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float positiveNan = std::numeric_limits<float>::quiet_NaN();

template <Vector V>
constexpr int fractionWidth = std::numeric_limits<Element<V>>::digits - 1;
template <Vector V>
constexpr Element<V> smallestNormal = std::numeric_limits<Element<V>>::min();

// Adding this rounds a moderate number to an integer, whose low bits are then those of the sum.
template <Vector V>
constexpr Element<V> integerShifter = DoubleVector<V> ? 0x1.8p52 : 0x1.8p23;

// The sign bit alone: a zero with the sign of x.
template <Vector V>
V signOf(V x) {
  return x & V(-0.0);
}

template <Vector V>
V exponentField(V x) {
  return x & V(infinity);
}

template <Vector V>
V fractionField(V x) {
  return x & ~V(-infinity);
}

// With the quiet bit set, and the sign and payload kept.
template <Vector V>
V quieted(V nan) {
  return nan | V(positiveNan);
}

}  // namespace qqmath::QQ_TIER
