// The double logarithms of the AVX-512 tier. Half their time goes in reading the table of 257
// nodes, so the reduction runs a block ahead of the polynomial.
#include "array/explog/log.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

auto finishLog(Vector auto, auto reduced) { return logKernel257(reduced) * ln2; }
auto finishLog2(Vector auto, auto reduced) { return logKernel257(reduced); }
auto finishLog10(Vector auto, auto reduced) { return logKernel257(reduced) * log10Of2; }

auto reduceOnePlus(Vector auto x) { return reduceAtNode(onePlus(x)); }
auto finishLog1p(Vector auto x, auto reduced) {
  return fixUp<logFixupTable>(finishLog(x, reduced), x + 1);
}

}  // namespace

QQ_UNARY_IN_STAGES(qqlog, reduceAtNode, finishLog, .registers = 2)
QQ_UNARY_IN_STAGES(qqlog2, reduceAtNode, finishLog2, .registers = 2)
QQ_UNARY_IN_STAGES(qqlog10, reduceAtNode, finishLog10, .registers = 2)
QQ_UNARY_IN_STAGES(qqlog1p, reduceOnePlus, finishLog1p, .registers = 2)

}  // namespace qqmath::QQ_TIER
