/*
 * Exports the remainders, cube roots and neighbouring numbers.
 */
#include "array/export.h"

// Here generic names a loop over a scalar function, baseline a vector kernel.
QQ_EXPORT_BINARY(qqfmod, QQFMOD, generic)
QQ_EXPORT_BINARY(qqfmodf, QQFMODF, generic)
QQ_EXPORT_BINARY(qqremainder, QQREMAINDER, generic)
QQ_EXPORT_BINARY(qqremainderf, QQREMAINDERF, generic)
QQ_EXPORT_UNARY(qqcbrt, QQCBRT, baseline)
QQ_EXPORT_UNARY(qqcbrtf, QQCBRTF, baseline)
QQ_EXPORT_BINARY(qqnextafter, QQNEXTAFTER, generic)
QQ_EXPORT_BINARY(qqnextafterf, QQNEXTAFTERF, baseline)
