/* Integer arithmetic on one 128-bit register, read as lanes or as a single integer, unsigned (U) or
 * signed (S). The number in a name is the width of a lane.
 *
 * Operands and results travel in vector registers. Every operand is valid, lanes are independent,
 * and the results are the same on every processor.
 */
#ifndef QQMATH_REGISTER_INTEGER_H
#define QQMATH_REGISTER_INTEGER_H

#include "bignum.h"
#include "linkage.h"
#include "vectors.h"

/** One 128-bit integer as two words, the less significant first: qU128 x = {low, high}. qS128 is in
 * two's complement. The compiler's own operators would treat the words as separate lanes. */
typedef uint64_t qU128 __attribute__((__vector_size__(16)));
typedef int64_t qS128 __attribute__((__vector_size__(16)));

QQMATH_BEGIN

/* ---- Sums and differences ---- */

/** a + b, wrapping. */
qUInt64 qU64Add(qUInt64 a, qUInt64 b);
qSInt64 qS64Add(qSInt64 a, qSInt64 b);
qU128 qU128Add(qU128 a, qU128 b);
qS128 qS128Add(qS128 a, qS128 b);

/** a - b, wrapping. */
qUInt64 qU64Sub(qUInt64 a, qUInt64 b);
qSInt64 qS64Sub(qSInt64 a, qSInt64 b);
qU128 qU128Sub(qU128 a, qU128 b);
qS128 qS128Sub(qS128 a, qS128 b);

/** -a, wrapping: the most negative value stays as it is. */
qUInt64 qU64Neg(qUInt64 a);
qSInt64 qS64Neg(qSInt64 a);
qU128 qU128Neg(qU128 a);
qS128 qS128Neg(qS128 a);

/** a + b, saturated: the value of the type that is nearest the exact sum. */
qUInt64 qU64AddS(qUInt64 a, qUInt64 b);
qSInt64 qS64AddS(qSInt64 a, qSInt64 b);
qU128 qU128AddS(qU128 a, qU128 b);
qS128 qS128AddS(qS128 a, qS128 b);

/** a - b, saturated. */
qUInt64 qU64SubS(qUInt64 a, qUInt64 b);
qSInt64 qS64SubS(qSInt64 a, qSInt64 b);
qU128 qU128SubS(qU128 a, qU128 b);
qS128 qS128SubS(qS128 a, qS128 b);

/* ---- Products ---- */

/** The low half of a * b. */
qUInt8 qU8HalfMultiply(qUInt8 a, qUInt8 b);
qSInt8 qS8HalfMultiply(qSInt8 a, qSInt8 b);
qUInt16 qU16HalfMultiply(qUInt16 a, qUInt16 b);
qSInt16 qS16HalfMultiply(qSInt16 a, qSInt16 b);
qUInt32 qU32HalfMultiply(qUInt32 a, qUInt32 b);
qSInt32 qS32HalfMultiply(qSInt32 a, qSInt32 b);
qUInt64 qU64HalfMultiply(qUInt64 a, qUInt64 b);
qSInt64 qS64HalfMultiply(qSInt64 a, qSInt64 b);
qU128 qU128HalfMultiply(qU128 a, qU128 b);
qS128 qS128HalfMultiply(qS128 a, qS128 b);

/** The whole products of the upper lane of each pair. Despite the name, these are lanes 1 and 3:
 * {a[1] * b[1], a[3] * b[3]}, or a[1] * b[1] alone for 64-bit lanes. */
qUInt64 qU32FullMulEven(qUInt32 a, qUInt32 b);
qSInt64 qS32FullMulEven(qSInt32 a, qSInt32 b);
qU128 qU64FullMulEven(qUInt64 a, qUInt64 b);
qS128 qS64FullMulEven(qSInt64 a, qSInt64 b);

/** The whole products of the lower lane of each pair, lanes 0 and 2. */
qUInt64 qU32FullMulOdd(qUInt32 a, qUInt32 b);
qSInt64 qS32FullMulOdd(qSInt32 a, qSInt32 b);
qU128 qU64FullMulOdd(qUInt64 a, qUInt64 b);
qS128 qS64FullMulOdd(qSInt64 a, qSInt64 b);

/** The whole of a * b, in memory at any address. The result may not overlap an operand. */
void qU128FullMultiply(const qU128* a, const qU128* b, qU256* result);
void qS128FullMultiply(const qS128* a, const qS128* b, qS256* result);

/* ---- Quotients and remainders ---- */

/** a / b, rounded toward zero. Unless `remainder` is null it receives a - b * quotient, which has
 * the sign of a; it must be 16-byte aligned.
 *
 * A zero divisor gives the largest value of the type (for a negative a, the most negative) and the
 * remainder a. The most negative value divided by -1 gives itself and the remainder 0. Lanes of up
 * to 32 bits are divided in floating point, and may raise its status flags. */
qUInt8 qU8Divide(qUInt8 a, qUInt8 b, qUInt8* remainder);
qSInt8 qS8Divide(qSInt8 a, qSInt8 b, qSInt8* remainder);
qUInt16 qU16Divide(qUInt16 a, qUInt16 b, qUInt16* remainder);
qSInt16 qS16Divide(qSInt16 a, qSInt16 b, qSInt16* remainder);
qUInt32 qU32Divide(qUInt32 a, qUInt32 b, qUInt32* remainder);
qSInt32 qS32Divide(qSInt32 a, qSInt32 b, qSInt32* remainder);
qUInt64 qU64Divide(qUInt64 a, qUInt64 b, qUInt64* remainder);
qSInt64 qS64Divide(qSInt64 a, qSInt64 b, qSInt64* remainder);
qU128 qU128Divide(qU128 a, qU128 b, qU128* remainder);
qS128 qS128Divide(qS128 a, qS128 b, qS128* remainder);

/* ---- Shifts and rotates ----
 *
 * LL and LR shift left and right, and zeros come in. A shifts right, and copies of the sign bit
 * come in. L and R rotate left and right.
 */

/** Both lanes by amount[0] modulo 64. */
qUInt64 qLL64Shift(qUInt64 a, qUInt64 amount);
qUInt64 qLR64Shift(qUInt64 a, qUInt64 amount);
qSInt64 qA64Shift(qSInt64 a, qSInt64 amount);
qUInt64 qL64Rotate(qUInt64 a, qUInt64 amount);
qUInt64 qR64Rotate(qUInt64 a, qUInt64 amount);

/** Each lane by its own lane of the amount, modulo 64. */
qUInt64 qLL64Shift2(qUInt64 a, qUInt64 amount);
qUInt64 qLR64Shift2(qUInt64 a, qUInt64 amount);
qSInt64 qA64Shift2(qSInt64 a, qSInt64 amount);
qUInt64 qL64Rotate2(qUInt64 a, qUInt64 amount);
qUInt64 qR64Rotate2(qUInt64 a, qUInt64 amount);

/** The whole register by amount[0] modulo 128. */
qU128 qLL128Shift(qU128 a, qU128 amount);
qU128 qLR128Shift(qU128 a, qU128 amount);
qS128 qA128Shift(qS128 a, qS128 amount);
qU128 qL128Rotate(qU128 a, qU128 amount);
qU128 qR128Rotate(qU128 a, qU128 amount);

QQMATH_END

#endif
