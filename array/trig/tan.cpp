// Tangent of doubles, from AVX on. A multiple of pi/2, in three parts, brings x into [-pi/4, pi/4],
// where the tangent is a quotient of two polynomials; odd quadrants negate it and turn it over.
// Lanes above 128000 are reduced through the table instead, and have a quotient of their own.
#include "array/implement.h"
#include "array/trig/reduce.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr double largestModerate = 128000;

// The numerator and denominator of tan r, for |r| <= pi/4.
template <Vector V>
Pair<V> tanRational7(V r) {
  static constexpr double numerator[] = {-0x1.f637dce2a38p-18, 0x1.6fc6fdce5d301p-9,
                                         -0x1.06b97be36d389p-3};
  static constexpr double denominator[] = {-0x1.b525b03bc92a6p-13, 0x1.7e7b68ac28a56p-6,
                                           -0x1.d8b213470beeep-2, 1};
  const V square = r * r;
  return {mulAdd(square * horner(square, numerator), r, r), horner(square, denominator)};
}

// Two halves whose products with other such halves are exact.
template <Vector V>
HeadAndTail<V> split(V x) {
  const V high = truncateTo26Bits(x);
  return {high, x - high};
}

// r * pi/2 + addend, with about one rounding even without FMA.
template <Vector V>
V timesHalfPiPlus(V r, V addend) {
  if (hasFma) return mulAdd(r, halfPi, addend);
  constexpr double halfPiHigh = 0x1.921fb5p+0, halfPiLow = 0x1.110b46p-26;
  const auto [high, low] = split(r);
  return high * halfPiHigh + ((low * halfPiHigh + (low * halfPiLow + high * halfPiLow)) + addend);
}

// a * b + 1, likewise.
template <Vector V>
V productPlusOne(V a, V b) {
  if (hasFma) return mulAdd(a, b, 1);
  const auto [aHigh, aLow] = split(a);
  const auto [bHigh, bLow] = split(b);
  const V small = aLow * bLow + (aLow * bHigh + aHigh * bLow);
  const V sum = 1 + small;
  return (sum + aHigh * bHigh) + (small - (sum - 1));
}

// The numerator and denominator of tan(r pi/2), for |r| <= 1/2.
template <Vector V>
Pair<V> tanHalfPiRational(V r) {
  static constexpr double numerator[] = {-0x1.bb103d68ee571p-12, 0x1.0c8580fa6b9b9p-5,
                                         -0x1.08bb113b2d25ap-1};
  static constexpr double denominator[] = {0x1.3727e6e36b82fp-16, -0x1.336a7eaff7f8ep-8,
                                           0x1.401cce5f3a97bp-3, -0x1.26d16675186p+0};
  const V square = r * r;
  return {timesHalfPiPlus(r, (square * r) * horner(square, numerator)),
          productPlusOne(square, horner(square, denominator))};
}

template <Vector V>
V tanOfModerate(V x) {
  const Shifted<V> quadrant = nearestToProduct(x, twoOverPi);
  const auto [p, q] = tanRational7(trigReduceFast(x, quadrant.value(), halfPiParts));
  return select(quadrant.isOdd(), q, p) / select(quadrant.isOdd(), p ^ V(-0.0), q);
}

template <Vector V>
V tanOfLarge(V x) {
  const auto [quadrant, rest] = twoOverPiReduce(x);
  const auto [p, q] = tanHalfPiRational(rest ^ quadrant.signIfOdd());
  return select(quadrant.isOdd(), q, p) / select(quadrant.isOdd(), p, q);
}

auto isLarge(Vector auto x) { return abs(x) > largestModerate; }

// The other lanes take an argument that stays inside the table.
template <Vector V>
V tanOfAny(V x) {
  return select(isLarge(x), tanOfLarge(select(isLarge(x), x, largestModerate)), tanOfModerate(x));
}

template <Vector V>
V tanKernelVector(V x) {
  if (any(isLarge(x))) [[unlikely]]
    return outOfLine(QQ_KERNEL(tanOfAny), x);
  return tanOfModerate(x);
}

}  // namespace

QQ_UNARY(qqtan, tanKernelVector, .registers = 4)

}  // namespace qqmath::QQ_TIER
