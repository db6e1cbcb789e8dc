// The baseline tier's float natural and base-10 logarithms, which use no table and take a subnormal
// as zero, and the logarithms that it leaves to the C library.
#include <cmath>

#include "array/explog/logf_series.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <FloatVector V>
V log10fKernel9(NearOne<V> x) {
  // log10(1 + t) / t.
  constexpr float coefficients[] = {0x1.3ec554p-5f,  -0x1.019e9p-4f,  0x1.095c5ap-4f,
                                    -0x1.264aa6p-4f, 0x1.6308cap-4f,  -0x1.bcc51cp-4f,
                                    0x1.287c58p-3f,  -0x1.bcb7a4p-3f, 0x1.bcb7bp-2f};
  constexpr float log10Of2High = 0x1.34p-2f, log10Of2Low = 0x1.04d428p-12f;
  return x.exponent * log10Of2High + (x.exponent * log10Of2Low + horner(x.t, coefficients) * x.t);
}

// An invalid lane keeps the bits that were computed for it, under those of the NaN. Its sign bit
// counts as a ninth bit of the exponent.
template <FloatVector V>
V withSpecialValues(V x, auto kernel) {
  if (all(isPositiveNormal(x))) [[likely]]
    return kernel(reduceNearOne(x));
  const auto [exponent, t] = reduceNearOne(abs(x));
  const V computed = kernel(NearOne<V>{exponent + keep(hasSignBit(x), 256), t});
  const V result = select(x == infinity, x, computed) | keep(!(x >= 0), invalidLog<V>());
  return select(abs(x) < smallestNormal<V>, -infinity, result);
}

auto logfKernel(Vector auto x) { return withSpecialValues(x, QQ_KERNEL(logfKernel9)); }
auto log10fKernel(Vector auto x) { return withSpecialValues(x, QQ_KERNEL(log10fKernel9)); }

}  // namespace

QQ_UNARY(qqlogf, logfKernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog10f, log10fKernel, .registers = 2, .padding = 1)

QQ_GENERIC_UNARY(qqlog2, std::log2)
QQ_GENERIC_UNARY(qqlog2f, std::log2)
QQ_GENERIC_UNARY(qqlog1p, std::log1p)
QQ_IMPLEMENTATION(qqlog1pf) QQ_UNARY_PARAMETERS(qqlog1pf) { plainLoop(*n, log1pf, y, x); }

}  // namespace qqmath::QQ_TIER
