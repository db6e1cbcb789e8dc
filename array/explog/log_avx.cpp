// The double logarithms that the AVX tier leaves to the system, two lanes at a time.
#include "array/implement.h"
#include "platform/double_pair_math.h"

namespace qqmath::QQ_TIER {
namespace {

auto log2ByPairs(Vector auto x) { return per128Bits(_simd_log2_d2, x); }
auto log1pByPairs(Vector auto x) { return per128Bits(_simd_log1p_d2, x); }

}  // namespace

QQ_UNARY(qqlog2, log2ByPairs, .padding = 1)
QQ_UNARY(qqlog1p, log1pByPairs)

}  // namespace qqmath::QQ_TIER
