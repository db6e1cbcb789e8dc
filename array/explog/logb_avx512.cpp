// The exponent of x is one instruction, special values and all.
#include "array/implement.h"

namespace qqmath::QQ_TIER {

QQ_UNARY(qqlogb, getExponent, .registers = 2)
QQ_UNARY(qqlogbf, getExponent, .registers = 2)

}  // namespace qqmath::QQ_TIER
