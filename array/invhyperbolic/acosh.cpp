// The double inverse hyperbolic cosine of the tiers without FMA.
#include "array/invhyperbolic/acosh.h"

#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_UNARY_IN_STAGES(qqacosh, acoshRoot, acoshKernel, .registers = 2, .padding = 1)

}  // namespace qqmath::QQ_TIER
