// The operations that have two bodies, with the same results. Those with one body are exported
// where they are defined.
#include "dispatch/resolver.h"
#include "dispatch/slot.h"
#include "qqmath/register_integer.h"

// The feature is what the processor must have, and the body is the suffix of the function to use
// then. They differ for the sse41 bodies, which are chosen by sse42, a feature that implies
// SSE4.1. Result and Operand are separate because a full multiply returns wider lanes than it
// takes.
#define QQ_EXPORT_OPERATION(Result, name, Operand, feature, body) \
  QQ_TWO_WAY_RESOLVER(name, feature, body)                        \
  QQ_ENTRY_STUB(Result, name, name##_resolver, (Operand a, Operand b), (a, b))

// Divisions also pass on a pointer for the remainder, which may be null when only the quotients
// are wanted.
#define QQ_EXPORT_DIVISION(Lanes, name, feature, body)                               \
  QQ_TWO_WAY_RESOLVER(name, feature, body)                                           \
  QQ_ENTRY_STUB(Lanes, name, name##_resolver, (Lanes a, Lanes b, Lanes * remainder), \
                (a, b, remainder))

// An entry needs both bodies defined under its name, one with the suffix given here and one for
// the baseline. Both bodies of qS16Divide call the exported qU16Divide, and the baseline one of
// qS32Divide calls qU32Divide, so those inner calls are dispatched by their own features: with
// SSE4.2 but no AVX, the baseline signed division still runs on the sse41 unsigned one.
QQ_EXPORT_OPERATION(qUInt64, qU64AddS, qUInt64, avx, avx)
QQ_EXPORT_OPERATION(qSInt64, qS64AddS, qSInt64, avx, avx)
QQ_EXPORT_OPERATION(qUInt64, qU64SubS, qUInt64, avx, avx)
QQ_EXPORT_OPERATION(qSInt64, qS64SubS, qSInt64, avx, avx)
QQ_EXPORT_OPERATION(qU128, qU128AddS, qU128, avx, avx)
QQ_EXPORT_OPERATION(qS128, qS128AddS, qS128, avx, avx)
QQ_EXPORT_OPERATION(qU128, qU128SubS, qU128, avx, avx)
QQ_EXPORT_OPERATION(qS128, qS128SubS, qS128, avx, avx)

QQ_EXPORT_OPERATION(qUInt32, qU32HalfMultiply, qUInt32, sse42, sse41)
QQ_EXPORT_OPERATION(qSInt32, qS32HalfMultiply, qSInt32, sse42, sse41)
QQ_EXPORT_OPERATION(qU128, qU128HalfMultiply, qU128, sse42, sse41)
QQ_EXPORT_OPERATION(qSInt64, qS32FullMulEven, qSInt32, sse42, sse41)
QQ_EXPORT_OPERATION(qSInt64, qS32FullMulOdd, qSInt32, sse42, sse41)
QQ_EXPORT_OPERATION(qU128, qU64FullMulEven, qUInt64, sse42, sse41)
QQ_EXPORT_OPERATION(qS128, qS64FullMulEven, qSInt64, sse42, sse41)
QQ_EXPORT_OPERATION(qU128, qU64FullMulOdd, qUInt64, sse42, sse41)
QQ_EXPORT_OPERATION(qS128, qS64FullMulOdd, qSInt64, sse42, sse41)

QQ_EXPORT_DIVISION(qUInt16, qU16Divide, sse42, sse41)
QQ_EXPORT_DIVISION(qSInt16, qS16Divide, avx, avx)
QQ_EXPORT_DIVISION(qUInt32, qU32Divide, sse42, sse41)
QQ_EXPORT_DIVISION(qSInt32, qS32Divide, avx, avx)

QQ_EXPORT_OPERATION(qUInt64, qLL64Shift2, qUInt64, avx, avx)
QQ_EXPORT_OPERATION(qUInt64, qLR64Shift2, qUInt64, avx, avx)
QQ_EXPORT_OPERATION(qSInt64, qA64Shift2, qSInt64, avx, avx)
QQ_EXPORT_OPERATION(qUInt64, qL64Rotate2, qUInt64, avx, avx)
QQ_EXPORT_OPERATION(qUInt64, qR64Rotate2, qUInt64, avx, avx)
QQ_EXPORT_OPERATION(qU128, qLL128Shift, qU128, avx, avx)
QQ_EXPORT_OPERATION(qU128, qLR128Shift, qU128, avx, avx)
QQ_EXPORT_OPERATION(qS128, qA128Shift, qS128, avx, avx)
QQ_EXPORT_OPERATION(qU128, qL128Rotate, qU128, avx, avx)
QQ_EXPORT_OPERATION(qU128, qR128Rotate, qU128, avx, avx)
