// Double arc sine and arc cosine in the baseline tier, from two rational functions: one in x^2 up
// to 5/8, and beyond it one in t = 1 - |x|, where asin |x| = pi/2 - chord * (1 + excess). Each
// lane takes its own coefficients, so one evaluation serves a pair whatever its regions.
#include "array/implement.h"
#include "array/invtrig/asin_rational.h"
#include "simd/lane_polynomials.h"

namespace qqmath::QQ_TIER {
namespace {

// Their quotient is excess / t.
constexpr double largeNumerator[] = {0,
                                     0x1.84fc3988e9f08p-9,
                                     -0x1.2079259f9290fp-1,
                                     0x1.bdff5baf33e6ap+2,
                                     -0x1.991aaac01ab68p+4,
                                     0x1.c896240f3081dp+4};
constexpr double largeDenominator[] = {
    0, 1, -0x1.5f2a2b6bf5d8cp+4, 0x1.26219af6a7f42p+7, -0x1.7fe08959063eep+8, 0x1.56709b0b644bep+8};

constexpr LanePolynomials asinNumeratorLaneTable(largeNumerator, asinNumerator);
constexpr LanePolynomials asinDenominatorLaneTable(largeDenominator, asinDenominator);

constexpr uint64_t outOfDomainNan = 0x7ff8000000000021;

// `large` marks the lanes beyond 5/8, the only ones whose chord matters. They all have this sign.
template <int sign, Vector V>
V asinRationalKernelPair(V x, Mask<V> large, V halfChord) {
  const V t = computedHere(select(large, 1 - sign * x, x * x));
  const V excess =
      t * (asinNumeratorLaneTable.evaluate(large, t) / asinDenominatorLaneTable.evaluate(large, t));
  const V chord = 2 * sign * halfChord, eighthTurn = sign * quarterPi;
  const V steep = ((eighthTurn - chord) - mulSub(excess, chord, sign * halfPiLow)) + eighthTurn;
  return select(large, steep, mulAdd(excess, x, x));
}

template <Vector V>
V asinKernel(V x) {
  const V a = abs(x);
  const V angle = asinRationalKernelPair<1>(a, a > asinSplit, sqrt(halfGap(x))) | signOf(x);
  return computedHere(select(a > 1, pattern<V>(outOfDomainNan), angle));
}

// Only an unreduced x can lie beyond 5/8, so one square root serves both uses, and the choice of
// coefficients need not wait for it. Above 1 the root's default NaN passes to the result.
template <Vector V>
V acosKernel(V x) {
  const V halfChord = computedHere(sqrt(halfGap(x)));
  const V marked = select(x < -1, pattern<V>(outOfDomainNan), x);
  const auto asin = [=](V u) {
    return asinRationalKernelPair<-1>(u, marked < -asinSplit, halfChord);
  };
  return computedHere(acosFromAsin(marked, halfChord, asin));
}

}  // namespace

QQ_UNARY(qqasin, asinKernel, .registers = 4)
QQ_UNARY(qqacos, acosKernel, .registers = 4)

}  // namespace qqmath::QQ_TIER
