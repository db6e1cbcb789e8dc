/* Elementary functions over arrays of doubles and, with a final f, of floats.
 *
 * Every argument is a pointer, as in Fortran: the output, then the inputs, then the count. A count
 * of zero or less touches nothing. The output may be the same array as an input, but may not
 * overlap one in part. Arrays need only the alignment of their elements.
 *
 * Each function runs the code of the widest tier that the processor has: SSE4.2, AVX, AVX2 with FMA
 * or AVX-512. The tiers may differ in the last bits of a result and in the bits of a NaN. All
 * assume the default rounding mode, and all may be called from any number of threads.
 */
#ifndef QQMATH_ARRAY_H
#define QQMATH_ARRAY_H

#include "linkage.h"

QQMATH_BEGIN

/* ---- Rounding and signs: exact ---- */

/** The smallest integer not below x. */
void qqceil(double* y, const double* x, const int* n);
void qqceilf(float* y, const float* x, const int* n);

/** The largest integer not above x. */
void qqfloor(double* y, const double* x, const int* n);
void qqfloorf(float* y, const float* x, const int* n);

/** x without its fraction. */
void qqint(double* y, const double* x, const int* n);
void qqintf(float* y, const float* x, const int* n);

/** The integer nearest x. Ties go to the even one, unlike Fortran's NINT. */
void qqnint(double* y, const double* x, const int* n);
void qqnintf(float* y, const float* x, const int* n);

/** |x|. qqfabf is another name for what qqfabsf computes. */
void qqfabs(double* y, const double* x, const int* n);
void qqfabsf(float* y, const float* x, const int* n);
void qqfabf(float* y, const float* x, const int* n);

/** The magnitude of a with the sign of b. */
void qqcopysign(double* z, const double* a, const double* b, const int* n);
void qqcopysignf(float* z, const float* a, const float* b, const int* n);

/* ---- Quotients and roots ---- */

/** a / b. Correctly rounded, except with AVX-512. */
void qqdiv(double* z, const double* a, const double* b, const int* n);
void qqdivf(float* z, const float* a, const float* b, const int* n);

/** 1 / x. Correctly rounded, except with AVX-512. */
void qqrec(double* y, const double* x, const int* n);
void qqrecf(float* y, const float* x, const int* n);

/** The square root. Correctly rounded, except with AVX-512. */
void qqsqrt(double* y, const double* x, const int* n);
void qqsqrtf(float* y, const float* x, const int* n);

/** 1 / sqrt(x). With AVX and AVX2, qqrsqrtf takes a subnormal number as a zero of its sign. */
void qqrsqrt(double* y, const double* x, const int* n);
void qqrsqrtf(float* y, const float* x, const int* n);

/** The cube root. That of a perfect cube need not be exact. */
void qqcbrt(double* y, const double* x, const int* n);
void qqcbrtf(float* y, const float* x, const int* n);

/* ---- Exponentials and logarithms ---- */

/** e^x. */
void qqexp(double* y, const double* x, const int* n);
void qqexpf(float* y, const float* x, const int* n);

/** 2^x. */
void qqexp2(double* y, const double* x, const int* n);
void qqexp2f(float* y, const float* x, const int* n);

/** e^x - 1, accurate near zero. For -0 it gives +0. */
void qqexpm1(double* y, const double* x, const int* n);
void qqexpm1f(float* y, const float* x, const int* n);

/** The natural logarithm. A positive subnormal x counts as zero, and so gives -infinity, in qqlog
 * with SSE4.2 or AVX, and in qqlogf with SSE4.2. */
void qqlog(double* y, const double* x, const int* n);
void qqlogf(float* y, const float* x, const int* n);

/** The base-2 logarithm. */
void qqlog2(double* y, const double* x, const int* n);
void qqlog2f(float* y, const float* x, const int* n);

/** The base-10 logarithm. It takes a subnormal x as zero where the natural logarithm does. */
void qqlog10(double* y, const double* x, const int* n);
void qqlog10f(float* y, const float* x, const int* n);

/** log(1 + x), accurate near zero. For -0 it may give +0. */
void qqlog1p(double* y, const double* x, const int* n);
void qqlog1pf(float* y, const float* x, const int* n);

