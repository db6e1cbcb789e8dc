// Sine and cosine of doubles, from AVX on. A whole or a half-integer multiple of pi, in three or
// four parts, brings x into [-pi/2, pi/2], where one odd polynomial serves both functions. Lanes
// from 2^23 on are reduced through the table instead, and go through the polynomial of sin(pi r).
#include "array/implement.h"
#include "array/trig/reduce.h"
#include "array/trig/sinpi.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr double oneOverPi = 0x1.45f306dc9c883p-2;
constexpr double smallestLarge = 0x1p23;

// For |r| <= pi/2.
template <Vector V>
V sinPoly15(V r) {
  static constexpr double coefficients[] = {
      -0x1.9f1517e9f65fp-41,  0x1.60e6bee01d83ep-33, -0x1.ae6355aaa4a53p-26, 0x1.71de3806add1ap-19,
      -0x1.a01a019a659ddp-13, 0x1.111111110a573p-7,  -0x1.55555555554a8p-3};
  const V square = r * r;
  const V cube = mulAdd(square, r, 0);  // never -0, so that the sine of -0 is -0
  return mulAdd(horner(square, coefficients), cube, r);
}

// Without FMA the parts are short enough for their products with the multiple to be exact.
constexpr auto piParts = [] {
  if constexpr (hasFma) {
    return std::array{0x1.921fb54442d18p+1, 0x1.1a62633145c06p-53, 0x1.c1cd129024e09p-106};
  } else {
    return std::array{0x1.921fb4p+1, 0x1.4442dp-23, 0x1.846988p-47, 0x1.8cc51701b839ap-71};
  }
}();

// n pi - x. This negates trigReduceFast at no cost, and leaves the sign of a NaN alone.
template <Vector V>
V distanceToMultiple(V x, V n) {
  V sum = mulSub(n, piParts[0], x);
  for (size_t i = 1; i < piParts.size(); ++i) sum = mulAdd(n, piParts[i], sum);
  return sum;
}

template <Vector V>
V sinOfModerate(V x) {
  const Shifted<V> n = nearestToProduct(x, oneOverPi);
  return sinPoly15(trigReduceFast(x, n.value(), piParts)) ^ n.signIfOdd();
}

// cos x = sin(|x| + pi/2).
template <Vector V>
V cosOfModerate(V x) {
  const Shifted<V> n = nearestToProduct(abs(x) + halfPiParts[0], oneOverPi);
  return sinPoly15(trigReduceFast(abs(x), n.value() - 0.5, piParts)) ^ n.signIfOdd();
}

// With x = n pi + r, the zero of the cosine nearest to x is (n + 1/2) pi or (n - 1/2) pi, on the
// side of r. The signs go in before the polynomials, which then have the registers to themselves.
template <Vector V>
Pair<V> sincosOfModerate(V x) {
  const Shifted<V> n = nearestToProduct(x, oneOverPi);
  const V r = trigReduceFast(x, n.value(), piParts);
  const V toZero = distanceToMultiple(x, n.value() + (V(0.5) | signOf(r)));
  const V forSine = r ^ n.signIfOdd(), forCosine = toZero ^ (n.signIfOdd() ^ signOf(r));
  return {sinPoly15(forSine), sinPoly15(forCosine)};
}

// The quadrant's upper bit is half a turn, and its lower bit joins the rest.
template <Vector V>
V sineFinish(Reduced<V> a) {
  const V halfTurns = (a.rest + keep(a.quadrant.isOdd(), 1)) * 0.5;
  const Shifted<V> n{halfTurns + integerShifter<V>};
  return sinPiPoly17((halfTurns - n.value()) ^ a.quadrant.bitAsSign(1) ^ n.signIfOdd());
}

template <Vector V>
V cosineFinish(Reduced<V> a) {
  const V halfTurns = (a.rest - keep(!a.quadrant.isOdd(), 1)) * 0.5;
  const Shifted<V> n{halfTurns + integerShifter<V>};
  return sinPiPoly17((n.value() - halfTurns) ^ a.quadrant.bitAsSign(1) ^ n.signIfOdd());
}

auto isLarge(Vector auto x) { return abs(x) >= smallestLarge; }

// The other lanes take an argument that stays inside the table.
auto reduceLarge(Vector auto x) { return twoOverPiReduce(max(abs(x), smallestLarge)); }

template <Vector V>
V sinOfAny(V x) {
  return select(isLarge(x), sineFinish(reduceLarge(x)) ^ signOf(x), sinOfModerate(x));
}

template <Vector V>
V cosOfAny(V x) {
  return select(isLarge(x), cosineFinish(reduceLarge(x)), cosOfModerate(x));
}

template <Vector V>
Pair<V> sincosOfAny(V x) {
  const Reduced<V> reduced = reduceLarge(x);
  const auto [sine, cosine] = sincosOfModerate(x);
  return {select(isLarge(x), sineFinish(reduced) ^ signOf(x), sine),
          select(isLarge(x), cosineFinish(reduced), cosine)};
}

template <Vector V>
V sinKernel(V x) {
  if (any(isLarge(x))) [[unlikely]]
    return outOfLine(QQ_KERNEL(sinOfAny), x);
  return sinOfModerate(x);
}

template <Vector V>
V cosKernel(V x) {
  if (any(isLarge(x))) [[unlikely]]
    return outOfLine(QQ_KERNEL(cosOfAny), x);
  return cosOfModerate(x);
}

template <Vector V>
Pair<V> sincosJointKernel(V x) {
  if (any(isLarge(x))) [[unlikely]]
    return outOfLine(QQ_KERNEL(sincosOfAny), x);
  return sincosOfModerate(x);
}

}  // namespace

QQ_UNARY(qqsin, sinKernel, .registers = 4)
QQ_UNARY(qqcos, cosKernel, .registers = 4)
QQ_TWO_OUTPUTS(qqsincos, sincosJointKernel, .registers = 4)
QQ_INTERLEAVED(qqcosisin, sincosJointKernel, .registers = 4)

}  // namespace qqmath::QQ_TIER
