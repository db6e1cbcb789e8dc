// What the AVX2 and AVX-512 double powers share. Both scale the mantissa to [256, 512), divide it
// by the nearest integer through powLog2Table257, and carry log2 x and t = y * log2 x as sums of
// two doubles. They take 2^t from the table and polynomial of the base-2 exponential.
#pragma once

#include "array/explog/exp2.h"
#include "array/head_and_tail.h"
#include "array/pow/tables.h"

namespace qqmath::QQ_TIER {

// The rows after this one count towards the next binade, so that nothing cancels just below 1.
constexpr int lastRowBelowRootTwo = 106;

// log2(1 + r) = (log2eHead + log2eTail) * r + r^2 * polynomial, for |r| <= 2^-9.
constexpr double log2eHead = 0x1.71547652b82fep+0, log2eTail = 0x1.777cbae0ed1aap-56;
constexpr double powLog2Coefficients[] = {0x1.a61a45543b7aap-3, -0x1.ec73241a1a98bp-3,
                                          0x1.2776c50def013p-2, -0x1.71547652169ap-2,
                                          0x1.ec709dc3a0401p-2, -0x1.71547652b82ffp-1};

// a * b - 1 exactly, for a product near 1. The tail need not be small beside the head.
template <Vector V>
HeadAndTail<V> productMinusOne(V a, V b) {
  const V product = a * b;
  return {product - 1, mulSub(a, b, product)};
}

template <Vector V>
HeadAndTail<V> times(V a, HeadAndTail<V> b) {
  const V head = a * b.head;
  return {head, mulAdd(a, b.tail, mulSub(a, b.head, head))};
}

}  // namespace qqmath::QQ_TIER
