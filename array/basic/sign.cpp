// Absolute value and copy-sign. They only move bits, so a signalling NaN stays one.
#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_UNARY(qqfabs, abs, .registers = 2)
QQ_UNARY(qqfabsf, abs, .registers = 2)
QQ_BINARY(qqcopysign, copySign, .registers = 2)
QQ_BINARY(qqcopysignf, copySign, .registers = 2)

}  // namespace qqmath::QQ_TIER
