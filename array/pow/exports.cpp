/*
 * Exports the powers, where qqpows reads one exponent for all bases.
 */
#include "array/export.h"

QQ_EXPORT_BINARY(qqpow, QQPOW, baseline)
QQ_EXPORT_BINARY(qqpowf, QQPOWF, baseline)
QQ_EXPORT_BINARY(qqpows, QQPOWS, baseline)
QQ_EXPORT_BINARY(qqpowsf, QQPOWSF, baseline)
