// Cube roots in the AVX-512 tier. Its exponent instructions take subnormals in their stride, and
// give zeros and infinities an infinite exponent, which the final scaling turns back into them.
#include "array/implement.h"
#include "array/remainder/cbrt.h"

namespace qqmath::QQ_TIER {
namespace {

// Scaling takes the floor of the third by itself.
template <Vector V>
V cbrtKernel(V x) {
  const V third = thirdOf(getExponent(x));
  const V m = getMantissa<_MM_MANT_SIGN_zero>(x);
  if constexpr (DoubleVector<V>) {
    return scale(cbrtKernel9(m, third), third) | signOf(x);
  } else {
    return scale(cbrtfKernel17(m, third), third) | signOf(x);
  }
}

}  // namespace

QQ_UNARY(qqcbrt, cbrtKernel, .registers = 4)
QQ_UNARY(qqcbrtf, cbrtKernel, .registers = 4)

}  // namespace qqmath::QQ_TIER
