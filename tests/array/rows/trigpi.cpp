/*
 * Supplies the test rows for the sine, cosine and tangent of pi times x. The references sinpi and
 * cospi reduce x before pi comes in, so their zeros are exact, and the tangent is their quotient.
 * All three rows draw from the same ranges, chosen around multiples of 1/2 and up to sizes where
 * every number is an even integer. The known cases fix the signs of zeros, poles and NaNs, for
 * some tiers only.
 */
#include <numbers>

#include "tests/array/row.h"

namespace qqmath::test {
namespace {

using std::numbers::pi_v;

// The references reduce x exactly, to [-1/2, 1/2], before they multiply by pi.
template <class U>
U sinpi(U x) {
  // The remainder lies in [-1, 1]. Beyond 1/2 it is reflected, as sin(pi r) = sin(pi (1 - r)):
  // 0.75 becomes 0.25, and 1 becomes exactly 0. An infinite x gives a NaN, which fails the
  // comparison and passes through the sine.
  const U r = std::remainder(x, U(2));
  return std::sin(pi_v<U> * (std::fabs(r) > 0.5 ? std::copysign(U(1), r) - r : r));
}

template <class U>
U cospi(U x) {
  // Uses cos(pi r) = sin(pi (1/2 - |r|)), which needs no second reflection because |r| is at most
  // 1. For 1.5 the remainder is -0.5, so the difference and the result are exactly 0, and that
  // zero is positive.
  return std::sin(pi_v<U> * (U(0.5) - std::fabs(std::remainder(x, U(2)))));
}

// Around the zeros, the extremes and the poles.
Arguments nearMultipleOfHalf(Random& random) {
  // The 41 centres run from -10 to 10 in steps of 1/2: a draw of 0 gives -10, 23 gives 1.5 and 40
  // gives 10.
  return around(static_cast<int>(random() % 41) * 0.5 - 10, 0.25)(random);
}

// The first odd integer among the numbers that have no fraction.
template <class T>
constexpr T largeOdd = 1 / std::numeric_limits<T>::epsilon() + 1;

// The tiers that promise the sign of a NaN.
constexpr Tiers signedNans = avx | avx2;

// Those in which a float zero can be negative.
constexpr Tiers signedZeros = aboveBaseline;

constexpr float belowOne = 0x1.fffffep-1f;

template <class T>
std::vector<Case<T>> sinpiCases() {
  // This is 2^52 + 1, and doubling it is exact, so the pair tests whether parity survives where no
  // fraction is left. The inputs 0x1p-1060 and 0x1p-140 are subnormal, and their expected result
  // is pi times the input, not 0.
  constexpr double odd = largeOdd<double>;
  return cases<T>({},
                  {{{-0.0}, {-0.0}},
                   {{1}, {-0.0}},
                   {{-1}, {0}},
                   {{2}, {0}},
                   {{0.5}, {1}},
                   {{1.5}, {-1}},
                   {{0.25}, {0.7071067811865475}, avx | avx2},
                   {{0.36}, {0x1.cf457dcdc158ap-1}, unfused},
                   {{0.36}, {0x1.cf457dcdc158cp-1}, fused},
                   {{0x1p-1060}, {0x1p-1060 * pi_v<double>}},
                   {{odd}, {-0.0}},
                   {{2 * odd}, {0}},
                   {{-0x1p60}, {-0.0}},
                   {{inf}, {defaultNan<double>}, signedNans},
                   {{-inf}, {-defaultNan<double>}, signedNans},
                   {{signallingNan<double>}, {-quietedNan<double>}, signedNans},
                   {{otherNan<double>}, {otherNan<double>}}},
                  {{{-0.0}, {0}, baseline},
                   {{-0.0}, {-0.0}, signedZeros},
                   {{1}, {0}, baseline},
                   {{1}, {-0.0}, signedZeros},
                   {{-1}, {0}},
                   {{1.5}, {-belowOne}, unfused},
                   {{1.5}, {-1}, fused},
                   {{0.25}, {f32(0x3f3504f3)}, avx | avx2},
                   {{0.4f}, {f32(0x3f737870)}, unfused},
                   {{0.4f}, {f32(0x3f737871)}, avx2},
                   {{0.4f}, {f32(0x3f737872)}, avx512},
                   {{0x1p-140}, {0x1p-140f * pi_v<float>}},
                   {{largeOdd<float>}, {-0.0}, signedZeros},
                   {{-3e38f}, {-0.0}, signedZeros},
                   {{inf}, {defaultNan<float>}, signedNans},
                   {{-inf}, {-defaultNan<float>}, signedNans},
                   {{signallingNan<float>}, {quietedNan<float>}}});
}

template <class T>
std::vector<Case<T>> cospiCases() {
  // Parity sets the sign here: -1 at odd, 1 at twice odd. At 1.5 and -2.5 the result must be a
  // true zero, which a rounded product with pi would miss.
  constexpr double odd = largeOdd<double>;
  return cases<T>({},
                  {{{-0.0}, {1}},
                   {{1}, {-1}},
                   {{1.5}, {0}},
                   {{-2.5}, {0}},
                   {{0.25}, {0.7071067811865475}, avx | avx2},
                   {{0.01}, {0x1.ffbf52e9d1084p-1}, unfused},
                   {{0.01}, {0x1.ffbf52e9d1086p-1}, fused},
                   {{odd}, {-1}},
                   {{2 * odd}, {1}},
                   {{inf}, {-defaultNan<double>}, signedNans},
                   {{signallingNan<double>}, {quietedNan<double>}, signedNans},
                   {{-otherNan<double>}, {otherNan<double>}}},
                  {{{-0.0}, {belowOne}, unfused},
                   {{-0.0}, {1}, fused},
                   {{1.5}, {0}},
                   {{-2.5}, {0}},
                   {{0.25}, {f32(0x3f3504f3)}, avx | avx2},
                   {{largeOdd<float>}, {-belowOne}, unfused},
                   {{largeOdd<float>}, {-1}, fused},
                   {{inf}, {-defaultNan<float>}, signedNans},
                   {{signallingNan<float>}, {-quietedNan<float>}}});
}

template <class T>
std::vector<Case<T>> tanpiCases() {
  // The first list serves both precisions, so apart from the NaNs it holds only values that are
  // exact in each. The poles agree with the reference: cospi gives a positive zero there, so the
  // sign of the infinity is that of sinpi, as in -1 / 0 for 1.5.
  return cases<T>(
      {{{-0.0}, {0}},
       {{-3}, {0}},
       {{-0.25}, {-1}},
       {{0.5}, {inf}},
       {{1.5}, {-inf}},
       {{-0.5}, {-inf}},
       {{-inf}, {defaultNan<T>}, signedNans},
       {{signallingNan<T>}, {quietedNan<T>}}},
      {{{0.06}, {0x1.86ad48ef41b8cp-3}, unfused}, {{0.06}, {0x1.86ad48ef41b8ep-3}, fused}}, {});
}

template <class T>
std::vector<Row<T>> rows() {
  const Domain everyday = uniform(-4, 4);
  // The upper end, about 2^54 for double, lies past 2^53, above which all doubles are even. The
  // first domain needs no eitherSign, since its centres already have both signs.
  const std::vector<Domain> domains = {nearMultipleOfHalf,
                                       eitherSign(binades(0x1p-30, 4 * largeOdd<T>))};
  // Each scalarPeer rounds the product with pi before calling the library, so at 1 its sine is
  // about 1.2e-16 in double where the reference gives 0.
  return {
      {.name = "sinpi",
       .reference = [](auto x) { return sinpi(x); },
       .scalarPeer = [](auto x) { return std::sin(pi_v<T> * x); },
       .limit = byPrecision<T>(3.5, 3),
       .everyday = everyday,
       .domains = domains,
       .cases = sinpiCases<T>()},
      {.name = "cospi",
       .reference = [](auto x) { return cospi(x); },
       .scalarPeer = [](auto x) { return std::cos(pi_v<T> * x); },
       .limit = byPrecision<T>(3.5, 3),
       .everyday = everyday,
       .domains = domains,
       .cases = cospiCases<T>()},
      {.name = "tanpi",
       .reference = [](auto x) { return sinpi(x) / cospi(x); },
       .scalarPeer = [](auto x) { return std::tan(pi_v<T> * x); },
       .limit = byPrecision<T>(5, 4.5),
       .everyday = everyday,
       .domains = domains,
       .cases = tanpiCases<T>()},
  };
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
