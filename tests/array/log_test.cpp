// What the rows of the logarithms cannot say.
#include <gtest/gtest.h>

#include <vector>

#include "qqmath.h"
#include "tests/support/emulator.h"
#include "tests/support/floats.h"

namespace qqmath::test {
namespace {

template <class T>
void expectExactOnPowersOfTwo(const std::string& name, void (*log2)(T*, const T*, const int*)) {
  std::vector<T> values, exponents;
  // Doubling is exact, so x meets every power of two, subnormals included, until it overflows to
  // infinity and ends the loop.
  for (T x = smallest<T>; x < inf; x *= 2) {
    if (isSetAside(name, x, 0, [&] { return name + " of " + describe(x); })) continue;
    values.push_back(x);
    exponents.push_back(std::logb(x));
  }
  const int n = static_cast<int>(values.size());
  // The output is the input array, so values holds logarithms from here on; skipped arguments
  // never entered either vector, which keeps the pairs aligned.
  log2(values.data(), values.data(), &n);
  EXPECT_EQ(values, exponents);
}

TEST(qqlog2, IsExactOnEveryPowerOfTwo) { expectExactOnPowersOfTwo("qqlog2", qqlog2); }
TEST(qqlog2f, IsExactOnEveryPowerOfTwo) { expectExactOnPowersOfTwo("qqlog2f", qqlog2f); }

}  // namespace
}  // namespace qqmath::test
