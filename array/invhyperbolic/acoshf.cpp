// The float inverse hyperbolic cosine.
#include "array/implement.h"
#include "array/invhyperbolic/acosh.h"

namespace qqmath::QQ_TIER {

QQ_UNARY_IN_STAGES(qqacoshf, acoshRoot, acoshKernel, .registers = 2, .padding = 1)

}  // namespace qqmath::QQ_TIER
