// The float tangent of the baseline tier, in double arithmetic throughout. With 2x / pi = n + r,
// tan x is tan(pi/2 * r) for an even n, and its negated reciprocal for an odd one. Special values
// come out of the arithmetic.
#include "array/implement.h"
#include "array/trig/reducef.h"

namespace qqmath::QQ_TIER {
namespace {

// tan(pi/2 * r) / r is of degree 7 in r^2: the product of three quadratics and a linear factor.
template <DoubleVector V>
V factoredTangent(V r) {
  const V z = r * r;
  const V first = (z - 0x1.609394a49adf1p-2) * z + 0x1.81ba4203c502dp-1;
  const V second = (z + 0x1.d3764811481d2p-1) * z + 0x1.2d17a5cc6b70bp-1;
  const V third = (z - 0x1.88f856cde0b64p+0) * z + 0x1.db0d5be6b368bp-1;
  const V linear = z * 0x1.51d4a014005d8p+2 + 0x1.e91f74c2eeaabp+1;
  return (first * second * r) * (third * linear);
}

template <FloatVector V>
V tanfKernel(V x) {
  const auto [oddSign, r] = ScaledFloat(x, twoOverPiByExponent).reduce();
  const auto tangent = factoredTangent(r);
  return select(hasSignBit(oddSign), toFloat(-1 / tangent), toFloat(tangent));
}

}  // namespace

QQ_UNARY(qqtanf, tanfKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
