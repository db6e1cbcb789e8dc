/*
 * Exports the array exponentials and logarithms, double and float, pairing each lower-case name
 * with its upper-case one.
 */
#include "array/export.h"

// The last argument must match the definition in exp_baseline.cpp: generic for QQ_GENERIC_UNARY,
// as with qqexp2, baseline for QQ_UNARY, as with qqexp.
QQ_EXPORT_UNARY(qqexp, QQEXP, baseline)
QQ_EXPORT_UNARY(qqexpf, QQEXPF, baseline)
QQ_EXPORT_UNARY(qqexp2, QQEXP2, generic)
QQ_EXPORT_UNARY(qqexp2f, QQEXP2F, generic)
QQ_EXPORT_UNARY(qqexpm1, QQEXPM1, baseline)
QQ_EXPORT_UNARY(qqexpm1f, QQEXPM1F, baseline)

QQ_EXPORT_UNARY(qqlog, QQLOG, baseline)
QQ_EXPORT_UNARY(qqlogf, QQLOGF, baseline)
QQ_EXPORT_UNARY(qqlog2, QQLOG2, generic)
QQ_EXPORT_UNARY(qqlog2f, QQLOG2F, generic)
QQ_EXPORT_UNARY(qqlog10, QQLOG10, baseline)
QQ_EXPORT_UNARY(qqlog10f, QQLOG10F, baseline)
QQ_EXPORT_UNARY(qqlog1p, QQLOG1P, generic)
QQ_EXPORT_UNARY(qqlog1pf, QQLOG1PF, baseline)
QQ_EXPORT_UNARY(qqlogb, QQLOGB, generic)
QQ_EXPORT_UNARY(qqlogbf, QQLOGBF, baseline)
