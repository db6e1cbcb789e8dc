// What the logarithms of every tier are put together from.
#pragma once

#include <bit>

#include "array/constants.h"
#include "array/head_and_tail.h"

namespace qqmath::QQ_TIER {

constexpr double log10Of2 = 0x1.34413509f79ffp-2;

// log2(1 + r) / r for |r| <= 1/512.
constexpr double log2Coefficients[] = {-0x1.ec73806fd15a2p-3, 0x1.277801a1ad442p-2,
                                       -0x1.71547651dce47p-2, 0x1.ec709dc32988bp-2,
                                       -0x1.71547652b82ffp-1, 0x1.71547652b82fep+0};

// The NaN that marks an argument outside the domain.
template <Vector V>
V invalidLog() {
  if constexpr (DoubleVector<V>) {
    return pattern<V>(0x7ff8000000000033);
  } else {
    return positiveNan;
  }
}

// The k for which x / 2^k lies in [low, 2 low), where `low` has at most 21 bits for doubles. Their
// exponents convert by landing in the last bits of 2^52, or with AVX from the 32-bit high words.
template <DoubleVector V>
V exponentFrom(V x, double low) {
  if constexpr (tier == Tier::avx) {
    const int64_t lowsHighWord = std::bit_cast<int64_t>(low) >> 32;
    return perRegister([=](auto r) { return toDouble((highWords(r) - lowsHighWord) >> 20); }, x);
  } else {
    const Bits<V> biased = (bits(x) + ((2048ull << 52) - std::bit_cast<uint64_t>(low))) >> 52;
    return (fromBits(biased) | V(0x1p52)) - (0x1p52 + 2048);
  }
}
template <FloatVector V>
V exponentFrom(V x, float low) {
  return toFloat((signedBits(x) - std::bit_cast<int32_t>(low)) >> 23);
}

// Rewrites each positive subnormal with a full mantissa, and an exponent field that has wrapped
// below zero. That is no longer its value, but exponentFrom() and fractionField() read it rightly.
template <Vector V>
V normalised(V x) {
  constexpr Element<Bits<V>> shift = fractionWidth<V>;
  const V scaled = x * (uint64_t{1} << shift);
  return select(x < smallestNormal<V>, fromBits(bits(scaled) - (shift << shift)), x);
}

// x = 2^exponent * node * (1 + r), for a node from a table.
template <class V>
struct NodeReduction {
  V exponent, nodeLog, reciprocal, r;

  // The same for a slightly greater x. The addition is scaled as the mantissa was.
  NodeReduction plus(V addition) const {
    return {exponent, nodeLog, reciprocal, mulAdd(reciprocal, addition, r)};
  }
};

template <Vector V>
HeadAndTail<V> onePlus(V x) {
  const V head = x + 1;
  return {head, x + (1 - head)};
}

}  // namespace qqmath::QQ_TIER
