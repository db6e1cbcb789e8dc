/*
 * Pairs the lower- and upper-case names of the exported trigonometric functions with an argument
 * shape.
 */
#include "array/export.h"

// qqcosisinf is listed as unary because its interleaved results share one output array.
QQ_EXPORT_UNARY(qqsinpi, QQSINPI, baseline)
QQ_EXPORT_UNARY(qqcospi, QQCOSPI, baseline)
QQ_EXPORT_UNARY(qqtanpi, QQTANPI, baseline)
QQ_EXPORT_UNARY(qqsinf, QQSINF, baseline)
QQ_EXPORT_UNARY(qqcosf, QQCOSF, baseline)
QQ_EXPORT_UNARY(qqtanf, QQTANF, baseline)
QQ_EXPORT_TWO_OUTPUTS(qqsincosf, QQSINCOSF, baseline)
QQ_EXPORT_UNARY(qqcosisinf, QQCOSISINF, baseline)
QQ_EXPORT_UNARY(qqsinpif, QQSINPIF, baseline)
QQ_EXPORT_UNARY(qqcospif, QQCOSPIF, baseline)
QQ_EXPORT_UNARY(qqtanpif, QQTANPIF, baseline)
