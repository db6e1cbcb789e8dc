// Sine, cosine and tangent of doubles in the baseline tier. A multiple of pi/2, in three parts,
// brings |x| into [-pi/4, pi/4], and the quadrant chooses between a sine and a cosine polynomial,
// or which is divided by which. Lanes above 2^19 are reduced through the table instead.
#include "array/implement.h"
#include "array/trig/reduce.h"
#include "simd/lane_polynomials.h"

namespace qqmath::QQ_TIER {
namespace {

// (sin r - r) / r^3 and (cos r - 1 + r^2/2) / r^4, in r^2.
constexpr double sinCoefficients[] = {0x1.5d8fd1fd19ccdp-33, -0x1.ae5e5a9291f5dp-26,
                                      0x1.71de3567d48a1p-19, -0x1.a01a019bfdf03p-13,
                                      0x1.111111110f7dp-7,   -0x1.5555555555548p-3};
constexpr double cosCoefficients[] = {-0x1.8fa49a0861a9bp-37, 0x1.1ee9d7b4e3f05p-29,
                                      -0x1.27e4f7eac4bc6p-22, 0x1.a01a019c844f5p-16,
                                      -0x1.6c16c16c14f91p-10, 0x1.555555555554bp-5};

template <Vector V>
V sinPolyBaseline(V r) {
  const V square = r * r;
  return horner(square, sinCoefficients) * (r * square) + r;
}

template <Vector V>
V cosPolyBaseline(V r) {
  const V square = r * r;
  return horner(square, cosCoefficients) * (square * square) + (-0.5 * square + 1);
}

// Small arguments need no path of their own: below pi/4 this returns a itself, and below 2^-27 the
// polynomials round to a and to 1.
template <Vector V>
Reduced<V> trigReduceMedium(V a) {
  const Shifted<V> quadrant = nearestToProduct(a, twoOverPi);
  const V n = quadrant.value();
  const V head = a - n * halfPiParts[0];
  const V middle = n * halfPiParts[1];
  const V rough = head - middle;
  return {quadrant, (((head - rough) - middle) - n * halfPiParts[2]) + rough};
}

template <Vector V>
Reduced<V> trigReduceHuge(V a) {
  const auto terms = twoOverPiTerms(a);
  const Shifted<V> quadrant{(terms[0] + terms[1]) + integerShifter<V>};
  V sum = terms[0] - quadrant.value();
  for (size_t i = 1; i < terms.size(); ++i) sum = sum + terms[i];
  return {quadrant, sum * halfPi};
}

constexpr double smallestHuge = 0x1p19 + 0.5;

// The other lanes take an argument that stays inside the table.
template <Vector V>
Pair<V> reduceAny(V a) {
  const Reduced<V> huge = trigReduceHuge(max(a, smallestHuge)), medium = trigReduceMedium(a);
  return {select(a >= smallestHuge, huge.quadrant.sum, medium.quadrant.sum),
          select(a >= smallestHuge, huge.rest, medium.rest)};
}

template <Vector V>
Reduced<V> reduce(V x) {
  if (any(abs(x) >= smallestHuge)) [[unlikely]] {
    const auto [quadrant, rest] = outOfLine(QQ_KERNEL(reduceAny), abs(x));
    return {{quadrant}, rest};
  }
  return trigReduceMedium(abs(x));
}

constexpr LanePolynomials sinCosPolyPairs(cosCoefficients, sinCoefficients);

// The same bits as the two polynomials above, for the price of one.
template <Vector V>
V sinInQuadrant(Shifted<V> quadrant, V r) {
  const Mask<V> odd = quadrant.isOdd();
  const V square = r * r;
  const V sum = sinCosPolyPairs.evaluate(odd, square);
  const V leading = select(odd, -0.5 * square + 1, r);
  return (sum * (select(odd, square, r) * square) + leading) ^ quadrant.bitAsSign(1);
}

template <Vector V>
V sinKernel(V x) {
  const auto [quadrant, r] = reduce(x);
  return sinInQuadrant(quadrant, r) ^ signOf(x);
}

template <Vector V>
V cosKernel(V x) {
  const auto [quadrant, r] = reduce(x);
  return sinInQuadrant({quadrant.sum + 1}, r);
}

template <Vector V>
Pair<V> sincosKernel(V x) {
  const auto [quadrant, r] = reduce(x);
  const V sine = sinPolyBaseline(r), cosine = cosPolyBaseline(r);
  return {select(quadrant.isOdd(), cosine, sine) ^ quadrant.bitAsSign(1) ^ signOf(x),
          select(quadrant.isOdd(), -sine, cosine) ^ quadrant.bitAsSign(1)};
}

template <Vector V>
V tanKernel(V x) {
  const auto [quadrant, r] = reduce(x);
  const V sine = sinPolyBaseline(r) ^ signOf(x), cosine = cosPolyBaseline(r);
  return select(quadrant.isOdd(), cosine, sine) / select(quadrant.isOdd(), -sine, cosine);
}

}  // namespace

QQ_UNARY(qqsin, sinKernel, .registers = 2)
QQ_UNARY(qqcos, cosKernel, .registers = 2)
QQ_UNARY(qqtan, tanKernel, .registers = 4)
QQ_TWO_OUTPUTS(qqsincos, sincosKernel, .registers = 4)
QQ_INTERLEAVED(qqcosisin, sincosKernel, .registers = 4)

}  // namespace qqmath::QQ_TIER
