// The table logarithms of the tier being compiled, from AVX on: log2Kernel and log1pKernel, and for
// callers that have no use for special values, log2OfNormal and log1pOfNormal.
#pragma once

#ifdef __AVX512F__
#include "array/explog/log_nodes_avx512.h"
#else
#include "array/explog/log_nodes.h"
#endif

namespace qqmath::QQ_TIER {

auto logKernel(Vector auto x) { return log2Kernel(x) * ln2; }
auto log10Kernel(Vector auto x) { return log2Kernel(x) * log10Of2; }

}  // namespace qqmath::QQ_TIER
