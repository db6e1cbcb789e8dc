// What the arc tangents share. The quadrant is cut into three sectors, and a point is turned back
// through its sector's base angle, 0, pi/4 or pi/2. That leaves a small tangent t, whose angle is a
// rational function for doubles and a polynomial for floats.
#pragma once

#include "array/constants.h"
#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// The tangents at which the sectors meet: 0.66 for doubles and tan(pi/8) for floats; tan(3pi/8).
template <class V>
constexpr double lowerSplit = DoubleVector<V> ? 0x1.51eb851eb851fp-1 : 0x1.a8279ap-2f;
constexpr double upperSplit = 0x1.3504f333f9de6p+1;

template <class V>
struct Sector {
  Mask<V> turned, steep;  // beyond the lower split, and beyond the upper one too
  V rise, run;            // the turned point: t = rise / run

  // The base angle, or its low part if given that of a quarter turn.
  V base(double quarterTurn = halfPi) const {
    return select(steep, quarterTurn, keep(turned, quarterTurn / 2));
  }
};

// The sector of a point in the first quadrant.
template <Vector V>
Sector<V> sectorOf(V y, V x) {
  const auto turned = y > x * lowerSplit<V>;
  const auto steep = y > x * upperSplit;
  return {turned, steep, select(steep, -x, y - keep(turned, x)),
          select(steep, y, x + keep(turned, y))};
}

// The quotient of two magnitudes, where two zeros lie on the x axis and two infinities on the
// diagonal. Of two NaNs it is the first.
template <Vector V>
V slope(V y, V x) {
  return select(y == x, keep(y != 0, 1), y / x);
}

// The angle of (x, y) from that of (|x|, |y|).
template <Vector V>
V intoQuadrant(V angle, V y, V x) {
  return select(hasSignBit(x), pi - angle, angle) | signOf(y);
}

// Their quotient is (atan(t) / t - 1) / z for z = t^2, |t| <= 0.66.
constexpr double atanNumerator[] = {-0x1.c007fa1f72594p-1, -0x1.028545b6b807ap+4,
                                    -0x1.2c08c36880273p+6, -0x1.eb8bf2d05ba25p+6,
                                    -0x1.03669fd28ec8ep+6};
constexpr double atanDenominator[] = {1,
                                      0x1.8dbc45b14603cp+4,
                                      0x1.4a0dd43b8fa25p+7,
                                      0x1.b0e18d2e2be3bp+8,
                                      0x1.e563f13b049eap+8,
                                      0x1.8519efbbd62ecp+7};

template <DoubleVector V>
V atanRationalKernel(V t) {
  const V z = t * t;
  return mulAdd(horner(z, atanNumerator) * z / horner(z, atanDenominator), t, t);
}

// (atan(t) / t - 1) / z for z = t^2, |t| <= tan(pi/8).
constexpr float atanfCoefficients[] = {0x1.49e1a2p-4f, -0x1.1c370ap-3f, 0x1.9924bep-3f,
                                       -0x1.555454p-2f};

}  // namespace qqmath::QQ_TIER
