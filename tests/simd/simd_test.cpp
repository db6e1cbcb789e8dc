/*
 * Runs the lane checks built for the tier that is active on this processor, and shows the text of
 * the first condition that failed; the other builds are declared but not called, as they may need
 * instructions it lacks.
 */
#include <gtest/gtest.h>

#include "tests/support/tiers.h"

// clang-format off
namespace qqmath::baseline { const char* firstFailedSimdCheck(); }
namespace qqmath::avx { const char* firstFailedSimdCheck(); }
namespace qqmath::avx2 { const char* firstFailedSimdCheck(); }
namespace qqmath::avx512 { const char* firstFailedSimdCheck(); }
// clang-format on

namespace qqmath::test {

TEST(Simd, PrimitivesMatchScalarCode) {
  const Tiers tier = activeTier();
  EXPECT_STREQ(tier == avx512 ? qqmath::avx512::firstFailedSimdCheck()
               : tier == avx2 ? qqmath::avx2::firstFailedSimdCheck()
               : tier == avx  ? qqmath::avx::firstFailedSimdCheck()
                              : qqmath::baseline::firstFailedSimdCheck(),
               "");
}

}  // namespace qqmath::test
