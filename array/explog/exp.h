// What the double exponentials share. They count x in steps of ln 2 / 128: with x = k steps + r,
// e^x = 2^(k >> 7) * 2^((k & 127) / 128) * e^r, from the exponent field, a table and a polynomial.
#pragma once

#include "array/explog/scale.h"
#include "array/explog/tables.h"

namespace qqmath::QQ_TIER {

// 128 / ln 2 to the nearest double, and the double below that.
constexpr double stepsPerUnit = 0x1.71547652b82fep+7;
constexpr double stepsPerUnitBelow = 0x1.71547652b82fdp+7;

// The ends are the first doubles whose exponentials round to zero and to infinity.
constexpr ExponentialRange<double> expRange{
    .ordinary = 708, .lowest = -0x1.74910d52d3052p+9, .highest = 0x1.62e42fefa39fp+9};

// e^r - 1, where r is what remains of x after k steps: at most one step.
template <DoubleVector V>
V expm1OfRest(V x, V k) {
  constexpr double stepHigh = 0x1.62e4p-8, stepLow = 0x1.7f7d1cf79abcap-27;
  constexpr double coefficients[] = {0x1.111116e99ac77p-7, 0x1.55555ca407ccbp-5,
                                     0x1.55555555553fp-3, 0x1.ffffffffffe1fp-2, 1};
  const V r = mulAdd(k, -stepLow, mulAdd(k, -stepHigh, x));
  return r * horner(r, coefficients);
}

// e^x without its power of two, given k and the same with the shifter added.
template <DoubleVector V>
V expMantissa(V x, V k, V shifted) {
  const V node = lookup(exp2Table128, bits(shifted) & 127);
  return mulAdd(node, expm1OfRest(x, k), node);
}

}  // namespace qqmath::QQ_TIER
