// The float sine, cosine and tangent of any argument in the tiers from AVX on. The table reduces
// x / pi in double arithmetic; the fraction is rounded to a float, and the rest is float
// arithmetic. Special values come out of it unaided.
#pragma once

#include "array/trig/reducef.h"
#include "array/trig/sinpi.h"

namespace qqmath::QQ_TIER {

// The r for which sin(pi * r) is the sine of pi times the reduced number.
template <FloatVector V>
V signedFraction(ReducedFloat<V> reduced) {
  return toFloat(reduced.fraction) ^ reduced.oddSign;
}

// The same for sin x and for cos x, from one lookup.
template <FloatVector V>
Pair<V> trigfReduceTable(V x) {
  const ScaledFloat overPi(x, invPiByExponent);
  return {signedFraction(overPi.reduce()), signedFraction(overPi.reducePlusHalf())};
}

auto sinfByTable(FloatVector auto x) { return sinpifPoly9(trigfReduceTable(x).first); }
auto cosfByTable(FloatVector auto x) { return sinpifPoly9(trigfReduceTable(x).second); }

template <FloatVector V>
Pair<V> sincosfByTable(V x) {
  const auto [forSine, forCosine] = trigfReduceTable(x);
  return {sinpifPoly9(forSine), sinpifPoly9(forCosine)};
}

// tan(pi * u) as a numerator and a denominator, for |u| <= 1/4.
template <FloatVector V>
Pair<V> tanPifRational(V u) {
  constexpr float numerator[] = {-0x1.7c37ep+1f, 0x1.921faep+1f};
  constexpr float denominator[] = {0x1.e49ce2p-1f, -0x1.0f10c8p+2f, 0x1.fffff8p-1f};
  const V z = u * u;
  return {horner(z, numerator) * u, horner(z, denominator)};
}

// The magnitudes of the two fractions add up to 1/2. The smaller gives the tangent if it is the
// sine's, and the cotangent if it is the cosine's. A NaN loses its sign.
template <FloatVector V>
V tanfByTable(V x) {
  const auto [forSine, forCosine] = trigfReduceTable(x);
  const V u = min(abs(forSine), abs(forCosine)) | signOf(forSine ^ forCosine);
  const auto [numerator, denominator] = tanPifRational(u);
  const auto upright = abs(forSine) < abs(forCosine);
  return select(upright, numerator, denominator) / select(upright, denominator, numerator);
}

}  // namespace qqmath::QQ_TIER
