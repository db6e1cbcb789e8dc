// The four-lane float functions against the C library. Each register holds four different
// arguments, and each special one visits every lane.
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <numbers>

#include "qqmath.h"
#include "tests/array/domain.h"
#include "tests/support/fenced.h"

namespace qqmath::test {
namespace {

// Two NaNs, then 26 magnitudes with both signs: 54 values in all. Minus zero counts as a value of
// its own, since expectWithin compares zeros bit for bit.
const std::vector<float> specials = [] {
  std::vector<float> values = {signallingNan<float>, otherNan<float>};
  for (const float x : {0.0f,           smallest<float>,
                        0x1p-127f,      smallestNormal<float>,
                        1e-20f,         0.25f,
                        0.5f,           0.75f,
                        1.0f,           1.5f,
                        2.0f,           2.5f,
                        3.0f,           3.5f,
                        5.0f,           88.7f,
                        89.0f,          103.0f,
                        128.0f,         149.0f,
                        0x1p22f + 0.5f, 0x1p23f + 1,
                        0x1p24f + 2,    0x1p31f,
                        largest<float>, inf}) {
    values.insert(values.end(), {x, -x});
  }
  return values;
}();

// Calls check(x, y) on registers of every pair of special values, then of random ones.
void forSamples(auto check) {
  const size_t count = specials.size();
  // An ASSERT inside check returns from check alone, so the loop has to look for the failure
  // itself. HasFailure covers the whole test, so once one function fails, the table rows after it
  // run no samples.
  for (size_t i = 0; i < count * count && !testing::Test::HasFailure(); ++i) {
    qFloat x = {}, y = {};
    for (int lane = 0; lane < 4; ++lane) {
      // In a lane, i % 54 picks x and i / 54 picks y, both shifted by a constant, so 54 * 54 =
      // 2916 rounds give that lane every pair once. In round 55 the lanes take x from entries 1,
      // 8, 15 and 22, and y from entries 1 to 4.
      x[lane] = specials[(i + 7 * lane) % count], y[lane] = specials[(i / count + lane) % count];
    }
    check(x, y);
  }
  Random random;
  for (const Domain& domain : {uniform(-1, 1), uniform(-130, 130), around(1, 1),
                               eitherSign(binades(smallest<float>, largest<float>))}) {
    for (int i = 0; i < 2000 && !testing::Test::HasFailure(); ++i) {
      qFloat x = {}, y = {};
      for (int lane = 0; lane < 4; ++lane) {
        x[lane] = static_cast<float>(domain(random).a);
        y[lane] = static_cast<float>(domain(random).a);
      }
      check(x, y);
    }
  }
}

// Zeros, infinities and NaNs must be what the reference has, apart from a NaN's bits.
template <class... Register, class... Number>
void expectWithin(double limit, const char* name, qFloat (*function)(Register...),
                  double (*reference)(Number...)) {
  forSamples([&](qFloat x, qFloat y) {
    const auto apply = [](auto f, auto a, auto b) {
      // The pack deduced from the function's type tells one argument from two. With one, y is
      // ignored here, though a failure message still prints it.
      if constexpr (sizeof...(Register) == 1) {
        return f(a);
      } else {
        return f(a, b);
      }
    };
    const qFloat results = apply(function, x, y);
    for (int lane = 0; lane < 4; ++lane) {
      const float result = results[lane];
      const double exact = apply(reference, x[lane], y[lane]);
      // This is judged on the double. The reference for exp(128) is about 3.9e55, finite although
      // past the largest float, so it goes to ulpError and not to the bit comparison. So does a
      // NaN, which equals neither zero nor infinity.
      const bool special = exact == 0 || std::isinf(exact);
      ASSERT_TRUE(special ? bitsOf(double{result}) == bitsOf(exact)
                          : ulpError(result, exact) <= limit)
          << name << " of " << describe<float>(x[lane]) << ", " << describe<float>(y[lane])
          << " gave " << describe(result) << " for " << exact;
    }
  });
}

// Integers are compared in place of floats because a NaN equals nothing, itself included, and 0 ==
// -0 would hide a wrong sign.
std::array<uint32_t, 4> bitsOfLanes(auto x) { return std::bit_cast<std::array<uint32_t, 4>>(x); }

double sinPi(double x) {
  const double fraction = std::remainder(x, 1);
  // Integers give a zero with the sign of x, so sinPi(1) is 0 and sinPi(-1) is -0. The signs of
  // tanpi's zeros follow from this.
  if (fraction == 0) return std::copysign(0.0, x);
  return std::sin(std::numbers::pi * fraction) * (std::fmod(x - fraction, 2) == 0 ? 1 : -1);
}

double cosPi(double x) {
  const double t = std::remainder(x, 2);
  // The cosine of the double nearest pi / 2 is about 6e-17, so half-integers get their zero
  // directly. It is always +0, which makes tanpi inf at 0.5 and -inf at 1.5.
  return std::fabs(t) == 0.5 ? 0 : std::cos(std::numbers::pi * t);
}

TEST(FourLane, FunctionsOfOneArgumentKeepTheirLimits) {
  const struct {
    const char* name;
    qFloat (*function)(qFloat);
    double (*reference)(double);
    // Rows that name no limit get this one. A limit of 0 asks for the reference's own rounding:
    // the one for rsqrt works in float, so it rounds the root and then the quotient.
    double limit = 4;
  } rows[] = {
      {"ceil", qceilf, std::ceil, 0},
      {"floor", qfloorf, std::floor, 0},
      {"trunc", qtruncf, std::trunc, 0},
      {"int", qintf, std::trunc, 0},
      {"nint", qnintf, std::nearbyint, 0},
      {"fabs", qfabsf, std::fabs, 0},
      {"fab", qfabf, std::fabs, 0},
      {"logb", qlogbf, std::logb, 0},
      {"sqrt", qsqrtf, std::sqrt, 0.5},
      {"rec", qrecf, [](double x) { return 1 / x; }, 0.5},
      {"rsqrt", qrsqrtf, [](double x) -> double { return 1 / std::sqrt(float(x)); }, 0},
      {"exp", qexpf, std::exp},
      {"exp2", qexp2f, std::exp2},
      {"expm1", qexpm1f, std::expm1},
      {"log", qlogf, std::log},
      {"log1p", qlog1pf, std::log1p},
      {"log2", qlog2f, std::log2},
      {"log10", qlog10f, std::log10},
      {"sin", qsinf, std::sin},
      {"cos", qcosf, std::cos},
      {"tan", qtanf, std::tan},
      {"sinpi", qsinpif, sinPi, 0.52},
      {"cospi", qcospif, cosPi, 1.1},
      {"tanpi", qtanpif, [](double x) { return sinPi(x) / cosPi(x); }, 3},
      {"asin", qasinf, std::asin},
      {"acos", qacosf, std::acos},
      {"atan", qatanf, std::atan},
      {"sinh", qsinhf, std::sinh},
      {"cosh", qcoshf, std::cosh},
      {"tanh", qtanhf, std::tanh},
      {"asinh", qasinhf, std::asinh},
      {"acosh", qacoshf, std::acosh},
      {"atanh", qatanhf, std::atanh},
  };
  for (const auto& row : rows) expectWithin(row.limit, row.name, row.function, row.reference);
}

TEST(FourLane, FunctionsOfTwoArgumentsKeepTheirLimits) {
  const struct {
    const char* name;
    qFloat (*function)(qFloat, qFloat);
    double (*reference)(double, double);
    // The default here is 0, unlike the table above. The reference for nextafter must be the float
    // function, since the next double after 1 is only 2^-52 away, and the next float 2^-23.
    double limit = 0;
  } rows[] = {
      {"div", qdivf, [](double x, double y) { return x / y; }, 0.5},
      {"copysign", qcopysignf, std::copysign},
      {"atan2", qatan2f, std::atan2, 4},
      {"pow", qpowf, std::pow, 3.5},
      {"fmod", qfmodf, std::fmod},
      {"remainder", qremainderf, [](double x, double y) -> double { return remainderl(x, y); }},
      {"nextafter", qnextafterf, [](double x, double y) -> double { return nextafterf(x, y); }},
  };
  for (const auto& row : rows) expectWithin(row.limit, row.name, row.function, row.reference);
}

TEST(FourLane, SincosReturnsCosinesAndStoresSines) {
  forSamples([](qFloat x, qFloat) {
    qFloat sines = {};
    const qFloat cosines = qsincosf(x, &sines);
    for (int lane = 0; lane < 4; ++lane) {
      // Both results are held to 1, where the tables above allow qsinf and qcosf 4.
      ASSERT_LE(ulpError<float>(sines[lane], std::sin(double{x[lane]})), 1) << x[lane];
      ASSERT_LE(ulpError<float>(cosines[lane], std::cos(double{x[lane]})), 1) << x[lane];
    }
  });
}

TEST(FourLane, TangentsOfQuarterTurnsAreExact) {
  EXPECT_EQ(bitsOfLanes(qtanpif(qFloat{0.25, 0.75, 0.5, 1.5})),
            bitsOfLanes(qFloat{1, -1, inf, -inf}));
  // The signs are those of sine over cosine: at 1 that is 0 / -1 = -0, at -1 it is -0 / -1 = 0.
  EXPECT_EQ(bitsOfLanes(qtanpif(qFloat{1, 2, -1, -2})), bitsOfLanes(qFloat{-0.0, 0, 0, -0.0}));
}

TEST(FourLane, RoundingIgnoresTheRoundingMode) {
  std::fesetround(FE_UPWARD);
  // Only the first lane tells the modes apart: upward, 2.5 would become 3, while the other three
  // come out as 4, -2 and -0 either way. Ties go to the even neighbour.
  const qFloat rounded = qnintf(qFloat{2.5, 3.5, -2.5, -0.5});
  // The mode outlives the test, so it is put back before anything else computes.
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(bitsOfLanes(rounded), bitsOfLanes(qFloat{2, 4, -2, -0.0}));
}

TEST(FourLane, NansKeepTheirSignsAndPayloads) {
  constexpr float signalling = signallingNan<float>, other = otherNan<float>;
  const qFloat nans = {signalling, other, signalling, other};
  const qFloat quiet = {quietedNan<float>, other, quietedNan<float>, other};
  EXPECT_EQ(bitsOfLanes(qlogbf(nans)), bitsOfLanes(quiet));
  // A NaN wins over any exponent, and even scaling by 2^0 quiets a signalling one.
  EXPECT_EQ(bitsOfLanes(qscalbf(nans, qSInt32{0, 2000, INT_MIN, -5})), bitsOfLanes(quiet));
  // qfabsf and qcopysignf may touch the sign bit alone, so the signalling NaN stays signalling:
  // 0x7f812345 has the top bit of its mantissa clear.
  EXPECT_EQ(bitsOfLanes(qfabsf(nans)),
            bitsOfLanes(qUInt32{0x7f812345, 0x7fc54320, 0x7f812345, 0x7fc54320}));
  EXPECT_EQ(bitsOfLanes(qcopysignf(nans, qFloat{1, -1, -0.0, 0})),
            bitsOfLanes(qUInt32{0x7f812345, 0xffc54320, 0xff812345, 0x7fc54320}));
}

TEST(FourLane, SignsAndClasses) {
  constexpr std::array classes = {FP_NAN, FP_INFINITE, FP_ZERO, FP_NORMAL, FP_SUBNORMAL};
  forSamples([&](qFloat x, qFloat) {
    for (int lane = 0; lane < 4; ++lane) {
      // A set sign must give exactly 1. A lane mask of all ones would not equal the bool.
      ASSERT_EQ(qsignbitf(x)[lane], std::signbit(x[lane])) << x[lane];
      // Classes are numbered from 1 in the order of the array. A number outside 1 to 5 makes at()
      // throw, which fails the test.
      ASSERT_EQ(classes.at(qclassifyf(x)[lane] - 1), std::fpclassify(x[lane])) << x[lane];
    }
  });
}

TEST(FourLane, ScalingRoundsOnce) {
  forSamples([](qFloat x, qFloat) {
    // The amounts sit at the ends of the range. The smallest subnormal, 2^-149, times 2^276 is
    // 2^127, still finite, and times 2^277 it overflows. No float holds 2^128 or 2^277, so one
    // multiplication by a power cannot serve, and several could round a subnormal result twice.
    for (const qSInt32 n : {qSInt32{0, 127, 128, -149}, qSInt32{-150, 149, 276, -277},
                            qSInt32{INT_MIN, INT_MAX, -1023, 1023}, qSInt32{-130, 30, -1, 277}}) {
      const qFloat scaled = qscalbf(x, n);
      for (int lane = 0; lane < 4; ++lane) {
        ASSERT_EQ(bitsOf(scaled[lane]), bitsOf(std::scalbn(x[lane], n[lane])))
            << x[lane] << ", " << n[lane];
      }
    }
  });
}

TEST(FourLane, RemquoGivesTheQuotientsLowBits) {
  // The 9s show that the last lane's 0 was really stored. 5 / 3 rounds to 2 and leaves -1; -7 / 2
  // is -3.5, a tie, which goes to the even -4 and leaves 1.
  qSInt32 quotients = {9, 9, 9, 9};
  const qFloat remainders = qremquof(qFloat{5, -7, 7, 1}, qFloat{3, 2, 8, 0}, &quotients);
  EXPECT_EQ(bitsOfLanes(quotients), bitsOfLanes(qSInt32{2, -4, 1, 0}));
  EXPECT_EQ((std::array{remainders[0], remainders[1], remainders[2]}),
            (std::array{-1.f, 1.f, -1.f}));
  EXPECT_TRUE(std::isnan(remainders[3]));
}

TEST(FourLane, PowersHaveTheSameBitsOnEveryProcessor) {
  constexpr float signalling = signallingNan<float>, other = otherNan<float>;
  // The expected bits are the function's own, not the nearest floats: 0x1.900002p+6 is one unit
  // above 100, within the 3.5 allowed above. In the second row, NaN to the power 0 is 1, and a
  // signalling NaN comes back without being quieted.
  const struct {
    qFloat x, y, power;
  } cases[] = {
      {{10, 3, 2, 2}, {2, 0.5, 2.5, 10}, {0x1.900002p+6f, 0x1.bb67acp+0f, 0x1.6a09e4p+2f, 1024}},
      {{-8, signalling, other, other},
       {0.5, 1, signalling, 0},
       {f32(0x7fc00000), signalling, signalling, 1}},
  };
  for (const auto& [x, y, power] : cases) EXPECT_EQ(bitsOfLanes(qpowf(x, y)), bitsOfLanes(power));
}

TEST(FourLane, IntegerPowersAtTheEdges) {
  constexpr float nan = f32(0x7fc00000);
  // A negative power is the reciprocal of the positive one: 2^128 overflows, so 2^-128 must give
  // 0, although a subnormal could hold it, while 2^-127 survives. Zero to a negative power must
  // give NaN, where std::pow gives infinity. INT_MIN has no positive counterpart in an int, yet
  // must count as a large even power.
  const struct {
    qFloat x;
    qSInt32 n;
    qFloat power;
  } cases[] = {
      {{2, -2, 2, -0.0}, {10, 3, -2, 3}, {1024, -8, 0.25, -0.0}},
      {{0, -0.0, -0.0, otherNan<float>}, {-1, -2, -3, 0}, {nan, nan, nan, 1}},
      {{-inf, -inf, 2, -1}, {-1, 3, INT_MIN, INT_MIN}, {-0.0, -inf, 0, 1}},
      {{2, 2, -1, 0}, {-127, -128, INT_MAX, 0}, {0x1p-127, 0, -1, 1}},
  };
  for (const auto& [x, n, power] : cases) EXPECT_EQ(bitsOfLanes(qipowf(x, n)), bitsOfLanes(power));
}

TEST(FourLane, IntegerPowersMultiplyFromTheLowestBitUp) {
  const qFloat x = {1.1f, -0.93f, 1.0003f, -1.7f};
  for (int k = -100; k <= 100; ++k) {
    const qSInt32 n = {k, 3 * k, 1001 * k, k % 5};
    for (int lane = 0; lane < 4; ++lane) {
      float power = 1, square = x[lane];
      // Rounding depends on the order of the products, and the comparison below is exact, so the
      // order is part of the contract. For n = 5 the power becomes x, then x times x^4; a negative
      // n takes one reciprocal at the end.
      for (int e = std::abs(n[lane]); e != 0; e /= 2, square *= square) {
        if (e % 2) power *= square;
      }
      ASSERT_EQ(qipowf(x, n)[lane], n[lane] < 0 ? 1 / power : power) << x[lane] << ", " << n[lane];
    }
  }
}

TEST(FourLane, LookupTakesAnySignedIndex) {
  constexpr int far = 1 << 29;  // as a byte offset it overflows 32 bits
  const Fenced<float> memory(far + 1);
  float* const table = memory.all().data();
  table[0] = signallingNan<float>, table[1] = 1, table[far - 1] = 2, table[far] = 3;
  EXPECT_EQ(bitsOfLanes(qtablelookup(table, qSInt32{1, far, 0, 1})),
            bitsOfLanes(qFloat{1, 3, signallingNan<float>, 1}));
  // From the far end, index -1 reaches table[far - 1] and 1 - far reaches table[1], so indices
  // must be sign-extended before they are scaled.
  EXPECT_EQ(bitsOfLanes(qtablelookup(table + far, qSInt32{-1, 0, 1 - far, -1})),
            bitsOfLanes(qFloat{2, 3, 1, 2}));
}

}  // namespace
}  // namespace qqmath::test
