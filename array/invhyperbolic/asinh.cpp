// The inverse hyperbolic sine without FMA: an odd series below 1/2, and from there on
// ln(|x| + sqrt(x^2 + 1)).
#include "array/implement.h"
#include "array/invhyperbolic/parts.h"

namespace qqmath::QQ_TIER {
namespace {

// asinh(x) / x in powers of x^2.
auto asinhSeries(DoubleVector auto square) {
  constexpr double coefficients[] = {
      -0x1.1d1b584c43c77p-9, 0x1.7adc56d7edecdp-8, -0x1.23a69d6db102bp-7, 0x1.744e46e25fabfp-7,
      -0x1.c8ab4de55df98p-7, 0x1.1c42b490823dfp-6, -0x1.6e8ad33e7dc5p-6,  0x1.f1c7138b382bbp-6,
      -0x1.6db6db50ce1ecp-5, 0x1.3333333302978p-4, -0x1.5555555555355p-3, 1};
  return horner(square, coefficients);
}
auto asinhSeries(FloatVector auto square) {
  constexpr float coefficients[] = {0x1.49adccp-6f, -0x1.5dcb02p-5f, 0x1.329362p-4f,
                                    -0x1.55535ap-3f, 1};
  return horner(square, coefficients);
}

// The first stage, which asinhKernel receives as `root`. For x = -0.75 it is sqrt(0.5625 + 1) =
// 1.25, and the logarithm is then ln(0.75 + 1.25) = ln 2.
auto asinhRoot(Vector auto x) { return sqrt(squareForSeries(abs(x)) + 1); }

template <Vector V>
V asinhKernel(V x, V root) {
  const V magnitude = abs(x);
  // The constant term is exactly 1, so a tiny magnitude comes back unchanged, where |x| + root
  // would round to 1 and the logarithm would lose it.
  const V series = asinhSeries(squareForSeries(magnitude)) * magnitude;
  const V logarithm = logOfSum(magnitude, root, isPast(magnitude, largeArgument<V>));
  // Both candidates are worked out from |x|, so the OR puts back the sign of x, and -0 stays -0.
  return select(isPast(magnitude, 0.5), logarithm, series) | signOf(x);
}

}  // namespace

QQ_UNARY_IN_STAGES(qqasinh, asinhRoot, asinhKernel, .registers = 2)
QQ_UNARY_IN_STAGES(qqasinhf, asinhRoot, asinhKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
