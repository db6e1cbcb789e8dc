// The exponentials of the baseline tier. Those to base 2 are the C library's.
#include "array/explog/exp_baseline.h"

#include <cmath>

#include "array/explog/expf.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <FloatVector V>
V expKernel(V argument) {
  return overWholeRange(argument, expfRange, [](V x, auto scale) {
    const auto [k, rest] = expfKernel(x);
    return scale(rest + 1, k + octaveShifter);
  });
}

}  // namespace

QQ_UNARY(qqexp, expKernelPair, .registers = 2)
QQ_UNARY(qqexpf, expKernel, .registers = 2)
QQ_GENERIC_UNARY(qqexp2, std::exp2)
QQ_GENERIC_UNARY(qqexp2f, std::exp2)
QQ_UNARY(qqexpm1, expm1KernelPair, .registers = 2)
QQ_UNARY(qqexpm1f, expm1fKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
