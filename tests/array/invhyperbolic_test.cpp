// What the rows of the inverse hyperbolic functions cannot say.
#include <gtest/gtest.h>

#include <vector>

#include "qqmath.h"
#include "tests/support/floats.h"
#include "tests/support/tiers.h"

namespace qqmath::test {
namespace {

// In the AVX2 tier a NaN stays itself only if its block of eight is short or has a lane near 1.
TEST(qqacosh, ChoosesItsNanByBlockWithAvx2) {
  if (activeTier() != avx2) GTEST_SKIP();
  constexpr uint64_t itself = bitsOf(quietedNan<double>), replaced = 0x7ff8000000000033;
  constexpr double near = 0x1.00007fffep0, far = 0x1.00007fffe0001p0;
  const struct {
    int n, nanAt, neighbourAt;
    double neighbour;
    uint64_t result;
  } table[] = {{4, 0, 1, far, itself},      {7, 0, 1, far, itself},     {8, 0, 7, far, replaced},
               {8, 0, 7, near, itself},     {24, 8, 7, near, replaced}, {24, 8, 15, near, itself},
               {11, 10, 2, near, replaced}, {11, 10, 3, near, itself}};
  for (const auto& [n, nanAt, neighbourAt, neighbour, result] : table) {
    std::vector<double> x(n, 2);
    x[nanAt] = signallingNan<double>;
    x[neighbourAt] = neighbour;
    qqacosh(x.data(), x.data(), &n);
    EXPECT_EQ(bitsOf(x[nanAt]), result) << "count " << n << ", neighbour at " << neighbourAt;
  }
}

}  // namespace
}  // namespace qqmath::test
