// The exponent of x, read from its bits.
#include <cmath>

#include "array/explog/log_parts.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// The baseline tier keeps the sign of a NaN, and the AVX and AVX2 tiers clear it.
template <Vector V>
V logbKernel(V x) {
  const V magnitude = abs(x);
  if (all(isPositiveNormal(magnitude))) [[likely]]
    return exponentFrom(magnitude, 1);
  const V unbounded = tier == Tier::baseline ? select(isNan(x), x, magnitude) : magnitude;
  const V special = select(x == 0, -infinity, keep(!(magnitude < infinity), unbounded));
  return special + exponentFrom(normalised(magnitude), 1);
}

}  // namespace

#ifdef __AVX__
QQ_UNARY(qqlogb, logbKernel, .registers = 2, .padding = 1)
#else
QQ_GENERIC_UNARY(qqlogb, std::logb)
#endif
QQ_UNARY(qqlogbf, logbKernel, .registers = 2, .padding = 1)

}  // namespace qqmath::QQ_TIER
