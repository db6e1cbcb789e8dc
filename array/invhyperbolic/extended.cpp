// The inverse hyperbolic sine and double cosine of the tiers with FMA. They form
// |x| + sqrt(x^2 +- 1) in twice the precision, so that subtracting 1 loses nothing and log(1 + u)
// serves almost down to the function's zero. What is left takes a very short series.
#include "array/implement.h"
#include "array/invhyperbolic/parts.h"

namespace qqmath::QQ_TIER {
namespace {

// ((1 - h)^(-1/2) - 1) / h, as far as the error h of the tier's estimate calls for.
auto rootCorrection(DoubleVector auto h) {
  constexpr double after12Bits[] = {0x1.f89d77f31ee8bp-3, 0x1.17fff66a1020ap-2,
                                    0x1.400000007cc2cp-2, 0x1.7ffffffffffddp-2, 0.5};
  constexpr double after14Bits[] = {0x1.1800001943612p-2, 0x1.40000013bp-2, 0.375, 0.5};
  return tier == Tier::avx512 ? horner(h, after14Bits) : horner(h, after12Bits);
}
auto rootCorrection(FloatVector auto h) {
  constexpr float after12Bits[] = {0.3125, 0.375, 0.5}, after14Bits[] = {0.375, 0.5};
  return tier == Tier::avx512 ? horner(h, after14Bits) : horner(h, after12Bits);
}

// AVX2 has an estimate only for floats.
template <Vector V>
V rsqrtFirstGuess(V x) {
  if constexpr (DoubleVector<V> && tier == Tier::avx2) {
    return toDouble(rsqrtEstimate(toFloat(x)));
  } else {
    return rsqrtEstimate(x);
  }
}

// The square root of head, or of head + tail. Its own head is only as good as the estimate.
template <Vector V, class... Tail>
HeadAndTail<V> sqrtDoubleDouble(V head, Tail... tail) {
  const V r = rsqrtFirstGuess(head);
  const V root = head * r;
  V error = mulSub(head, r, root);
  ((error = mulAdd(r, tail, error)), ...);
  const V h = negMulAdd(error, r, negMulAdd(root, r, 1));
  return {root, mulAdd(root, h * rootCorrection(h), error)};
}

// (rough + correction) - 1, rounded at the end.
template <Vector V>
V lessOne(HeadAndTail<V> rough, V correction) {
  const auto [head, tail] = orderedSum(rough.head, correction);
  const V difference = head - 1;
  return difference + ((rough.tail + tail) - ((difference - head) + 1));
}

// ln(1 + u), or for a large x, an infinity or a NaN, ln x + ln 2.
template <Vector V>
V log1pUnlessLarge(V u, V x) {
  const Mask<V> moderate = x < largeArgument<V>;
  if (all(moderate)) [[likely]]
    return log1pOfNormal(u);
  return log1pKernel(select(moderate, u, x - 1)) + keep(!moderate, ln2);
}

// For |x| up to the limit, given x^2.
template <Vector V>
constexpr Element<V> seriesLimit = DoubleVector<V> ? 0x1p-8 : 0x1p-6;
template <DoubleVector V>
V asinhSeries(V x, V square) {
  constexpr double coefficients[] = {0x1.333220eaf02e7p-4, -0x1.5555555521e7ep-3};
  return mulAdd(square * horner(square, coefficients), x, x);
}
template <FloatVector V>
V asinhSeries(V x, V square) {
  return mulAdd(square * -0x1.554bbcp-3f, x, x);
}

// |x| + sqrt(x^2 + 1) - 1.
template <Vector V>
V asinhExcess(V x) {
  const V square = x * x;
  const V radicand = square + 1;
  const V sumError = min(square, 1) - (radicand - max(square, 1));
  const HeadAndTail<V> root = sqrtDoubleDouble(radicand, mulSub(x, x, square) + sumError);
  return lessOne(orderedSum(root.head, abs(x)), root.tail);
}

template <Vector V>
V asinhKernel(V x, V excess) {
  const V magnitude = abs(x);
  const V logarithm = log1pUnlessLarge(excess, magnitude);
  const V series = asinhSeries(magnitude, magnitude * magnitude);
  return select(isPast(magnitude, seriesLimit<V>), logarithm, series) | signOf(x);
}

// x + sqrt(x^2 - 1) - 1.
template <DoubleVector V>
V acoshExcess(V x) {
  const HeadAndTail<V> root = sqrtDoubleDouble(mulSub(x, x, 1));
  return lessOne(orderedSum(x, root.head), root.tail);
}

// Near 1, acosh x = asinh sqrt(x^2 - 1). A block with no lane near or below 1 skips that, and its
// NaNs come out as the tier's logarithm gives them.
template <DoubleVector V>
V acoshKernel(V x, V excess) {
  constexpr double seriesEnd = 0x1.00007fffe0001p+0;  // where x^2 - 1 passes seriesLimit^2
  const V logarithm = log1pUnlessLarge(excess, x);
  if (!any(x < seriesEnd)) [[likely]]
    return logarithm;
  const V radicand = mulSub(x, x, 1);  // also the result at 1 and for a NaN
  const HeadAndTail<V> root = sqrtDoubleDouble(radicand);
  const V aboveOne = select(x < seriesEnd, asinhSeries(root.head + root.tail, radicand), logarithm);
  return select(x > 1, aboveOne, select(x < 1, outsideDomain<V>(), radicand));
}

}  // namespace

QQ_UNARY_IN_STAGES(qqasinh, asinhExcess, asinhKernel, .registers = 2)
QQ_UNARY_IN_STAGES(qqasinhf, asinhExcess, asinhKernel, .registers = 2)

// In the AVX2 tier the size of a block and its padding show in the NaNs.
QQ_UNARY_IN_STAGES(qqacosh, acoshExcess, acoshKernel, .registers = 2, .padding = 0)

}  // namespace qqmath::QQ_TIER
