// The table logarithms of the AVX-512 tier: the method of log_nodes.h, with 32 nodes for floats.
// There is no branch. The instructions that split x serve subnormals, and their infinite exponents
// and NaN mantissas are just what the other special arguments call for.
#pragma once

#include "array/explog/log_parts.h"
#include "array/explog/tables.h"

namespace qqmath::QQ_TIER {

// In 1 + x the rounding error of an infinity is a NaN, and so is a zero's once it is scaled.
constexpr FixUpTable logFixupTable{.zero = Fix::minusInfinity, .plusInfinity = Fix::plusInfinity};

// In [1, 2), but a NaN for a negative number and -1 for -0.
auto logMantissa(Vector auto x) { return getMantissa<_MM_MANT_SIGN_nan>(x); }

template <DoubleVector V>
NodeReduction<V> reduceAtNode(V x) {
  const V m = 256 * logMantissa(x);
  const Bits<V> row = min(bits(subNearest(m, 256 - 0x1p52)) - bits(V(0x1p52)), 256);
  const auto [reciprocal, nodeLog] = lookupPair(logNodes257, row);
  const V e = getExponent(x);
  return {select(m >= 383.5, e + 1, e), nodeLog, reciprocal, mulSub(m, reciprocal, 1)};
}

template <DoubleVector V>
V logKernel257(NodeReduction<V> x) {
  return x.exponent + mulAdd(x.r, horner(x.r, log2Coefficients), x.nodeLog);
}

template <DoubleVector V>
NodeReduction<V> reduceAtNode(HeadAndTail<V> sum) {
  return reduceAtNode(sum.head).plus(scale(sum.tail, 8 - getExponent(sum.head)));
}

template <DoubleVector V>
V log1pDoubleDouble(HeadAndTail<V> sum) {
  return logKernel257(reduceAtNode(sum)) * ln2;
}

template <FloatVector V>
NodeReduction<V> reduceAtNode(V x) {
  const V m = logMantissa(x), e = getExponent(x);
  const Bits<V> j = bits(subNearest(m, -0x1p18));  // ends in 32 m, and a permute reads no more
  const V reciprocal = lookup(rcpfTable32, j);
  const Mask<V> upper = m >= 45.5 / 32;
  return {select(upper, e + 1, e), lookup(log2fTable32, j), reciprocal,
          mulSub(select(upper, m * 0.5, m), reciprocal, 1)};
}

// log2(1 + r) / r for |r| <= 1/64.
constexpr float log2fCoefficients32[] = {-0x1.71242ap-2f, 0x1.ec8282p-2f, -0x1.715478p-1f,
                                         0x1.715476p+0f};

template <FloatVector V>
V log2fKernel32(NodeReduction<V> x) {
  return x.exponent + mulAdd(x.r, horner(x.r, log2fCoefficients32), x.nodeLog);
}

template <FloatVector V>
V log1pfKernel32(HeadAndTail<V> sum) {
  const NodeReduction<V> x = reduceAtNode(sum.head);
  return log2fKernel32(x.plus(scale(sum.tail, 0 - x.exponent))) * ln2;
}

auto log2OfNormal(DoubleVector auto x) { return logKernel257(reduceAtNode(x)); }
auto log2OfNormal(FloatVector auto x) { return log2fKernel32(reduceAtNode(x)); }
auto log1pOfNormal(DoubleVector auto x) { return log1pDoubleDouble(onePlus(x)); }
auto log1pOfNormal(FloatVector auto x) { return log1pfKernel32(onePlus(x)); }

auto log2Kernel(Vector auto x) { return log2OfNormal(x); }
auto log1pKernel(Vector auto x) { return fixUp<logFixupTable>(log1pOfNormal(x), x + 1); }

}  // namespace qqmath::QQ_TIER
