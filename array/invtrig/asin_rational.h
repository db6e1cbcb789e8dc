// What the double arc sines of the baseline and AVX-512 tiers share: a rational approximation for
// |x| <= 5/8, and the way from an arc sine to the arc cosine.
#pragma once

#include "array/constants.h"
#include "simd/simd.h"

namespace qqmath::QQ_TIER {

constexpr double asinSplit = 0.625;

// Their quotient is (asin(t) / t - 1) / z for z = t^2, 0 <= t <= asinSplit.
constexpr double asinNumerator[] = {0x1.16b9b0bd48ad3p-8, -0x1.34341333e5c16p-1,
                                    0x1.5c74b178a2dd9p+2, -0x1.04331de27907bp+4,
                                    0x1.39007da779259p+4, -0x1.0656c06ceafd5p+3};
constexpr double asinDenominator[] = {1,
                                      -0x1.d7b590b5e0eabp+3,
                                      0x1.19fc025fe9054p+6,
                                      -0x1.265bb6d3576d7p+7,
                                      0x1.1705684ffbf9dp+7,
                                      -0x1.898220a3607acp+5};

// Has all the registers of x computed by this point, so that their long chains overlap. GCC would
// otherwise take them one by one, and in a part block put each behind the branch of its store.
template <Vector V>
V computedHere(V x) {
  const auto hold = [](auto r) {
    asm volatile("" : "+v"(r.raw));
    return r;
  };
  return perRegister(hold, x);
}

// (1 - |x|) / 2. Its root is half the chord of the arc pi/2 - asin |x|, and near 1 the chord is
// that arc's leading term.
auto halfGap(Vector auto x) { return mulAdd(abs(x), -0.5, 0.5); }

// pi/2 - asin x would cancel above a half, so there it is twice the arc sine of half the chord.
template <Vector V>
V acosFromAsin(V x, V halfChord, auto asin) {
  const auto nearOne = x > 0.5;
  const V angle = asin(select(nearOne, halfChord, x));
  return select(nearOne, angle + angle, ((quarterPi - angle) + halfPiLow) + quarterPi);
}

}  // namespace qqmath::QQ_TIER
