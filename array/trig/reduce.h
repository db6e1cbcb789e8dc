// What the reductions of double arguments share: rounded quotients, and the product of a large
// argument with 2/pi, modulo 4, from the few chunks of 2/pi that matter at its exponent.
#pragma once

#include <array>

#include "array/constants.h"
#include "array/head_and_tail.h"
#include "array/trig/tables.h"

namespace qqmath::QQ_TIER {

constexpr double twoOverPi = 0x1.45f306dc9c883p-1;

// Without FMA the first two parts are short enough for their products with a multiple to be exact.
constexpr std::array halfPiParts =
    hasFma ? std::array{halfPi, 0x1.1a62633145c06p-54, 0x1.c1cd129024e09p-107}
           : std::array{0x1.921fb5444p+0, 0x1.68c234c4cp-39, 0x1.98a2e03707345p-77};

// An integer, held as its sum with integerShifter.
template <class V>
struct Shifted {
  V sum;

  V value() const { return sum - integerShifter<V>; }
  V bitAsSign(int bit) const { return signOf(fromBits(bits(sum) << (63 - bit))); }
  V signIfOdd() const { return fromBits(bits(sum) << 63); }

  // A comparison of doubles, since AVX has none for 256 bits of integers.
  Mask<V> isOdd() const { return (sum & V(0x1p52 + 1)) != 0x1p52; }
};

template <Vector V>
Shifted<V> nearestToProduct(V x, double factor) {
  return {mulAdd(x, factor, integerShifter<V>)};
}

// x - n * (the sum of the parts), the largest part first.
template <Vector V, size_t count>
V trigReduceFast(V x, V n, std::array<double, count> parts) {
  for (const double part : parts) x = mulAdd(n, -part, x);
  return x;
}

// An argument as a count of quarter turns, right modulo 4, and what they leave.
template <class V>
struct Reduced {
  Shifted<V> quadrant;
  V rest;
};

// Terms that add up to x * 2/pi modulo 4, each 2^27 times finer than the one before, for
// |x| >= 2^16. The halves of x have 26 bits, as the chunks have, so that every product is exact.
// The chunks above the first row would only add multiples of 4. An infinity gives NaNs.
template <DoubleVector V>
std::array<V, 6> twoOverPiTerms(V x) {
  const auto exponent = highWords(abs(x)) >> 20;
  const auto row = (exponent - 1030) * 2428 >> 16;  // a division by 27
  const auto column = (27 * row + 1056 - exponent) >> 3;
  const ScalarIndices first(4 * row + column);
  const auto chunk = [&](int i) {
    return loadEach<double, V::lanes>(twoOverPiChunks + 4 * i, first.at);
  };

  const V scaled = x * 0x1p-400;
  const V high = roundTo26Bits(scaled);
  const V low = scaled - high;

  std::array<V, 6> terms;
  V coarser = chunk(0);
#pragma GCC unroll 6
  for (int i = 0; i < 6; ++i) {
    const V finer = chunk(i + 1);
    terms[i] = mulAdd(low, coarser, high * finer);
    coarser = finer;
  }
  return terms;
}

// The rest is in quarter turns, about [-1/2, 1/2]. The rounding errors of its sum are added back.
template <DoubleVector V>
Reduced<V> twoOverPiReduce(V x) {
  const auto terms = twoOverPiTerms(x);
  const Shifted<V> quadrant{(terms[0] + terms[1]) + integerShifter<V>};
  V sum = terms[0] - quadrant.value(), error = 0;
#pragma GCC unroll 5
  for (size_t i = 1; i < terms.size(); ++i) {
    const V next = sum + terms[i];
    error = error + (terms[i] + (sum - next));
    sum = next;
  }
  return {quadrant, sum + error};
}

}  // namespace qqmath::QQ_TIER
