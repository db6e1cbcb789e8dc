// Double arc sine and arc cosine in the two 256-bit tiers, from one polynomial for asin(t) on
// [0, 1/2]. Below a half t is |x|; from there on asin |x| = pi/2 - 2 asin t with
// t = sqrt((1 - |x|) / 2).
#include "array/constants.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// (asin(t) / t - 1) / z for z = t^2 in [0, 1/4].
constexpr double asinPolyCoefficients[] = {
    0x1.07520c70eb909p-5, -0x1.0fb17f7dbb0edp-6, 0x1.43f44bfbc3baep-6, 0x1.a583395d45ed5p-8,
    0x1.8f8dc2afccad6p-7, 0x1.c6dbbcb88bd57p-7,  0x1.1c6dcf538ad2ep-6, 0x1.6e89cebdefaddp-6,
    0x1.f1c72e13ad8bep-6, 0x1.6db6db3b445f8p-5,  0x1.333333337e0dep-4, 0x1.555555555529cp-3};

template <class V>
struct AsinParts {
  Mask<V> large;
  V root;    // t in the large lanes
  V excess;  // asin(t) / t - 1
};

// Estrin's scheme keeps the chain of dependent operations short.
template <Vector V>
AsinParts<V> asinPolyKernel(V a) {
  const V halfGap = mulAdd(a, -0.5, 0.5);
  const V z = min(halfGap, a * a);
  const V z2 = z * z;
  const V z4 = z2 * z2;
  const auto cubic = [&](int first) {
    const double* const c = asinPolyCoefficients + first;
    return mulAdd(z2, mulAdd(z, c[0], c[1]), mulAdd(z, c[2], c[3]));
  };
  return {a >= 0.5, sqrt(halfGap), z * mulAdd(z4, mulAdd(z4, cubic(0), cubic(4)), cubic(8))};
}

// Beyond 1 the root is the default NaN. No NaN takes a sign.
template <Vector V>
V asinKernel(V x) {
  const V a = abs(x);
  const auto [large, root, excess] = asinPolyKernel(a);
  const V leading = select(large, -2 * root, a);
  return copySign(keep(large, halfPi) + mulAdd(excess, leading, leading), keep(a <= 1, x));
}

// pi/2 - asin x, which in the large lanes is 2 asin t or pi - 2 asin t.
template <Vector V>
V acosKernel(V x) {
  const V a = abs(x);
  const auto [large, root, excess] = asinPolyKernel(a);
  const V base = select(large, keep(x < 0, pi), halfPi);
  const V leading = select(large, (root + root) | signOf(x), -x);
  return select(a <= 1, base + mulAdd(excess, leading, leading), positiveNan);
}

}  // namespace

QQ_UNARY(qqasin, asinKernel)
QQ_UNARY(qqacos, acosKernel)

}  // namespace qqmath::QQ_TIER
