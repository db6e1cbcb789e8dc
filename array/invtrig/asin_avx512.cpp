// Double arc sine and arc cosine in the AVX-512 tier, from one rational function for asin(t). Up to
// 5/8 t is |x|; beyond it asin |x| = pi/2 - 2 asin t with t = sqrt((1 - |x|) / 2).
#include "array/basic/rsqrt_avx512.h"
#include "array/implement.h"
#include "array/invtrig/asin_rational.h"

namespace qqmath::QQ_TIER {
namespace {

template <Vector V>
V sqrtByRsqrt14(V z) {
  return keep(z != 0, z * rsqrtCorrectionKernel(z).corrected);
}

// `root` is t in the lanes beyond 5/8.
template <Vector V>
V asinRationalKernel8(V x, V root) {
  const V a = abs(x);
  const auto large = a > asinSplit;
  const V z = select(large, halfGap(x), a * a);
  const V excess = z * (horner(z, asinNumerator) / horner(z, asinDenominator));
  const V chord = root + root;
  const V angle =
      select(large, (halfPi - chord) + negMulAdd(excess, chord, halfPiLow), mulAdd(excess, a, a));
  return select(a > 1, positiveNan, angle | signOf(x));
}

auto asinKernel(Vector auto x) { return asinRationalKernel8(x, sqrtByRsqrt14(halfGap(x))); }

// Only an unreduced x can lie beyond 5/8, so the two square roots need not wait for each other.
// The slow one starts first.
template <Vector V>
V acosKernel(V x) {
  const V halfChord = computedHere(sqrt(halfGap(x)));
  const V root = sqrtByRsqrt14(halfGap(x));
  return acosFromAsin(x, halfChord, [root](V u) { return asinRationalKernel8(u, root); });
}

}  // namespace

QQ_UNARY(qqasin, asinKernel, .registers = 4)
QQ_UNARY(qqacos, acosKernel, .registers = 4)

}  // namespace qqmath::QQ_TIER
