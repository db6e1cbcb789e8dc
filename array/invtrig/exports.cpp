/*
 * Exports the arc functions for doubles and floats, the two-argument arc tangents through the
 * binary form.
 */
#include "array/export.h"

QQ_EXPORT_UNARY(qqasin, QQASIN, baseline)
QQ_EXPORT_UNARY(qqasinf, QQASINF, baseline)
QQ_EXPORT_UNARY(qqacos, QQACOS, baseline)
QQ_EXPORT_UNARY(qqacosf, QQACOSF, baseline)
QQ_EXPORT_UNARY(qqatan, QQATAN, baseline)
QQ_EXPORT_UNARY(qqatanf, QQATANF, baseline)
QQ_EXPORT_BINARY(qqatan2, QQATAN2, baseline)
QQ_EXPORT_BINARY(qqatan2f, QQATAN2F, baseline)
