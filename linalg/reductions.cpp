// The routines that reduce an array of qFloat to a sum, a norm or an index.
#include "linalg/extreme.h"
#include "qqmath/linalg.h"

namespace qqmath::QQ_TIER {

namespace {

constexpr auto itself = [](Vector auto x) { return x; };

float sumOf(int n, const qFloat* x, auto term) {
  Float4 parts = 0;
  for (int k = 0; k < n / 4; ++k) parts = parts + term(Float4(x[k]));
  return (parts[0] + parts[2]) + (parts[1] + parts[3]);
}

float normOf(int n, const qFloat* x, auto term) {
  return sqrt(Float4(sumOf(n, x, [=](Float4 v) { return term(v) * term(v); })))[0];
}

uint32_t indexOfLargest(int n, const qFloat* x, auto key) {
  if (n < 4) return 0;
  return static_cast<uint32_t>(firstWithKey(largestKey(n, floats(x), key), n, floats(x), key));
}

}  // namespace

float qSdot(int n, const qFloat* x, const qFloat* y) {
  Float4 parts = emptySum;
  for (int k = 0; k < n / 4; ++k) parts = parts + Float4(x[k] * y[k]);
  return (parts[0] + parts[1]) + (parts[2] + parts[3]);
}

float qSsum(int n, const qFloat* x) { return sumOf(n, x, itself); }
float qSasum(int n, const qFloat* x) { return sumOf(n, x, magnitude); }
float qSnorm2(int n, const qFloat* x) { return normOf(n, x, itself); }

float qSnrm2(int n, const qFloat* x) {
  const float scale = largestKey(n, floats(x), magnitude);
  // Nothing can be scaled by zero or infinity, but then the plain sum is right, NaNs included.
  if (scale <= 0 || scale == infinity) return qSasum(n, x);
  return scale * normOf(n, x, [scale](Float4 v) { return v / scale; });
}

uint32_t qIsmax(int n, const qFloat* x) { return indexOfLargest(n, x, itself); }
uint32_t qIsamax(int n, const qFloat* x) { return indexOfLargest(n, x, magnitude); }

uint32_t qIsmin(int n, const qFloat* x) {
  return indexOfLargest(n, x, [](auto v) { return -v; });
}

uint32_t qIsamin(int n, const qFloat* x) {
  return indexOfLargest(n, x, [](auto v) { return -abs(v); });
}

}  // namespace qqmath::QQ_TIER
