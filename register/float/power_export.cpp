/*
 * Exports qpowf, whose resolver chooses between its baseline and AVX bodies.
 */
#include "dispatch/resolver.h"
#include "dispatch/slot.h"
#include "qqmath/register_float.h"

QQ_TWO_WAY_RESOLVER(qpowf, avx, avx)
QQ_ENTRY_STUB(qFloat, qpowf, qpowf_resolver, (qFloat x, qFloat y), (x, y))
