// The double logarithms of the AVX2 tier, from the table of 257 nodes.
#include "array/explog/log.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_UNARY(qqlog, logKernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog2, log2Kernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog10, log10Kernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog1p, log1pKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
