// The table logarithms of the AVX and AVX2 tiers. Dividing the mantissa by the nearest node leaves
// 1 + r, and log2 x = exponent + log2(node) + a polynomial in r. The upper nodes count as halved,
// with the exponent raised, so that nothing cancels just below 1. For log(1 + x) the rounding error
// of the sum joins r. All but positive normal numbers are served behind one branch.
#pragma once

#include "array/explog/log_parts.h"
#include "array/explog/tables.h"

namespace qqmath::QQ_TIER {

template <DoubleVector V>
NodeReduction<V> reduceAtNode(V x) {
  const V m = fractionField(x) | V(256);
  const auto [reciprocal, nodeLog] = lookupPair(logNodes257, roundToInt(m) - 256);
  return {exponentFrom(x, 383.5 / 512), nodeLog, reciprocal, mulSub(m, reciprocal, 1)};
}

template <DoubleVector V>
V logKernel257(NodeReduction<V> x) {
  return (x.nodeLog + x.r * horner(x.r, log2Coefficients)) + x.exponent;
}

template <DoubleVector V>
V log1pDoubleDouble(HeadAndTail<V> sum) {
  const V toNodeUnits = fromBits(0x8060000000000000 - bits(exponentField(sum.head)));  // 2^(8 - e)
  return logKernel257(reduceAtNode(sum.head).plus(sum.tail * toNodeUnits)) * ln2;
}

// Adding this to a float's bits rounds its mantissa to eighths. A mantissa that rounds to 2 carries
// into the exponent, and so comes halved to the first node.
constexpr uint32_t halfAnEighth = 1 << 19;

template <FloatVector V>
NodeReduction<V> reduceAtNode(V x) {
  const Bits<V> rounded = bits(x) + halfAnEighth;
  const V m = fromBits(bits(fractionField(fromBits(rounded))) + (0x3f800000 - halfAnEighth));
  const Bits<V> j = rounded >> 20;  // a permute reads only its low bits
  const V reciprocal = lookup(rcpfTable8, j);
  const V r = hasFma ? mulSub(m, reciprocal, 1) : (m - lookup(nodefTable8, j)) * reciprocal;
  return {exponentFrom(x, 23.0f / 32), lookup(log2fTable8, j), reciprocal, r};
}

// log2(1 + r) / r for |r| <= 1/16.
constexpr float log2fCoefficients8[] = {0x1.24154ap-2f, -0x1.725c3ap-2f, 0x1.ec7326p-2f,
                                        -0x1.71545ap-1f, 0x1.715476p+0f};

template <FloatVector V>
V log2fKernel8(NodeReduction<V> x) {
  constexpr auto& c = log2fCoefficients8;
  const V r = x.r, square = r * r;
  const V firstFourTerms = r * mulAdd(mulAdd(c[1], r, c[2]), square, mulAdd(c[3], r, c[4]));
  return mulAdd(c[0] * r, square * square, x.nodeLog + x.exponent) + firstFourTerms;
}

template <FloatVector V>
V log1pfKernel8(HeadAndTail<V> sum) {
  // The complement of an exponent field e stands for 2^(1 - e).
  const V twiceScale = exponentField(~fromBits(bits(sum.head) + halfAnEighth));
  const NodeReduction<V> x = reduceAtNode(sum.head).plus(sum.tail * twiceScale * 0.5);
  return ((x.nodeLog + x.exponent) + x.r * horner(x.r, log2fCoefficients8)) * ln2;
}

// These two give nonsense, but safely, unless x or 1 + x is a positive normal number.
auto log2OfNormal(DoubleVector auto x) { return logKernel257(reduceAtNode(x)); }
auto log2OfNormal(FloatVector auto x) { return log2fKernel8(reduceAtNode(x)); }
auto log1pOfNormal(DoubleVector auto x) { return log1pDoubleDouble(onePlus(x)); }
auto log1pOfNormal(FloatVector auto x) { return log1pfKernel8(onePlus(x)); }

template <Vector V>
V withLogSpecialValues(V logarithm, V x) {
  const V ofPositive = select(x == infinity, x, logarithm);
  return select(x > 0, ofPositive, select(x == 0, -infinity, invalidLog<V>()));
}

template <Vector V>
V log2Kernel(V x) {
  if (all(isPositiveNormal(x))) [[likely]]
    return log2OfNormal(x);
  return withLogSpecialValues(log2OfNormal(normalised(x)), x);
}

// 1 + x is never subnormal.
template <Vector V>
V log1pKernel(V x) {
  const V logarithm = log1pOfNormal(x);
  if (all(isPositiveNormal(x + 1))) [[likely]]
    return logarithm;
  return withLogSpecialValues(logarithm, x + 1);
}

}  // namespace qqmath::QQ_TIER
