// Sine, cosine and tangent of pi x. With n the nearest integer, r = x - n is exact at every
// magnitude, and one polynomial for sin(pi r) serves all three, as cos(pi r) = sin(pi (1/2 - |r|)).
// No lane is special: an infinity becomes a NaN in the subtraction.
#include "array/trig/sinpi.h"

#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// A sign bit where the integer n >= 0 is odd. Between 2^52 and 2^53 the units are a double's last
// bit, so a smaller n is moved there; all larger ones are even.
template <DoubleVector V>
V signIfOdd(V n) {
  return fromBits(bits(min(0x1p53, n) + keep(n < 0x1p52, 0x1p52)) << 63);
}

template <Vector V>
V sinpiKernel(V x) {
  const V n = roundEven(abs(x));
  return sinPiPoly17((abs(x) - n) ^ signOf(x) ^ signIfOdd(n));
}

template <Vector V>
V cospiKernel(V x) {
  const V n = roundEven(abs(x));
  return sinPiPoly17((0.5 - abs(abs(x) - n)) ^ signIfOdd(n));
}

template <Vector V>
V tanpiKernel(V x) {
  const V r = x - roundEven(x);
  return sinPiPoly17(r) / sinPiPoly17(0.5 - abs(r));
}

}  // namespace

QQ_UNARY(qqsinpi, sinpiKernel, .registers = 2)
QQ_UNARY(qqcospi, cospiKernel, .registers = 2)
QQ_UNARY(qqtanpi, tanpiKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
