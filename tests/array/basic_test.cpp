// What the rows of the basics cannot say.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cfenv>

#include "qqmath.h"
#include "tests/support/fenced.h"
#include "tests/support/floats.h"
#include "tests/support/tiers.h"

namespace qqmath::test {
namespace {

TEST(qqfabf, ClearsSignsUnderFourNamesAtAnyCount) {
  const Fenced<float> memory(50);
  for (auto* const function : {qqfabf, qqfabf_, QQFABF, QQFABF_}) {
    for (int n = 0; n <= 50; ++n) {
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
  std::fesetround(FE_UPWARD);
  qqnint(x.data(), x.data(), &n);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(x, (std::array{0.0, 2.0, 2.0, -2.0}));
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
    float y = 0;
    const int one = 1;
    qqrsqrtf(&y, &x, &one);
    ASSERT_EQ(y, r) << x;
  }
}

}  // namespace
}  // namespace qqmath::test
