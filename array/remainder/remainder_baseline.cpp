// Remainders by the C library: without FMA no vector step is exact.
#include "array/implement.h"
#include "platform/scalar_math.h"

namespace qqmath::QQ_TIER {

QQ_GENERIC_BINARY(qqfmod, std::fmod)
QQ_GENERIC_BINARY(qqfmodf, std::fmod)
QQ_GENERIC_BINARY(qqremainder, platform::remainder)
QQ_GENERIC_BINARY(qqremainderf, platform::remainder)

}  // namespace qqmath::QQ_TIER
