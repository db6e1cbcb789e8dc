/*
 * Builds the float array power, where one range test covers four registers.
 */
#include "array/pow/powf_baseline.h"

#include "array/pow/implement.h"

namespace qqmath::QQ_TIER {

QQ_POW(qqpowf, powfKernelBaseline, .registers = 4)

}  // namespace qqmath::QQ_TIER
