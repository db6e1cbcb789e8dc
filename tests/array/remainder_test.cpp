// What the rows of the remainders and neighbours cannot say.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>

#include "qqmath.h"
#include "tests/support/floats.h"

namespace qqmath::test {
namespace {

TEST(qqnextafter, LeavesErrnoAloneAtTheEndsOfTheRange) {
  std::array x = {0.0, smallestNormal<double>, largest<double>};
  const std::array<double, 3> toward = {1, 0, inf};
  const int n = x.size();
  errno = EINTR;
  qqnextafter(x.data(), x.data(), toward.data(), &n);
  EXPECT_EQ(errno, EINTR);
}

// The C library would report a domain error for 0 / 0.
TEST(qqfmod, KeepsLanesBeyondTheCountFromTheCLibrary) {
  const double a = 1e300, b = 3;
  const float af = 1e30f, bf = 3;
  double z = 0;
  float zf = 0;
  const int one = 1;
  errno = 0;
  for (auto* const function : {qqfmod, qqremainder}) function(&z, &a, &b, &one);
  for (auto* const function : {qqfmodf, qqremainderf}) function(&zf, &af, &bf, &one);
  EXPECT_EQ(errno, 0);
}

}  // namespace
}  // namespace qqmath::test
