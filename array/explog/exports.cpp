#include "array/export.h"

QQ_EXPORT_UNARY(qqexp, QQEXP, baseline)
QQ_EXPORT_UNARY(qqexpf, QQEXPF, baseline)
QQ_EXPORT_UNARY(qqexp2, QQEXP2, generic)
QQ_EXPORT_UNARY(qqexp2f, QQEXP2F, generic)
QQ_EXPORT_UNARY(qqexpm1, QQEXPM1, baseline)
QQ_EXPORT_UNARY(qqexpm1f, QQEXPM1F, baseline)
