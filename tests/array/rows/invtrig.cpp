/*
 * Builds the test rows for asin, acos, atan and atan2, in float and in double. A function per row
 * fills in the reference formula, error limit, random domains and pinned cases, and `rows`
 * collects the four results for `QQ_FAMILY`. The rows for asin and acos draw from the same
 * domains, while atan2 draws points in the plane. Expected angles are derived from `pi<T>`, which
 * is written as bits so that it is the rounded value in T itself. The functions share no mutable
 * state, so they can be called in any order.
 */
#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// Halves and quarters of this are exact, since dividing by a power of two changes just the
// exponent. `pi<T> / 2` and `pi<T> / 4` can therefore serve as bit-exact expected results.
template <class T>
constexpr T pi = byPrecision<T>(f64(0x400921fb54442d18), f32(0x40490fdb));

// Where the arc sines and cosines change their method, and where they are steepest.
std::vector<Domain> unitIntervalDomains() {
  // The first domain goes far below 2^-28, where asin(x) rounds to x. The last one is there for
  // the slope, which grows without bound towards 1 and -1: from 1 down to the next float,
  // 0x3f7fffff, the argument moves by 6e-8, but acos moves from 0 to 0x39b504f3, about 3.5e-4.
  return {eitherSign(binades(0x1p-60, 1)), eitherSign(around(0.5, 0.125)),
          eitherSign(around(0.625, 0.125)), eitherSign(around(1, 0.25))};
}

// Points whose coordinates have about the given size, at any angle.
Domain pointsOfSize(double low, double high) {
  // The signs are drawn for both coordinates, so all four quadrants occur, which matters because
  // atan2 has to add or subtract pi when x is negative. The sizes are drawn separately as well:
  // with 2^-32 and 2^32 as bounds, y / x can be anything from 2^-64 to 2^64 in magnitude.
  return pairs(eitherSign(binades(low, high)), eitherSign(binades(low, high)));
}

// Arguments outside [-1, 1] need cases by tier and precision, because the NaN differs: for -2 the
// baseline gives the low bits 0x21 in double and 0x2200 in float, and the tiers above it give
// `positiveNan<T>`.
template <class T>
Row<T> asinRow() {
  // Its negative must come back unchanged, which shows that neither the sign nor a subnormal value
  // is lost.
  constexpr T tiny = smallest<T>;
  // Tiers group differently from one argument to the next: at -0.998 baseline agrees with avx512,
  // but at -0.68 it agrees with avx, and avx2 and avx512 land on the doubles either side. In
  // float, 0.5 and its upper neighbour 0x3f000001 are pinned as a pair: the slope there is about
  // 1.15, and the results are two floats apart.
  return {.name = "asin",
          .reference = [](auto x) { return std::asin(x); },
          .limit = byPrecision<T>(3, 2.5),
          .everyday = uniform(-1, 1),
          .domains = unitIntervalDomains(),
          .cases = cases<T>({{{-0.0}, {-0.0}},
                             {{-tiny}, {-tiny}},
                             {{0x1.fffffep-28}, {0x1.fffffep-28}},
                             {{-1}, {-pi<T> / 2}},
                             {{2}, {positiveNan<T>}, aboveBaseline},
                             {{-inf}, {positiveNan<T>}, aboveBaseline}},
                            {{{-2}, {f64(0x7ff8000000000021)}, baseline},
                             {{signallingNan<double>}, {quietedNan<double>}, baseline | avx512},
                             {{signallingNan<double>}, {f64(0x7ff8000000012345)}, avx | avx2},
                             {{-0.998}, {-0x1.81ee280851d9ap+0}, baseline | avx512},
                             {{-0.998}, {-0x1.81ee280851d99p+0}, avx | avx2},
                             {{-0.68}, {-0x1.7edabe7a11ffep-1}, unfused},
                             {{-0.68}, {-0x1.7edabe7a11ffdp-1}, avx2},
                             {{-0.68}, {-0x1.7edabe7a11fffp-1}, avx512}},
                            {{{-2}, {f32(0x7fc02200)}, baseline},
                             {{signallingNan<float>}, {signallingNan<float>}, baseline},
                             {{signallingNan<float>}, {positiveNan<float>}, aboveBaseline},
                             {{0.5}, {f32(0x3f060a92)}},
                             {{f32(0x3f000001)}, {f32(0x3f060a94)}},
                             {{f32(0x3f7fffff)}, {f32(0x3fc9048b)}},
                             {{-0.76}, {-0x1.ba043p-1}, unfused},
                             {{-0.76}, {-0x1.ba042ep-1}, fused}})};
}

