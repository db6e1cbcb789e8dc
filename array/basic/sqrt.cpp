// Square root by the instruction, and its reciprocal by a division after it.
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <FloatVector V>
V rsqrtNewtonStep(V x, V r) {
  return r * (negMulAdd(x * r, r, 3) * 0.5);
}

// The 256-bit tiers refine the 12-bit float estimate instead, which takes a subnormal as zero.
// Where the first step gives a NaN (zeros, infinities, negative x), the estimate is the answer.
template <Vector V>
V rsqrtKernel(V x) {
  if constexpr (FloatVector<V> && tier != Tier::baseline) {
    const V estimate = rsqrtEstimate(x);
    const V refined = rsqrtNewtonStep(x, estimate);
    return select(isNan(refined), estimate, rsqrtNewtonStep(x, refined));
  } else {
    return 1 / sqrt(x);
  }
}

}  // namespace

QQ_UNARY(qqsqrt, sqrt)
QQ_UNARY(qqsqrtf, sqrt)
QQ_UNARY(qqrsqrt, rsqrtKernel, .padding = 1)
QQ_UNARY(qqrsqrtf, rsqrtKernel, .padding = 1)

}  // namespace qqmath::QQ_TIER
