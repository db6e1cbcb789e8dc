// The float logarithms from AVX on, from node tables that fit in registers.
#include "array/explog/log.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_UNARY(qqlogf, logKernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog2f, log2Kernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog10f, log10Kernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog1pf, log1pKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