template <class T>
Row<T> acosRow() {
  // No tiny arguments are pinned, because near 0 the result is close to pi / 2; acos is small near
  // 1 instead. In float, acos(0.5) is pi / 3 and acos(-0.5) is 2 pi / 3, each twice the one before
  // when started from asin(0.5), pi / 6. The three patterns 0x3f060a92, 0x3f860a92 and 0x40060a92
  // thus differ in the exponent alone.
  return {.name = "acos",
          .reference = [](auto x) { return std::acos(x); },
          .limit = byPrecision<T>(2, 1.5),
          .everyday = uniform(-1, 1),
          .domains = unitIntervalDomains(),
          .cases = cases<T>({{{-0.0}, {pi<T> / 2}},
                             {{1}, {0}},
                             {{-1}, {pi<T>}},
                             {{2}, {defaultNan<T>}, baseline},
                             {{2}, {positiveNan<T>}, avx | avx2},
                             {{-inf}, {positiveNan<T>}, aboveBaseline},
                             {{signallingNan<T>}, {quietedNan<T>}, baseline},
                             {{signallingNan<T>}, {positiveNan<T>}, avx | avx2}},
                            {{{2}, {defaultNan<double>}, avx512},
                             {{-2}, {f64(0x7ff8000000000021)}, baseline},
                             {{-inf}, {f64(0x7ff8000000000021)}, baseline},
                             {{otherNan<double>}, {otherNan<double>}, baseline | avx512},
                             {{signallingNan<double>}, {quietedNan<double>}, avx512},
                             {{-0.992}, {0x1.81ec144b2b87dp+1}, baseline | avx | avx2},
                             {{-0.992}, {0x1.81ec144b2b87ep+1}, avx512},
                             {{-0.68}, {0x1.28c68a40a5e8cp+1}, unfused | avx512},
                             {{-0.68}, {0x1.28c68a40a5e8bp+1}, avx2}},
                            {{{-2}, {defaultNan<float>}, baseline},
                             {{otherNan<float>}, {otherNan<float>}, baseline},
                             {{signallingNan<float>}, {positiveNan<float>}, avx512},
                             {{0.5}, {f32(0x3f860a92)}},
                             {{-0.5}, {f32(0x40060a92)}},
                             {{f32(0x3f7fffff)}, {f32(0x39b504f3)}},
                             {{-0.851}, {0x1.4b59f8p+1}, unfused},
                             {{-0.851}, {0x1.4b59f6p+1}, fused}})};
}

template <class T>
Row<T> atanRow() {
  constexpr T tiny = smallest<T>;
  // The domain from 2^-70 to 2^70 takes in both ends, where the result rounds to x and where it
  // rounds to pi / 2. The double case 6755399441055746 is 1.5 * 2^52 + 2: its reciprocal, about
  // 1.5e-16, is still two thirds of the gap between doubles near pi / 2, so the true angle falls
  // between the two pinned neighbours.
  return {.name = "atan",
          .reference = [](auto x) { return std::atan(x); },
          .limit = byPrecision<T>(1.5, 4.5),
          .everyday = uniform(-5, 5),
          .domains = {eitherSign(binades(0x1p-70, 0x1p70)), uniform(0.4, 0.7), around(1, 0.5)},
          .cases = cases<T>({{{-0.0}, {-0.0}},
                             {{-tiny}, {-tiny}},
                             {{1}, {pi<T> / 4}},
                             {{largest<T>}, {pi<T> / 2}},
                             {{-inf}, {-pi<T> / 2}},
                             {{otherNan<T>}, {otherNan<T>}},
                             {{signallingNan<T>}, {quietedNan<T>}, aboveBaseline}},
                            {{{signallingNan<double>}, {signallingNan<double>}, baseline},
                             {{6755399441055746}, {1.5707963267948966}, baseline},
                             {{6755399441055746}, {1.5707963267948963}, aboveBaseline},
                             {{-3.14}, {-0x1.4331eece497ccp+0}, avx},
                             {{-3.14}, {-0x1.4331eece497cdp+0}, baseline | fused}},
                            {{{signallingNan<float>}, {quietedNan<float>}, baseline},
                             {{-0.40631}, {-0x1.8b3254p-2}, unfused},
                             {{-0.40631}, {-0x1.8b3252p-2}, fused},
                             {{-0.37884}, {-0x1.72d2fep-2}, baseline | fused},
                             {{-0.37884}, {-0x1.72d2fcp-2}, avx}})};
}

