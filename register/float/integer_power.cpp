// x^n by repeated squaring of |x|, from the lowest bit of |n| up, for as many rounds as the largest
// exponent needs. A negative power is the reciprocal of the positive one.
#include "qqmath/register_float.h"
#include "simd/simd.h"

using namespace qqmath::baseline;

qFloat qipowf(qFloat base, qSInt32 exponent) {
  const Float4 x = base;
  const auto n = Vec<int32_t, 4>::fromBuiltin(exponent);
  const auto isOdd = [](auto k) { return (k & 1) == 1; };

  auto remaining = bits(max(n, -n));  // unsigned, so that 2^31 fits
  Float4 square = abs(x);
  Float4 power = select(isOdd(remaining), square, 1);
  while (!all((remaining = remaining >> 1) == 0)) {
    square = square * square;
    power = select(isOdd(remaining), square * power, power);
  }

  const auto negative = n < 0;
  if (any(negative)) power = select(negative, 1 / power, power);
  power = power ^ keep(isOdd(n), signOf(x));
  return select(negative & (x == 0), positiveNan, power).raw;
}