/** The exponent of x, floor(log2 |x|). */
void qqlogb(double* y, const double* x, const int* n);
void qqlogbf(float* y, const float* x, const int* n);

/* ---- Powers: the exponent comes before the base ----
 *
 * The special values are those of C's pow. A power that the type could hold exactly, even x to the
 * power 1, can still be off in its last bits.
 */

/** z[i] = x[i] to the power y[i]. */
void qqpow(double* z, const double* y, const double* x, const int* n);
void qqpowf(float* z, const float* y, const float* x, const int* n);

/** z[i] = x[i] to the one power *y. That is read once, so y may point into z. */
void qqpows(double* z, const double* y, const double* x, const int* n);
void qqpowsf(float* z, const float* y, const float* x, const int* n);

/* ---- Trigonometry, in radians, for arguments of any size ----
 *
 * With AVX2 or AVX-512, a float beyond 10^6 (100 for the tangent) or a NaN can change the last bits
 * of its neighbours' results, within the same error limits. The functions of pi x are not affected.
 *
 * From AVX on, cos 0 can be one step below 1. The sine or cosine of pi x can be one step either
 * side of 1 at its peaks. A result of zero may be +0 where the C library gives -0.
 */

/** The sine. */
void qqsin(double* y, const double* x, const int* n);
void qqsinf(float* y, const float* x, const int* n);

/** The cosine. */
void qqcos(double* y, const double* x, const int* n);
void qqcosf(float* y, const float* x, const int* n);

/** The tangent. */
void qqtan(double* y, const double* x, const int* n);
void qqtanf(float* y, const float* x, const int* n);

/** s[i] = sin x[i] and c[i] = cos x[i]. Either may be x, but they must not overlap each other. */
void qqsincos(double* s, double* c, const double* x, const int* n);
void qqsincosf(float* s, float* c, const float* x, const int* n);

/** z[2i] = cos x[i] and z[2i + 1] = sin x[i]. z holds 2n elements and must not overlap x. */
void qqcosisin(double* z, const double* x, const int* n);
void qqcosisinf(float* z, const float* x, const int* n);

/** sin(pi x). */
void qqsinpi(double* y, const double* x, const int* n);
void qqsinpif(float* y, const float* x, const int* n);

/** cos(pi x). */
void qqcospi(double* y, const double* x, const int* n);
void qqcospif(float* y, const float* x, const int* n);

/** tan(pi x). */
void qqtanpi(double* y, const double* x, const int* n);
void qqtanpif(float* y, const float* x, const int* n);

/** The arc sine, in [-pi/2, pi/2]. */
void qqasin(double* y, const double* x, const int* n);
void qqasinf(float* y, const float* x, const int* n);

/** The arc cosine, in [0, pi]. */
void qqacos(double* y, const double* x, const int* n);
void qqacosf(float* y, const float* x, const int* n);

/** The arc tangent, in [-pi/2, pi/2]. */
void qqatan(double* y, const double* x, const int* n);
void qqatanf(float* y, const float* x, const int* n);

/** The angle of the point (x, y), in [-pi, pi]. */
void qqatan2(double* z, const double* y, const double* x, const int* n);
void qqatan2f(float* z, const float* y, const float* x, const int* n);

/* ---- Hyperbolic functions ---- */

/** The hyperbolic sine. */
void qqsinh(double* y, const double* x, const int* n);
void qqsinhf(float* y, const float* x, const int* n);

/** The hyperbolic cosine. */
void qqcosh(double* y, const double* x, const int* n);
void qqcoshf(float* y, const float* x, const int* n);

/** The hyperbolic tangent. */
void qqtanh(double* y, const double* x, const int* n);
void qqtanhf(float* y, const float* x, const int* n);

/** The inverse hyperbolic sine. */
void qqasinh(double* y, const double* x, const int* n);
void qqasinhf(float* y, const float* x, const int* n);

/** The inverse hyperbolic cosine, for x >= 1. */
void qqacosh(double* y, const double* x, const int* n);
void qqacoshf(float* y, const float* x, const int* n);

/** The inverse hyperbolic tangent, for |x| <= 1. */
void qqatanh(double* y, const double* x, const int* n);
void qqatanhf(float* y, const float* x, const int* n);

/* ---- Remainders and neighbours: exact ---- */

