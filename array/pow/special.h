// The sign and the special values of a power, as the C standard has them. The kernels that do not
// leave these to the C library differ only in the NaNs that they return.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// An infinity counts as an even integer.
auto isInteger(Vector auto y) { return floor(y) == y; }
auto isOdd(Vector auto y) { return isInteger(y) & !isInteger(y * 0.5); }

auto isNegativeFinite(Vector auto x) { return (x < 0) & (x > -infinity); }

// x^y from |x|^y, which need only be right where |x| is finite and neither 0 nor 1, and y is
// neither 0 nor a NaN. Lanes whose power is not a number take theirs from `nan`.
template <Vector V>
V withSpecialValues(V magnitude, V x, V y, V nan) {
  const V size = abs(x);
  const V limit = keep((size < 1) ^ (y > 0), V(infinity));
  magnitude = select((size == 0) | (size == infinity), limit, magnitude);
  magnitude = select(size == 1, 1, magnitude);
  const auto undefined = isNan(x) | isNan(y) | (isNegativeFinite(x) & !isInteger(y));
  const V power = select(undefined, nan, magnitude | keep(isOdd(y), signOf(x)));
  return select((y == 0) | (x == 1), 1, power);
}

}  // namespace qqmath::QQ_TIER
