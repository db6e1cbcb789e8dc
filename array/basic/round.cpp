// Rounding to integral values: one instruction, whose direction does not depend on the rounding
// mode.
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// The two 256-bit tiers truncate without raising the inexact flag.
auto intKernel(Vector auto x) {
  return registerBytes == 32 ? trunc(x) : roundBy<_MM_FROUND_TO_ZERO>(x);
}

}  // namespace

QQ_UNARY(qqceil, ceil, .registers = 2)
QQ_UNARY(qqceilf, ceil, .registers = 2)
QQ_UNARY(qqfloor, floor, .registers = 2)
QQ_UNARY(qqfloorf, floor, .registers = 2)
QQ_UNARY(qqint, intKernel, .registers = 2)
QQ_UNARY(qqintf, intKernel, .registers = 2)
QQ_UNARY(qqnint, roundEven, .registers = 2)
QQ_UNARY(qqnintf, roundEven, .registers = 2)

}  // namespace qqmath::QQ_TIER
