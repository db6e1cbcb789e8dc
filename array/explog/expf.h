// What the float exponentials share. With x = k ln 2 + r, e^x = 2^k * e^r, where a polynomial gives
// e^r without a table.
#pragma once

#include "array/explog/scale.h"

namespace qqmath::QQ_TIER {

constexpr float octavesPerUnit = 0x1.715476p+0f;

// The ends are the first floats whose exponentials round to zero and to infinity.
constexpr ExponentialRange<float> expfRange{
    .ordinary = 87, .lowest = -0x1.9fe36ap+6f, .highest = 0x1.62e43p+6f};

// x - k ln 2. The first product is exact.
template <FloatVector V>
V restAfterOctaves(V x, V k) {
  return mulAdd(k, 0x1.bd0106p-13f, mulAdd(k, -0x1.63p-1f, x));
}

// e^r - 1 for |r| <= ln 2 / 2.
template <FloatVector V>
V expm1NearZero(V r) {
  constexpr float coefficients[] = {0x1.a0d2cep-13f, 0x1.6e879cp-10f, 0x1.11121p-7f,
                                    0x1.555382p-5f,  0x1.555554p-3f,  0.5};
  return mulAdd(r * r, horner(r, coefficients), r);
}

// e^x = 2^k * (1 + rest).
template <class V>
struct ExpfParts {
  V k, rest;
};

// For an x that the caller has clamped.
template <FloatVector V>
ExpfParts<V> expfKernel(V x) {
  const V k = roundEven(x * octavesPerUnit);
  return {k, expm1NearZero(restAfterOctaves(x, k))};
}

// e^x - 1 for a clamped x. Where k is 0, no 1 is added and taken away again. 2^k is applied as
// 2^(k - 1) and a doubling, which reaches k = 128, or whole if `lastFactor` is 1 instead of 2.
template <FloatVector V>
V expm1fCore(V x, V lastFactor = 2) {
  const auto [k, rest] = expfKernel(x);
  const V one = keep(k != 0, 1);
  const V firstFactor = powerFrom(k + (octaveShifter + 1 - lastFactor));
  return mulSub((rest + one) * firstFactor, lastFactor, one);
}

// Below this, e^x - 1 is -1 with room to spare.
constexpr float expm1fLowest = -64;

// A negative x takes its power whole: halving would cost a subnormal its last bit.
template <FloatVector V>
V expm1fKernel(V x) {
  return expm1fCore(clamp(x, expm1fLowest, expfRange.highest), select(x < 0, 1, 2));
}

}  // namespace qqmath::QQ_TIER
