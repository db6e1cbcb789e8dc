// The float sine and cosine of the tiers with FMA. Up to 10^6, |x| is reduced by a multiple of pi
// for the sine and by an odd multiple of pi/2 for the cosine, which leaves the sine of an r in
// [-pi/2, pi/2]: an odd polynomial of degree 9.
#include "array/implement.h"
#include "array/trig/trigf_direct.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr float directLimit = 1e6;
constexpr float inversePi = 0x1.45f306p-2f;

// (sin r - r) / r^3 in r^2. The second serves the cosine when it is computed alone.
constexpr float sinfPoly9Direct[] = {0x1.5dbdfp-19f, -0x1.9f6ffep-13f, 0x1.110eccp-7f,
                                     -0x1.55554cp-3f};
constexpr float cosfPoly9Direct[] = {0x1.5d866ap-19f, -0x1.9f6d9ep-13f, 0x1.110ec8p-7f,
                                     -0x1.55554cp-3f};

template <FloatVector V>
V sineOfRemainder(V r, const float (&coefficients)[4]) {
  const V z = r * r;
  return mulAdd(horner(z, coefficients), z * r, r);
}

// k and r such that |x| = k * pi + r.
template <FloatVector V>
Pair<V> trigfReduceDirect(V x) {
  const V k = roundEven(abs(x) * inversePi);
  return {k, minusMultipleOfPi(abs(x), k)};
}

template <FloatVector V>
V sinfKernel(V x) {
  if (!isWithin(x, directLimit)) [[unlikely]]
    return sinfByTable(x);
  const auto [k, r] = trigfReduceDirect(x);
  return sineOfRemainder(r, sinfPoly9Direct) ^ (signIfOdd(k) ^ signOf(x));
}

template <FloatVector V>
V cosfKernel(V x) {
  if (!isWithin(x, directLimit)) [[unlikely]]
    return cosfByTable(x);
  const V k = roundEven((abs(x) + 0x1.921fb6p+0f) * inversePi);
  return sineOfRemainder(minusMultipleOfPi(abs(x), k - 0.5f), cosfPoly9Direct) ^ signIfOdd(k);
}

// k + 1/2 or k - 1/2 by the sign of r, in the form that each tier does sooner.
template <FloatVector V>
V halfStepTowards(V k, V r) {
  return tier == Tier::avx512 ? k + copySign(V(0.5), r) : select(hasSignBit(r), k - 0.5, k + 0.5);
}

// The cosine takes the sine's reduction half a step further, since cos r = -sin(|r| - pi/2).
template <FloatVector V>
Pair<V> sincosfDirect(V x) {
  const auto [k, r] = trigfReduceDirect(x);
  const V forSine = r ^ signIfOdd(k);
  const V forCosine = minusMultipleOfPi(abs(x), halfStepTowards(k, r));
  return {sineOfRemainder(forSine, sinfPoly9Direct) ^ signOf(x),
          sineOfRemainder(forCosine, sinfPoly9Direct) ^ signOf(~forSine)};
}

// Takes any number of blocks. Here a NaN sends its block through the table in both tiers.
template <FloatVector V>
Pair<V> sincosfKernel(V x) {
  if (all(abs(x) <= directLimit)) [[likely]]
    return sincosfDirect(x);
  if constexpr (V::lanes > blockLanes) {
    return join(sincosfKernel(x.low), sincosfKernel(x.high));
  } else {
    return sincosfByTable(x);
  }
}

// Two reductions in a row make a long chain, which AVX-512 has the registers to overlap.
constexpr int registersForPair = tier == Tier::avx512 ? 4 : registersInBlock;

}  // namespace

QQ_UNARY(qqsinf, sinfKernel, .registers = registersInBlock)
QQ_UNARY(qqcosf, cosfKernel, .registers = registersInBlock)
QQ_TWO_OUTPUTS(qqsincosf, sincosfKernel, .registers = registersForPair)
QQ_INTERLEAVED(qqcosisinf, sincosfKernel, .registers = registersForPair)

}  // namespace qqmath::QQ_TIER
