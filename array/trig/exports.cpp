#include "array/export.h"

QQ_EXPORT_UNARY(qqsinpi, QQSINPI, baseline)
QQ_EXPORT_UNARY(qqcospi, QQCOSPI, baseline)
QQ_EXPORT_UNARY(qqtanpi, QQTANPI, baseline)
