/*
 * Dispatches the hyperbolic functions, whose lowest tier is a vector kernel rather than a plain
 * loop.
 */
#include "array/export.h"

QQ_EXPORT_UNARY(qqsinh, QQSINH, baseline)
QQ_EXPORT_UNARY(qqsinhf, QQSINHF, baseline)
QQ_EXPORT_UNARY(qqcosh, QQCOSH, baseline)
QQ_EXPORT_UNARY(qqcoshf, QQCOSHF, baseline)
QQ_EXPORT_UNARY(qqtanh, QQTANH, baseline)
QQ_EXPORT_UNARY(qqtanhf, QQTANHF, baseline)
