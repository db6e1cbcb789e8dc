// x^y by the float power kernel that computes in double. AVX holds the four doubles in one
// register, and gives the same bits.
#include "array/pow/powf_baseline.h"
#include "dispatch/resolver.h"
#include "qqmath/register_float.h"

namespace qqmath::QQ_TIER {

extern "C" QQ_FLATTEN qFloat QQ_IN_TIER(qpowf)(qFloat x, qFloat y) {
  return powfKernelBaseline<Float4>(x, y).raw;
}

}  // namespace qqmath::QQ_TIER
