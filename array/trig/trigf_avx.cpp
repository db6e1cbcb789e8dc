// The float sine, cosine and tangent of the AVX tier, where every argument goes through the table.
#include "array/implement.h"
#include "array/trig/trigf_table.h"

namespace qqmath::QQ_TIER {

QQ_UNARY(qqsinf, sinfByTable, .registers = 2)
QQ_UNARY(qqcosf, cosfByTable, .registers = 2)
QQ_UNARY(qqtanf, tanfByTable, .registers = 2)
QQ_TWO_OUTPUTS(qqsincosf, sincosfByTable, .registers = 2)
QQ_INTERLEAVED(qqcosisinf, sincosfByTable, .registers = 2)

}  // namespace qqmath::QQ_TIER