/** a - k b, where k is a / b without its fraction. The result has the sign of a. */
void qqfmod(double* z, const double* a, const double* b, const int* n);
void qqfmodf(float* z, const float* a, const float* b, const int* n);

/** a - k b, where k is the integer nearest a / b, ties to even. A zero may be +0 for any a. */
void qqremainder(double* z, const double* a, const double* b, const int* n);
void qqremainderf(float* z, const float* a, const float* b, const int* n);

/** The number next to a in the direction of b. */
void qqnextafter(double* z, const double* a, const double* b, const int* n);
void qqnextafterf(float* z, const float* a, const float* b, const int* n);

/* ---- The same functions under the names that Fortran compilers give them ---- */

__typeof__(qqacos) qqacos_, QQACOS, QQACOS_;
__typeof__(qqacosf) qqacosf_, QQACOSF, QQACOSF_;
__typeof__(qqacosh) qqacosh_, QQACOSH, QQACOSH_;
__typeof__(qqacoshf) qqacoshf_, QQACOSHF, QQACOSHF_;
__typeof__(qqasin) qqasin_, QQASIN, QQASIN_;
__typeof__(qqasinf) qqasinf_, QQASINF, QQASINF_;
__typeof__(qqasinh) qqasinh_, QQASINH, QQASINH_;
__typeof__(qqasinhf) qqasinhf_, QQASINHF, QQASINHF_;
__typeof__(qqatan) qqatan_, QQATAN, QQATAN_;
__typeof__(qqatan2) qqatan2_, QQATAN2, QQATAN2_;
__typeof__(qqatan2f) qqatan2f_, QQATAN2F, QQATAN2F_;
__typeof__(qqatanf) qqatanf_, QQATANF, QQATANF_;
__typeof__(qqatanh) qqatanh_, QQATANH, QQATANH_;
__typeof__(qqatanhf) qqatanhf_, QQATANHF, QQATANHF_;
__typeof__(qqcbrt) qqcbrt_, QQCBRT, QQCBRT_;
__typeof__(qqcbrtf) qqcbrtf_, QQCBRTF, QQCBRTF_;
__typeof__(qqceil) qqceil_, QQCEIL, QQCEIL_;
__typeof__(qqceilf) qqceilf_, QQCEILF, QQCEILF_;
__typeof__(qqcopysign) qqcopysign_, QQCOPYSIGN, QQCOPYSIGN_;
__typeof__(qqcopysignf) qqcopysignf_, QQCOPYSIGNF, QQCOPYSIGNF_;
__typeof__(qqcos) qqcos_, QQCOS, QQCOS_;
__typeof__(qqcosf) qqcosf_, QQCOSF, QQCOSF_;
__typeof__(qqcosh) qqcosh_, QQCOSH, QQCOSH_;
__typeof__(qqcoshf) qqcoshf_, QQCOSHF, QQCOSHF_;
__typeof__(qqcosisin) qqcosisin_, QQCOSISIN, QQCOSISIN_;
__typeof__(qqcosisinf) qqcosisinf_, QQCOSISINF, QQCOSISINF_;
__typeof__(qqcospi) qqcospi_, QQCOSPI, QQCOSPI_;
__typeof__(qqcospif) qqcospif_, QQCOSPIF, QQCOSPIF_;
__typeof__(qqdiv) qqdiv_, QQDIV, QQDIV_;
__typeof__(qqdivf) qqdivf_, QQDIVF, QQDIVF_;
__typeof__(qqexp) qqexp_, QQEXP, QQEXP_;
__typeof__(qqexp2) qqexp2_, QQEXP2, QQEXP2_;
__typeof__(qqexp2f) qqexp2f_, QQEXP2F, QQEXP2F_;
__typeof__(qqexpf) qqexpf_, QQEXPF, QQEXPF_;
__typeof__(qqexpm1) qqexpm1_, QQEXPM1, QQEXPM1_;
__typeof__(qqexpm1f) qqexpm1f_, QQEXPM1F, QQEXPM1F_;
__typeof__(qqfabf) qqfabf_, QQFABF, QQFABF_;
__typeof__(qqfabs) qqfabs_, QQFABS, QQFABS_;
__typeof__(qqfabsf) qqfabsf_, QQFABSF, QQFABSF_;
__typeof__(qqfloor) qqfloor_, QQFLOOR, QQFLOOR_;
__typeof__(qqfloorf) qqfloorf_, QQFLOORF, QQFLOORF_;
__typeof__(qqfmod) qqfmod_, QQFMOD, QQFMOD_;
__typeof__(qqfmodf) qqfmodf_, QQFMODF, QQFMODF_;
__typeof__(qqint) qqint_, QQINT, QQINT_;
__typeof__(qqintf) qqintf_, QQINTF, QQINTF_;
__typeof__(qqlog) qqlog_, QQLOG, QQLOG_;
__typeof__(qqlog10) qqlog10_, QQLOG10, QQLOG10_;
__typeof__(qqlog10f) qqlog10f_, QQLOG10F, QQLOG10F_;
__typeof__(qqlog1p) qqlog1p_, QQLOG1P, QQLOG1P_;
__typeof__(qqlog1pf) qqlog1pf_, QQLOG1PF, QQLOG1PF_;
__typeof__(qqlog2) qqlog2_, QQLOG2, QQLOG2_;
__typeof__(qqlog2f) qqlog2f_, QQLOG2F, QQLOG2F_;
__typeof__(qqlogb) qqlogb_, QQLOGB, QQLOGB_;
__typeof__(qqlogbf) qqlogbf_, QQLOGBF, QQLOGBF_;
__typeof__(qqlogf) qqlogf_, QQLOGF, QQLOGF_;
__typeof__(qqnextafter) qqnextafter_, QQNEXTAFTER, QQNEXTAFTER_;
__typeof__(qqnextafterf) qqnextafterf_, QQNEXTAFTERF, QQNEXTAFTERF_;
__typeof__(qqnint) qqnint_, QQNINT, QQNINT_;
__typeof__(qqnintf) qqnintf_, QQNINTF, QQNINTF_;
__typeof__(qqpow) qqpow_, QQPOW, QQPOW_;
__typeof__(qqpowf) qqpowf_, QQPOWF, QQPOWF_;
__typeof__(qqpows) qqpows_, QQPOWS, QQPOWS_;
__typeof__(qqpowsf) qqpowsf_, QQPOWSF, QQPOWSF_;
__typeof__(qqrec) qqrec_, QQREC, QQREC_;
__typeof__(qqrecf) qqrecf_, QQRECF, QQRECF_;
__typeof__(qqremainder) qqremainder_, QQREMAINDER, QQREMAINDER_;
__typeof__(qqremainderf) qqremainderf_, QQREMAINDERF, QQREMAINDERF_;
__typeof__(qqrsqrt) qqrsqrt_, QQRSQRT, QQRSQRT_;
__typeof__(qqrsqrtf) qqrsqrtf_, QQRSQRTF, QQRSQRTF_;
__typeof__(qqsin) qqsin_, QQSIN, QQSIN_;
__typeof__(qqsincos) qqsincos_, QQSINCOS, QQSINCOS_;
__typeof__(qqsincosf) qqsincosf_, QQSINCOSF, QQSINCOSF_;
__typeof__(qqsinf) qqsinf_, QQSINF, QQSINF_;
__typeof__(qqsinh) qqsinh_, QQSINH, QQSINH_;
__typeof__(qqsinhf) qqsinhf_, QQSINHF, QQSINHF_;
__typeof__(qqsinpi) qqsinpi_, QQSINPI, QQSINPI_;
__typeof__(qqsinpif) qqsinpif_, QQSINPIF, QQSINPIF_;
__typeof__(qqsqrt) qqsqrt_, QQSQRT, QQSQRT_;
__typeof__(qqsqrtf) qqsqrtf_, QQSQRTF, QQSQRTF_;
__typeof__(qqtan) qqtan_, QQTAN, QQTAN_;
__typeof__(qqtanf) qqtanf_, QQTANF, QQTANF_;
__typeof__(qqtanh) qqtanh_, QQTANH, QQTANH_;
__typeof__(qqtanhf) qqtanhf_, QQTANHF, QQTANHF_;
__typeof__(qqtanpi) qqtanpi_, QQTANPI, QQTANPI_;
__typeof__(qqtanpif) qqtanpif_, QQTANPIF, QQTANPIF_;

QQMATH_END

#endif
