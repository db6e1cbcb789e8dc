/*
 * Exports the inverse hyperbolic functions for doubles and floats, each naming baseline as its
 * tier.
 */
#include "array/export.h"

QQ_EXPORT_UNARY(qqasinh, QQASINH, baseline)
QQ_EXPORT_UNARY(qqasinhf, QQASINHF, baseline)
QQ_EXPORT_UNARY(qqacosh, QQACOSH, baseline)
QQ_EXPORT_UNARY(qqacoshf, QQACOSHF, baseline)
QQ_EXPORT_UNARY(qqatanh, QQATANH, baseline)
QQ_EXPORT_UNARY(qqatanhf, QQATANHF, baseline)
