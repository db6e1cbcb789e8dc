// The hyperbolic tangent: u / (u + 2) with u = e^(2|x|) - 1, which is accurate near zero and rounds
// to 1 by itself. 2|x| is clamped to where u is still finite.
#include "array/explog/exp_baseline.h"
#include "array/explog/expf.h"
#include "array/explog/expm1_avx512.h"
#include "array/hyperbolic/overflow.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <Vector V>
V finiteExpm1(V t) {
  if constexpr (FloatVector<V>) {
    return expm1fCore(min(expfArgLimit, t));
  } else if constexpr (tier == Tier::baseline) {
    return expm1KernelPair(min(expArgLimit, t));
  } else if constexpr (tier == Tier::avx512) {
    return expm1KernelScaled(min(expArgLimit, t));
  } else {
    return expm1KernelVector(min(expArgLimit, t));
  }
}

template <Vector V>
V tanhKernel(V x) {
  const V u = finiteExpm1(abs(x) + abs(x));
  return u / (u + 2) | signOf(x);
}

}  // namespace

QQ_UNARY(qqtanh, tanhKernel, .registers = 2)
QQ_UNARY(qqtanhf, tanhKernel, .registers = 4)

}  // namespace qqmath::QQ_TIER
