// The inverse hyperbolic cosine by the square-root instruction: sqrt(x - 1) times a series in x - 1
// below 3/2, and from there on ln(x + sqrt(x^2 - 1)). One square root serves both.
#pragma once

#include "array/invhyperbolic/parts.h"

namespace qqmath::QQ_TIER {

// acosh(1 + z) / sqrt(z).
auto acoshSeries(DoubleVector auto z) {
  constexpr double coefficients[] = {
      0x1.03347ff630c8fp-18, -0x1.4a8c75ee51746p-16, 0x1.f31d20babc382p-15, -0x1.401166fdff899p-13,
      0x1.91a02b066a504p-12, -0x1.032b1570a32f6p-10, 0x1.5ffb28135ef3fp-9,  -0x1.02995a78a4cccp-7,
      0x1.b27247ac1483ep-6,  -0x1.e2b7dddfec9eep-4,  0x1.6a09e667f3bcbp+0};
  return horner(z, coefficients);
}
auto acoshSeries(FloatVector auto z) {
  constexpr float coefficients[] = {0x1.cd4aacp-10f, -0x1.ed4ef2p-8f, 0x1.b16feap-6f,
                                    -0x1.e2b3fap-4f, 0x1.6a09e6p+0f};
  return horner(z, coefficients);
}

#ifdef __AVX512F__
template <Vector V>
V withAcoshDomain(V result, V z) {
  constexpr FixUpTable acoshfFixupTable{.negative = Fix::quietedOperand};
  return fixUp<acoshfFixupTable>(result, z);
}
#else
template <Vector V>
V withAcoshDomain(V result, V z) {
  return select(z < 0, outsideDomain<V>(), result);
}
#endif

template <Vector V>
V acoshRoot(V x) {
  const V z = x - 1;
  const V squareLessOne = tier == Tier::baseline ? x * z + z : mulSub(x, x, 1);
  return sqrt(select(isPast(z, 0.5), squareLessOne, z));
}

template <Vector V>
V acoshKernel(V x, V root) {
  const V z = x - 1;
  const V logarithm = logOfSum(x, root, isPast(x, largeArgument<V>));
  return withAcoshDomain(select(isPast(z, 0.5), logarithm, acoshSeries(z) * root), z);
}

}  // namespace qqmath::QQ_TIER
