// The AVX powers to one exponent. Doubles go to the system's routine, two at a time.
#include "array/pow/implement.h"
#include "array/pow/powf_baseline.h"
#include "platform/double_pair_math.h"

namespace qqmath::QQ_TIER {
namespace {

template <DoubleVector V>
V powByPairs(V x, V y) {
  return per128Bits(_simd_pow_d2, x, y);
}

}  // namespace

QQ_POWS(qqpows, powByPairs, .registers = 1)
QQ_POWS(qqpowsf, powfKernelBaseline, .registers = 4)

}  // namespace qqmath::QQ_TIER
