/*
 * Instantiates the header's reduction and polynomial as array functions; the paired forms scale x
 * by 1/pi once.
 */
#include "array/trig/sinf_baseline.h"

#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

auto sinfKernel(FloatVector auto x) {
  return factoredSine(ScaledFloat(x, invPiByExponent).reduce());
}

auto cosfKernel(FloatVector auto x) {
  // For x = 0 the product 0.5 rounds to even 0, leaving r = 0.5, where sin(pi r) is 1.
  return factoredSine(ScaledFloat(x, invPiByExponent).reducePlusHalf());
}

}  // namespace

QQ_UNARY(qqsinf, sinfKernel, .registers = 2)
QQ_UNARY(qqcosf, cosfKernel, .registers = 2)
QQ_TWO_OUTPUTS(qqsincosf, sincosfKernel, .registers = 2)
QQ_INTERLEAVED(qqcosisinf, sincosfKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
