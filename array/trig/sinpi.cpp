// Sine, cosine and tangent of pi x. With n the nearest integer, r = x - n is exact at every
// magnitude, and one polynomial for sin(pi r) serves all three, as cos(pi r) = sin(pi (1/2 - |r|)).
// No lane is special: an infinity becomes a NaN in the subtraction.
#include "array/trig/sinpi.h"

#include "array/implement.h"
#include "array/trig/parity.h"

namespace qqmath::QQ_TIER {
namespace {

// sin(pi r) for |r| <= 1/2.
template <Vector V>
V sinPiOfFraction(V r) {
  if constexpr (DoubleVector<V>) {
    return sinPiPoly17(r);
  } else if constexpr (tier == Tier::avx512) {
    static constexpr float sinPifPoly9[] = {0x1.3e17cap-4f, -0x1.32535ap-1f, 0x1.4668f2p+1f,
                                            -0x1.4abbc4p+2f, 0x1.921fb6p+1f};
    return horner(r * r, sinPifPoly9) * r;
  } else {
    return sinpifPoly9(r);
  }
}

// The baseline gives the sign to the polynomial, which makes every zero among its floats +0.
template <Vector V>
V sinpiKernel(V x) {
  const V n = roundEven(abs(x));
  const V r = abs(x) - n, sign = signOf(x) ^ signIfOdd(n);
  return tier == Tier::baseline ? sinPiOfFraction(r ^ sign) : sinPiOfFraction(r) ^ sign;
}

template <Vector V>
V cospiKernel(V x) {
  const V n = roundEven(abs(x));
  return sinPiOfFraction(0.5 - abs(abs(x) - n)) ^ signIfOdd(n);
}

template <Vector V>
V tanpiKernel(V x) {
  const V r = x - roundEven(x);
  return sinPiOfFraction(r) / sinPiOfFraction(0.5 - abs(r));
}

}  // namespace

QQ_UNARY(qqsinpi, sinpiKernel, .registers = 4)
QQ_UNARY(qqsinpif, sinpiKernel, .registers = 2)
QQ_UNARY(qqcospi, cospiKernel, .registers = 4)
QQ_UNARY(qqcospif, cospiKernel, .registers = 2)
QQ_UNARY(qqtanpi, tanpiKernel, .registers = 2)
QQ_UNARY(qqtanpif, tanpiKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
