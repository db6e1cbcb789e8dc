// The inverse hyperbolic tangent: an odd series below 1/2, and from there on
// ln((1 + |x|) / (1 - |x|)) / 2.
#include "array/implement.h"
#include "array/invhyperbolic/parts.h"

namespace qqmath::QQ_TIER {
namespace {

// atanh(x) / x in powers of x^2.
auto atanhSeries(DoubleVector auto square) {
  constexpr double coefficients[] = {0x1.b4b3141587f72p-3,
                                     -0x1.e6fc9611dc43dp-4,
                                     0x1.008cb5b8a071dp-3,
                                     0x1.e937d18b92c74p-6,
                                     0x1.02f1c949709c4p-4,
                                     0x1.0eb74f86784f8p-4,
                                     0x1.3b48f7c7604bfp-4,
                                     0x1.7459f33535074p-4,
                                     0x1.c71c90133831bp-4,
                                     0x1.249248cdddc54p-3,
                                     0x1.9999999a9aec6p-3,
                                     0x1.5555555554bf8p-2,
                                     1};
  return horner(square, coefficients);
}
auto atanhSeries(FloatVector auto square) {
  constexpr float coefficients[] = {0x1.743424p-3f, 0x1.51a97ep-4f, 0x1.2c6c8ep-3f,
                                    0x1.992764p-3f, 0x1.55566p-2f,  1};
  return horner(square, coefficients);
}

auto atanhQuotient(Vector auto x) { return (1 + abs(x)) / (1 - abs(x)); }

// The AVX-512 logarithm gives the infinity at 1 and the NaN beyond by itself. In the other tiers
// that NaN keeps the fraction bits of x.
template <Vector V>
V atanhKernel(V x, V quotient) {
  const V magnitude = abs(x);
  const V logarithm = scaledLog(quotient, 0.5);
  const V series = atanhSeries(squareForSeries(magnitude)) * magnitude;
  V result = select(isPast(magnitude, 0.5), logarithm, series);
  if (const Mask<V> outside = magnitude >= 1; tier != Tier::avx512 && any(outside)) [[unlikely]] {
    const V special = select(magnitude == 1, infinity, magnitude | outsideDomain<V>());
    result = select(outside, special, result);
  }
  return result | signOf(x);
}

}  // namespace

QQ_UNARY_IN_STAGES(qqatanh, atanhQuotient, atanhKernel, .registers = 2)
QQ_UNARY_IN_STAGES(qqatanhf, atanhQuotient, atanhKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
