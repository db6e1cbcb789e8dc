// Float arc sine and arc cosine, from one polynomial for asin(t) on [0, 1/2]. Up to a half t is
// |x|; beyond it asin |x| = pi/2 - 2 asin t with t = sqrt((1 - |x|) / 2). The baseline tier passes
// a NaN argument on, where the others have one NaN for all that lies outside [-1, 1].
#include "array/constants.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// (asin(t) / t - 1) / z for z = t^2 in [0, 1/4].
constexpr float asinfCoefficients[] = {0x1.5966a4p-5f, 0x1.8c2fc6p-6f, 0x1.747d8ep-5f,
                                       0x1.3301ecp-4f, 0x1.5555c8p-3f};

constexpr uint32_t baselineOutOfDomainNan = 0x7fc02200;

template <Vector V>
V asinfKernel5(V t, V z) {
  return mulAdd(t, z * horner(z, asinfCoefficients), t);
}

template <Vector V>
V asinKernel(V x) {
  const V a = abs(x);
  const auto large = a > 0.5;
  const V halfGap = mulAdd(a, -0.5, 0.5);
  const V reduced = asinfKernel5(select(large, sqrt(halfGap), a), min(halfGap, a * a));
  const V angle = select(large, mulAdd(reduced, -2, halfPi), reduced) | signOf(x);
  if constexpr (tier == Tier::baseline) {
    return select(a <= 1, angle, select(a > 1, pattern<V>(baselineOutOfDomainNan), x));
  } else {
    return select(a <= 1, angle, positiveNan);
  }
}

// pi/2 - asin x, which in the large lanes is 2 asin t or pi - 2 asin t.
template <Vector V>
V acosKernel(V x) {
  const V a = abs(x);
  const auto large = a > 0.5;
  const V t = select(large, sqrt(mulAdd(a, -0.5, 0.5)) | signOf(x), x);
  const V base = select(large, keep(x < 0, pi), halfPi);
  const V angle = mulAdd(asinfKernel5(t, t * t), select(large, 2, -1), base);
  return tier == Tier::baseline ? angle : select(a <= 1, angle, positiveNan);
}

}  // namespace

QQ_UNARY(qqasinf, asinKernel, .registers = 2)
QQ_UNARY(qqacosf, acosKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
