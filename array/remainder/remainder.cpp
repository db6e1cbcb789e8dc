// Remainders in the tiers with FMA. While the quotient is small enough for every integer to be
// exact, the rounded division misses it by one at most, a fused step takes that multiple away
// without error, and one correction finishes. All other lanes go to the C library.
#include "array/implement.h"
#include "platform/scalar_math.h"

namespace qqmath::QQ_TIER {
namespace {

template <class V>
constexpr double quotientLimit = DoubleVector<V> ? 0x1p53 : 0x1p24;

// The divisor's sign shows only in the NaN that comes back for a NaN divisor.
template <class T>
T scalarFmod(T a, T b) {
  return std::fmod(a, std::signbit(a) ? -b : b);
}

template <Vector V>
V fmodKernel(V a, V b) {
  const V dividend = abs(a), divisor = abs(b);
  const V quotient = trunc(dividend / divisor);
  const V rest = negMulAdd(quotient, divisor, dividend);
  const V result = select(rest < 0, rest + divisor, rest) | signOf(a);
  const auto served = (quotient < quotientLimit<V>)&(divisor < infinity);
  return recompute(!served, result, QQ_KERNEL(scalarFmod), a, b);
}

// An exact tie keeps its even quotient. The rest is doubled for the comparison, because half of a
// very small divisor would round. A zero result is +0 whatever the sign of a.
template <Vector V>
V remainderKernel(V a, V b) {
  const V divisor = abs(b);
  const V quotient = roundEven(a / divisor);
  const V rest = negMulAdd(quotient, divisor, a);
  const V result = select(divisor < abs(rest + rest), rest - (divisor | signOf(rest)), rest);
  const auto served = (abs(quotient) < quotientLimit<V>)&isPositiveNormal(divisor);
  return recompute(!served, result, QQ_KERNEL(platform::remainder), a, b);
}

}  // namespace

QQ_BINARY(qqfmod, fmodKernel, .padding = 1)
QQ_BINARY(qqfmodf, fmodKernel, .padding = 1)
QQ_BINARY(qqremainder, remainderKernel, .padding = 1)
QQ_BINARY(qqremainderf, remainderKernel, .padding = 1)

}  // namespace qqmath::QQ_TIER
