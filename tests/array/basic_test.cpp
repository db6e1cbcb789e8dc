// What the rows of the basics cannot say.
#include <gtest/gtest.h>
#include <immintrin.h>

#include <cfenv>

#include "qqmath.h"
#include "tests/support/fenced.h"
#include "tests/support/floats.h"
#include "tests/support/tiers.h"

namespace qqmath::test {
namespace {

// Checks array functions against results worked out here. The estimate tests start from the
// processor's own estimate, repeat the function's arithmetic rounding by rounding and demand
// equality, so a changed order or fusing can fail them even where the error stays small. They skip
// in tiers that compute otherwise. resultOf() runs a function in place on one element.
template <class T>
T resultOf(void (*function)(T*, const T*, const int*), T x) {
  const int one = 1;
  function(&x, &x, &one);
  return x;
}

TEST(qqfabf, ClearsSignsUnderFourNamesAtAnyCount) {
  const Fenced<float> memory(50);
  for (auto* const function : {qqfabf, qqfabf_, QQFABF, QQFABF_}) {
    for (int n = 0; n <= 50; ++n) {
      // Element 0 lies just before the array and must stay -1, and the array ends where the memory
      // does. A count of 2 turns {-1, -2, -3} into {-1, 2, 3}.
      const std::span<float> x = memory.all().last(n + 1);
      for (int i = 0; i <= n; ++i) x[i] = static_cast<float>(-i - 1);
      function(x.data() + 1, x.data() + 1, &n);
      for (int i = 0; i <= n; ++i) ASSERT_EQ(x[i], i == 0 ? -1 : i + 1) << "count " << n;
    }
  }
}

TEST(qqnint, IgnoresTheRoundingMode) {
  std::array x = {0.5, 1.5, 2.5, -2.5};
  const int n = x.size();
  // Rounding upward would give 1, 2, 3 and -2. The mode is restored before the check, so that
  // nothing later inherits it.
  std::fesetround(FE_UPWARD);
  qqnint(x.data(), x.data(), &n);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(x, (std::array{0.0, 2.0, 2.0, -2.0}));
}

TEST(qqint, RaisesInexactExceptInThe256BitTiers) {
  std::feclearexcept(FE_INEXACT);
  resultOf(qqint, 1.25);
  EXPECT_EQ(std::fetestexcept(FE_INEXACT), activeTier() & (avx | avx2) ? 0 : FE_INEXACT);
}

// Its bits depend on the processor's estimate, so they are modelled and not pinned. They also tell
// the two 256-bit tiers apart.
TEST(qqrsqrtf, RefinesTheEstimateFusedOnlyWithAvx2) {
  if (!(activeTier() & (avx | avx2))) GTEST_SKIP();
  for (int i = 1; i < 1000; ++i) {
    const float x = static_cast<float>(i) / 7;
    float r = _mm_rsqrt_ps(_mm_set1_ps(x))[0];
    for (int step = 0; step < 2; ++step) {
      r *= (activeTier() == avx2 ? std::fma(-r, x * r, 3.0f) : 3 - x * r * r) * 0.5f;
    }
    ASSERT_EQ(resultOf(qqrsqrtf, x), r) << x;
  }
}

template <class T>
struct Estimates {
  T reciprocal, rsqrt;
};
// To be called only once the tier is known to be avx512: elsewhere the instructions may not exist.
[[gnu::target("avx512f")]] Estimates<double> estimatesOf(double x) {
  const __m128d v = _mm_set1_pd(x);
  return {_mm_rcp14_sd(v, v)[0], _mm_rsqrt14_sd(v, v)[0]};
}
[[gnu::target("avx512f")]] Estimates<float> estimatesOf(float x) {
  const __m128 v = _mm_set1_ps(x);
  return {_mm_rcp14_ss(v, v)[0], _mm_rsqrt14_ss(v, v)[0]};
}

// The error limits alone would also pass the division and square-root instructions.
TEST(Basics, Avx512RefinesTheEstimatesOfDoubles) {
  if (activeTier() != avx512) GTEST_SKIP();
  for (int i = 1; i < 1000; ++i) {
    const double x = i / 7.0;
    auto [reciprocal, r] = estimatesOf(x);
    // A step squares the relative error, so 14 good bits become 28 and then 56, past a double's
    // 53.
    for (int step = 0; step < 2; ++step) reciprocal *= std::fma(-x, reciprocal, 2);
    ASSERT_EQ(resultOf(qqrec, x), reciprocal) << x;

    // h is 1 - x * r * r, where the inner fma recovers the rounding error of root. The result is r
    // / sqrt(1 - h), and the series follows 1 + h / 2 + 3h^2 / 8 + 5h^3 / 16.
    const double root = x * r, h = std::fma(-r, std::fma(r, x, -root), std::fma(-r, root, 1));
    const double series = std::fma(std::fma(0.312500005500624, h, 0.3750000040745363), h, 0.5);
    const double rsqrt = std::fma(r * h, series, r);
    ASSERT_EQ(resultOf(qqrsqrt, x), rsqrt) << x;
    ASSERT_EQ(resultOf(qqsqrt, x), x * rsqrt) << x;
  }
}

TEST(Basics, Avx512RefinesTheEstimatesOfFloats) {
  if (activeTier() != avx512) GTEST_SKIP();
  for (int i = 1; i < 1000; ++i) {
    const float x = static_cast<float>(i) / 7;
    const auto [reciprocal, r] = estimatesOf(x);
    const float root = x * r;
    ASSERT_EQ(resultOf(qqrecf, x), reciprocal * std::fma(-x, reciprocal, 2.0f)) << x;
    ASSERT_EQ(resultOf(qqrsqrtf, x), r / 2 * std::fma(-r, root, 3.0f)) << x;
    ASSERT_EQ(resultOf(qqsqrtf, x), std::fma(root, std::fma(-root, r / 2, 0.5f), root)) << x;
  }
}

}  // namespace
}  // namespace qqmath::test
