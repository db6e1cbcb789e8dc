/* Maths on one register of four floats. Each lane is computed by itself.
 *
 * All assume the default rounding mode, and all may be called from any number of threads. None
 * reports an error, although those that reach the C library may set errno as it does.
 */
#ifndef QQMATH_REGISTER_FLOAT_H
#define QQMATH_REGISTER_FLOAT_H

#include "linkage.h"
#include "vectors.h"

QQMATH_BEGIN

/* ---- Rounding and signs: exact ---- */

/** The smallest integer not below x. */
qFloat qceilf(qFloat x);

/** The largest integer not above x. */
qFloat qfloorf(qFloat x);

/** x without its fraction, under two names. */
qFloat qtruncf(qFloat x);
qFloat qintf(qFloat x);

/** The integer nearest x. Ties go to the even one. */
qFloat qnintf(qFloat x);

/** |x|, under two names. */
qFloat qfabsf(qFloat x);
qFloat qfabf(qFloat x);

/** The magnitude of a with the sign of b. */
qFloat qcopysignf(qFloat a, qFloat b);

/* ---- The parts of a number ---- */

/** 1 where the sign bit is set, as it is in -0; else 0. */
qUInt32 qsignbitf(qFloat x);

/** 1 for a NaN, 2 for an infinity, 3 for a zero, 4 for a normal number and 5 for a subnormal one.
 * These are not the values of FP_NAN and its kin. */
qUInt32 qclassifyf(qFloat x);

/** floor(log2 |x|), exactly, subnormal numbers included. */
qFloat qlogbf(qFloat x);

/** x * 2^n, rounded once. */
qFloat qscalbf(qFloat x, qSInt32 n);

/** The float next to x in the direction of y. */
qFloat qnextafterf(qFloat x, qFloat y);

/* ---- Quotients, remainders and roots ---- */

/** x / y, 1 / x and the square root, correctly rounded. */
qFloat qdivf(qFloat x, qFloat y);
qFloat qrecf(qFloat x);
qFloat qsqrtf(qFloat x);

/** 1 / sqrt(x): a correctly rounded root, then a correctly rounded quotient. */
qFloat qrsqrtf(qFloat x);

/** x - n * y exactly, where n is x / y rounded toward zero. */
qFloat qfmodf(qFloat x, qFloat y);

/** x - n * y exactly, where n is the integer nearest x / y, or the even one of two. */
qFloat qremainderf(qFloat x, qFloat y);

/** The same, storing also the sign and at least the three lowest bits of each n. */
qFloat qremquof(qFloat x, qFloat y, qSInt32* quotients);

/* ---- Powers ---- */

/** x^y, with the special values of C's powf. The base comes first, unlike in qqpowf. */
qFloat qpowf(qFloat x, qFloat y);

/** x^n by repeated squaring in floats, so the error grows in proportion to |n|. A negative power is
 * the reciprocal of the positive one: 0 where that overflows, and a NaN for a zero x. Anything to
 * the power 0 is 1. */
qFloat qipowf(qFloat x, qSInt32 n);

/* ---- Transcendental functions: within 4 ulp, with the special values of standard C ---- */

/** e^x, 2^x and e^x - 1. */
qFloat qexpf(qFloat x);
qFloat qexp2f(qFloat x);
qFloat qexpm1f(qFloat x);

/** The logarithms to the bases e, 2 and 10, and log(1 + x). */
qFloat qlogf(qFloat x);
qFloat qlog2f(qFloat x);
qFloat qlog10f(qFloat x);
qFloat qlog1pf(qFloat x);

/** Of an angle in radians. */
qFloat qsinf(qFloat x);
qFloat qcosf(qFloat x);
qFloat qtanf(qFloat x);

/** Returns the cosines and stores the sines. Their last bits may differ from qcosf's and qsinf's.
 */
qFloat qsincosf(qFloat x, qFloat* sines);

/** Of the angle pi * x, which is never rounded. */
qFloat qsinpif(qFloat x);
qFloat qcospif(qFloat x);
qFloat qtanpif(qFloat x);

/** The inverse functions, in radians. */
qFloat qasinf(qFloat x);
qFloat qacosf(qFloat x);
qFloat qatanf(qFloat x);

/** The angle of the point (x, y), in [-pi, pi]. */
qFloat qatan2f(qFloat y, qFloat x);

/** The hyperbolic functions and their inverses. */
qFloat qsinhf(qFloat x);
qFloat qcoshf(qFloat x);
qFloat qtanhf(qFloat x);
qFloat qasinhf(qFloat x);
qFloat qacoshf(qFloat x);
qFloat qatanhf(qFloat x);

/* ---- Tables ---- */

/** table[index], bit for bit. An index may be negative, and none is checked. */
qFloat qtablelookup(const float* table, qSInt32 index);

QQMATH_END

#endif
