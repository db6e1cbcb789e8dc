/* Integers of 256, 512 and 1024 bits, unsigned (U) and signed (S).
 *
 * Operands and results are passed by pointer, the result last, and may lie at any address. Every
 * operand is valid, and nothing is allocated. Each family says whether a result may be the same
 * object as an operand; two objects may never overlap in part. The time taken depends on the
 * values, so these are not for cryptographic secrets.
 */
#ifndef QQMATH_BIGNUM_H
#define QQMATH_BIGNUM_H

#include <stdint.h>

#include "linkage.h"

/** 64-bit limbs, the least significant first. The signed types are in two's complement. */
/* clang-format off */
typedef struct qU256 { uint64_t limb[4]; } qU256;
typedef struct qS256 { uint64_t limb[4]; } qS256;
typedef struct qU512 { uint64_t limb[8]; } qU512;
typedef struct qS512 { uint64_t limb[8]; } qS512;
typedef struct qU1024 { uint64_t limb[16]; } qU1024;
typedef struct qS1024 { uint64_t limb[16]; } qS1024;
/* clang-format on */

QQMATH_BEGIN

/* ---- Sums and differences. The result may be either operand, or both. ---- */

/** a + b, wrapping. */
void qU256Add(const qU256* a, const qU256* b, qU256* result);
void qS256Add(const qS256* a, const qS256* b, qS256* result);
void qU512Add(const qU512* a, const qU512* b, qU512* result);
void qS512Add(const qS512* a, const qS512* b, qS512* result);
void qU1024Add(const qU1024* a, const qU1024* b, qU1024* result);
void qS1024Add(const qS1024* a, const qS1024* b, qS1024* result);

/** a - b, wrapping. */
void qU256Sub(const qU256* a, const qU256* b, qU256* result);
void qS256Sub(const qS256* a, const qS256* b, qS256* result);
void qU512Sub(const qU512* a, const qU512* b, qU512* result);
void qS512Sub(const qS512* a, const qS512* b, qS512* result);
void qU1024Sub(const qU1024* a, const qU1024* b, qU1024* result);
void qS1024Sub(const qS1024* a, const qS1024* b, qS1024* result);

/** -a, wrapping: the most negative value stays as it is. */
void qU256Neg(const qU256* a, qU256* result);
void qS256Neg(const qS256* a, qS256* result);
void qU512Neg(const qU512* a, qU512* result);
void qS512Neg(const qS512* a, qS512* result);
void qU1024Neg(const qU1024* a, qU1024* result);
void qS1024Neg(const qS1024* a, qS1024* result);

/** a + b, saturated: the value of the type that is nearest the exact sum. */
void qU256AddS(const qU256* a, const qU256* b, qU256* result);
void qS256AddS(const qS256* a, const qS256* b, qS256* result);
void qU512AddS(const qU512* a, const qU512* b, qU512* result);
void qS512AddS(const qS512* a, const qS512* b, qS512* result);
void qU1024AddS(const qU1024* a, const qU1024* b, qU1024* result);
void qS1024AddS(const qS1024* a, const qS1024* b, qS1024* result);

/** a - b, saturated. */
void qU256SubS(const qU256* a, const qU256* b, qU256* result);
void qS256SubS(const qS256* a, const qS256* b, qS256* result);
void qU512SubS(const qU512* a, const qU512* b, qU512* result);
void qS512SubS(const qS512* a, const qS512* b, qS512* result);
void qU1024SubS(const qU1024* a, const qU1024* b, qU1024* result);
void qS1024SubS(const qS1024* a, const qS1024* b, qS1024* result);

/* ---- Products. The result may not be an operand, but a may be b. ---- */

/** The low half of a * b. */
void qU256HalfMultiply(const qU256* a, const qU256* b, qU256* result);
void qS256HalfMultiply(const qS256* a, const qS256* b, qS256* result);
void qU512HalfMultiply(const qU512* a, const qU512* b, qU512* result);
void qS512HalfMultiply(const qS512* a, const qS512* b, qS512* result);
void qU1024HalfMultiply(const qU1024* a, const qU1024* b, qU1024* result);
void qS1024HalfMultiply(const qS1024* a, const qS1024* b, qS1024* result);

/** The whole of a * b. */
void qU256FullMultiply(const qU256* a, const qU256* b, qU512* result);
void qS256FullMultiply(const qS256* a, const qS256* b, qS512* result);
void qU512FullMultiply(const qU512* a, const qU512* b, qU1024* result);
void qS512FullMultiply(const qS512* a, const qS512* b, qS1024* result);

/* ---- Quotients and remainders ----
 *
 * The quotient is rounded toward zero, and the remainder is a - b * quotient: it has the sign of a.
 * A zero divisor gives the largest value of the type (for a negative a, the most negative) and the
 * remainder a. The most negative value divided by -1 gives itself and the remainder 0.
 */

/** a / b. The quotient may be null, but not the remainder. Neither may be an operand. */
void qU256Divide(const qU256* a, const qU256* b, qU256* quotient, qU256* remainder);
void qU512Divide(const qU512* a, const qU512* b, qU512* quotient, qU512* remainder);
void qU1024Divide(const qU1024* a, const qU1024* b, qU1024* quotient, qU1024* remainder);

/** a / b. The remainder may be null, but not the quotient. Each may be an operand. */
void qS256Divide(const qS256* a, const qS256* b, qS256* quotient, qS256* remainder);
void qS512Divide(const qS512* a, const qS512* b, qS512* quotient, qS512* remainder);
void qS1024Divide(const qS1024* a, const qS1024* b, qS1024* quotient, qS1024* remainder);

/** The remainder alone. Only in the signed forms may the result be an operand. */
void qU256Mod(const qU256* a, const qU256* b, qU256* result);
void qS256Mod(const qS256* a, const qS256* b, qS256* result);
void qU512Mod(const qU512* a, const qU512* b, qU512* result);
void qS512Mod(const qS512* a, const qS512* b, qS512* result);
void qU1024Mod(const qU1024* a, const qU1024* b, qU1024* result);
void qS1024Mod(const qS1024* a, const qS1024* b, qS1024* result);

/* ---- Shifts and rotates. The amount is taken modulo the width. The result may be a. ---- */

/** Logical left shift: zeros come in. */
void qLL256Shift(const qU256* a, uint32_t amount, qU256* result);
void qLL512Shift(const qU512* a, uint32_t amount, qU512* result);
void qLL1024Shift(const qU1024* a, uint32_t amount, qU1024* result);

/** Logical right shift: zeros come in. */
void qLR256Shift(const qU256* a, uint32_t amount, qU256* result);
void qLR512Shift(const qU512* a, uint32_t amount, qU512* result);
void qLR1024Shift(const qU1024* a, uint32_t amount, qU1024* result);

/** Arithmetic right shift: copies of the sign bit come in. */
void qA256Shift(const qS256* a, uint32_t amount, qS256* result);
void qA512Shift(const qS512* a, uint32_t amount, qS512* result);
void qA1024Shift(const qS1024* a, uint32_t amount, qS1024* result);

/** Rotation to the left. */
void qL256Rotate(const qU256* a, uint32_t amount, qU256* result);
void qL512Rotate(const qU512* a, uint32_t amount, qU512* result);
void qL1024Rotate(const qU1024* a, uint32_t amount, qU1024* result);

/** Rotation to the right. */
void qR256Rotate(const qU256* a, uint32_t amount, qU256* result);
void qR512Rotate(const qU512* a, uint32_t amount, qU512* result);
void qR1024Rotate(const qU1024* a, uint32_t amount, qU1024* result);

QQMATH_END

#endif
