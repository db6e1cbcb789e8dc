// In the baseline tier only floats take the step in vectors.
#include "array/implement.h"
#include "array/remainder/nextafter.h"
#include "platform/scalar_math.h"

namespace qqmath::QQ_TIER {

QQ_GENERIC_BINARY(qqnextafter, platform::nextafter)
QQ_BINARY(qqnextafterf, nextafterKernel)

}  // namespace qqmath::QQ_TIER
