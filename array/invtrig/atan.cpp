// Arc tangents from AVX on. With two arguments the smaller magnitude is divided by the larger,
// which leaves only two sectors, and the angle is then reflected into its octant.
#include "array/invtrig/atan.h"

#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <FloatVector V>
V atanfCore(V t) {
  const V z = t * t;
  return mulAdd(t * z, horner(z, atanfCoefficients), t);
}

template <Vector V>
V atanOfSmall(V t) {
  if constexpr (DoubleVector<V>) {
    return atanRationalKernel(t);
  } else {
    return atanfCore(t);
  }
}

template <Vector V>
V atanKernel(V x) {
  const auto sector = sectorOf(abs(x), V(1));
  return (atanOfSmall(sector.rise / sector.run) + sector.base()) | signOf(x);
}

template <Vector V>
V atanUpToOne(V a) {
  const auto turned = a > lowerSplit<V>;
  return atanOfSmall(select(turned, (a - 1) / (a + 1), a)) + keep(turned, quarterPi);
}

// The opposite orders let a NaN in either operand reach the quotient.
auto smaller(Vector auto y, Vector auto x) { return min(abs(y), abs(x)); }
auto larger(Vector auto y, Vector auto x) { return max(abs(x), abs(y)); }

// The angle of (x, y), given its slope against the nearer axis.
template <Vector V>
V angleFromSlope(V ratio, V y, V x) {
  const auto steep = abs(y) > abs(x);
  const V axis = select(steep, halfPi, keep(hasSignBit(x), pi));
  return (axis + (atanUpToOne(ratio) ^ signOf(x ^ keep(steep, -0.0)))) | signOf(y);
}

// For zeros or infinities in both operands, and for NaNs.
template <Vector V>
V atan2OfSpecials(V y, V x) {
  const V ratio = slope(smaller(y, x), larger(y, x));
  return select(isNan(ratio), positiveNan, angleFromSlope(ratio, y, x));
}

template <Vector V>
V atan2Kernel(V y, V x) {
  const V ratio = smaller(y, x) / larger(y, x);
  if (any(isNan(ratio))) [[unlikely]]
    return outOfLine(QQ_KERNEL(atan2OfSpecials), y, x);
  return angleFromSlope(ratio, y, x);
}

}  // namespace

QQ_UNARY(qqatan, atanKernel, .registers = 2)
QQ_UNARY(qqatanf, atanKernel, .registers = 2)
QQ_BINARY(qqatan2, atan2Kernel, .registers = 4, .padding = 1)
QQ_BINARY(qqatan2f, atan2Kernel, .registers = 4, .padding = 1)

}  // namespace qqmath::QQ_TIER
