// Absolute value and copy-sign in the baseline tier, and qqfabf, which serves every processor and
// so needs no binding.
#include <cmath>

#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_GENERIC_UNARY(qqfabs, std::fabs)
QQ_GENERIC_UNARY(qqfabsf, std::fabs)
QQ_GENERIC_BINARY(qqcopysign, std::copysign)
QQ_BINARY(qqcopysignf, copySign, .registers = 2)

}  // namespace qqmath::QQ_TIER

QQ_FLATTEN void qqfabf(float* y, const float* x, const int* n) {
  using namespace qqmath::baseline;
  walk<Walk{.registers = 4}>(*n, OneInput<float>{y, x}, QQ_KERNEL(qqmath::baseline::abs));
}
[[gnu::alias("qqfabf")]] decltype(qqfabf) qqfabf_, QQFABF, QQFABF_;
