/*
 * Steps bit patterns through one kernel for doubles and floats alike.
 */
#include "array/remainder/nextafter.h"

#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_BINARY(qqnextafter, nextafterKernel)
QQ_BINARY(qqnextafterf, nextafterKernel)

}  // namespace qqmath::QQ_TIER
