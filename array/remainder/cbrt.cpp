// Cube roots in the two 256-bit tiers, by the table method.
#include "array/implement.h"
#include "array/remainder/cbrt_bits.h"

namespace qqmath::QQ_TIER {
namespace {

auto cbrtKernel(DoubleVector auto x) { return cbrtBy(x, QQ_KERNEL(cbrtKernel9)); }
auto cbrtKernel(FloatVector auto x) { return cbrtBy(x, QQ_KERNEL(cbrtfKernel17)); }

}  // namespace

QQ_UNARY(qqcbrt, cbrtKernel, .registers = 4, .padding = 1)
QQ_UNARY(qqcbrtf, cbrtKernel, .registers = 2, .padding = 1)

}  // namespace qqmath::QQ_TIER
