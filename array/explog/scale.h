// Multiplying by powers of two without the AVX-512 scale instruction. Adding a shifter to a whole
// number k leaves k, with the exponent's bias added, in the low bits of the sum. That sum,
// `shifted`, stands for the power of two.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// Doubles count in steps, 128 to an octave: the power is 2^(k >> 7), and the low seven bits of
// `shifted` index a table. The addition also serves to round k to nearest.
constexpr double stepShifter = 0x1.8p52 + 128 * 1023;

// Floats count in octaves: the power is 2^k. This one is odd, so it would round a tie to an odd k.
constexpr float octaveShifter = 0x1.8p23f + 127;

// Never a NaN, so a NaN that it multiplies keeps its sign and payload.
template <Vector V>
V powerFrom(V shifted) {
  if constexpr (DoubleVector<V>) {
    return exponentField(fromBits(bits(shifted) << 45));
  } else {
    return fromBits(bits(shifted) << 23);
  }
}

constexpr auto scaleInOneStep = [](auto x, auto shifted) { return x * powerFrom(shifted); };

// For powers beyond the exponent's range. The first product is exact, so the result rounds once.
constexpr auto scaleInTwoSteps = []<class V>(V x, V shifted) {
  constexpr Element<V> shifter = DoubleVector<V> ? stepShifter : octaveShifter;
  constexpr int octave = DoubleVector<V> ? 128 : 1;
  const V half = trunc((shifted - shifter) * (0.5 / octave)) * octave;
  return x * powerFrom(shifted - half) * powerFrom(shifter + half);
};

// The arguments of an exponential: up to `ordinary` in magnitude its power of two is a normal
// number, and beyond `lowest` and `highest` its result no longer changes.
template <class T>
struct ExponentialRange {
  T ordinary, lowest, highest;
};

template <Vector V>
V clampTo(ExponentialRange<Element<V>> range, V x) {
  return clamp(x, range.lowest, range.highest);
}

// core(x, scale) computes an exponential, and applies its power of two with scale(y, shifted).
// Blocks of ordinary arguments are spared the clamp and the second step.
template <Vector V>
V overWholeRange(V x, ExponentialRange<Element<V>> range, auto core) {
  if (!any(abs(x) > range.ordinary)) [[likely]]
    return core(x, scaleInOneStep);
  return core(clampTo(range, x), scaleInTwoSteps);
}

}  // namespace qqmath::QQ_TIER