// Arguments are in the order y, x, both in the cases and in the reference. A zero y still decides
// the sign of the result, and the sign of a zero x decides between 0 and pi: (0, 0) gives 0, (0,
// -0.0) gives pi and (-0.0, -0.0) gives -pi.
template <class T>
Row<T> atan2Row() {
  constexpr T tiny = smallest<T>, huge = largest<T>;
  // The angle for |y| equal to |x| with x negative: at (3, -3) the quotient gives pi / 4, and pi -
  // pi / 4 is this.
  constexpr T threeQuartersPi = byPrecision<T>(f64(0x4002d97c7f3321d2), f32(0x4016cbe4));
  // The last two domains use coordinates near the ends of the range, where a sum of squares would
  // underflow or overflow although the angle is ordinary. Some baseline NaN cases take the sign
  // from y and the payload from x: y = 2 with x = 0xff800005 gives 0x7fc00005, and y = -0.0 with x
  // = 0x7f800005 gives 0xffc00005.
  return {
      .name = "atan2",
      .form = Form::binary,
      .reference = [](auto y, auto x) { return std::atan2(y, x); },
      .limit = byPrecision<T>(2, 5),
      .everyday = pairs(uniform(-100, 100), uniform(-100, 100)),
      .domains = {pointsOfSize(0x1p-32, 0x1p32), pointsOfSize(tiny, 8 * smallestNormal<T>),
                  pointsOfSize(huge / 8, huge)},
      .cases = cases<T>({{{0, 0}, {0}},
                         {{-0.0, 0}, {-0.0}},
                         {{0, -0.0}, {pi<T>}},
                         {{-0.0, -0.0}, {-pi<T>}},
                         {{-0.0, -3}, {-pi<T>}},
                         {{1, -0.0}, {pi<T> / 2}},
                         {{-inf, -huge}, {-pi<T> / 2}},
                         {{-3, inf}, {-0.0}},
                         {{3, -inf}, {pi<T>}},
                         {{-inf, inf}, {-pi<T> / 4}},
                         {{inf, -inf}, {threeQuartersPi}},
                         {{3, -3}, {threeQuartersPi}},
                         {{-huge, -huge}, {-threeQuartersPi}},
                         {{tiny, 1}, {tiny}},
                         {{-tiny, huge}, {-0.0}},
                         {{signallingNan<T>, 0}, {positiveNan<T>}, aboveBaseline},
                         {{-inf, otherNan<T>}, {positiveNan<T>}, aboveBaseline}},
                        {{{otherNan<double>, 1}, {f64(0xffffffffffffffff)}, baseline},
                         {{-2.5, positiveNan<double>}, {f64(0xfffc000000000000)}, baseline},
                         {{-9.97, -9.5}, {-0x1.2a80ecc58dcbp+1}, baseline},
                         {{-9.97, -9.5}, {-0x1.2a80ecc58dcb1p+1}, aboveBaseline},
                         {{-5.93, -9.5}, {-0x1.4ab222945ad5ep+1}, unfused},
                         {{-5.93, -9.5}, {-0x1.4ab222945ad5fp+1}, fused}},
                        {{{signallingNan<float>, otherNan<float>}, {quietedNan<float>}, baseline},
                         {{2, f32(0xff800005)}, {f32(0x7fc00005)}, baseline},
                         {{-0.0, f32(0x7f800005)}, {f32(0xffc00005)}, baseline},
                         {{-1.962, -8.5}, {-0x1.751648p+1}, unfused},
                         {{-1.962, -8.5}, {-0x1.751646p+1}, fused}})};
}

// The finite results that differ between tiers come from a scalar model of each tier's method.
template <class T>
std::vector<Row<T>> rows() {
  return {asinRow<T>(), acosRow<T>(), atanRow<T>(), atan2Row<T>()};
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
