// What the rows of the powers cannot say.
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "qqmath.h"

namespace qqmath::test {
namespace {

template <class T>
void expectExponentIsReadOnce(void (*pows)(T*, const T*, const T*, const int*)) {
  const int n = 99;
  std::vector<T> x(n, 2);
  pows(x.data(), x.data(), x.data(), &n);
  EXPECT_EQ(x, std::vector<T>(n, 4));
}

TEST(qqpows, ExponentMayLieInTheOutput) {
  expectExponentIsReadOnce(qqpows);
  expectExponentIsReadOnce(qqpowsf);
}

// A zero in a lane beyond the array would reach the C library as a pole.
TEST(qqpows, OrdinaryArgumentsLeaveErrnoAlone) {
  const int n = 1;
  const double y = -1;
  const float yf = -1;
  double x = 2;
  float xf = 2;
  errno = 0;
  qqpows(&x, &y, &x, &n);
  qqpowsf(&xf, &yf, &xf, &n);
  EXPECT_EQ(errno, 0);
}

}  // namespace
}  // namespace qqmath::test
