/* Eight single-precision routines with the prototypes of CBLAS, over ordinary arrays of floats.
 * This header may come before or after a cblas.h, whose constants may be passed in place of its
 * own.
 *
 * A bad parameter prints one line on standard output and ends the process with status 1. Bad are a
 * negative count, an unknown order or transposition, a leading dimension below 1 or below the
 * length of a stored row or column, and a zero stride; but sswap, saxpy and srot accept that for a
 * count below 2.
 *
 * A negative stride walks a vector from its highest address down to the pointer given. Vectors that
 * overlap give the result of a plain loop over their elements. The output of sgemv or sgemm may not
 * overlap an input.
 *
 * The results are the same on every processor. Each product is rounded before it is added, and each
 * sum runs from its first term to its last.
 */
#ifndef QQMATH_BLAS_H
#define QQMATH_BLAS_H

#include <stddef.h>
#include <stdint.h>

#include "linkage.h"

QQMATH_BEGIN

enum { qBlasRowMajor = 101, qBlasColMajor = 102 };
enum { qBlasNoTrans = 111, qBlasTrans = 112, qBlasConjTrans = 113 };

/** The position of the first largest magnitude, counted in strides from the pointer x. A NaN counts
 * as a zero. */
size_t __cblas_isamax(int n, const float* x, int incX);

/** The sum of the magnitudes, formed in double precision. */
float __cblas_sasum(int n, const float* x, int incX);

/** y = alpha * x + y. A zero alpha touches nothing. */
void __cblas_saxpy(int n, float alpha, const float* x, int incX, float* y, int incY);

/** (x, y) = (c * x + s * y, c * y - s * x). */
void __cblas_srot(int n, float* x, int incX, float* y, int incY, float c, float s);

/** x = alpha * x. A zero alpha is multiplied too, so it does not clear a NaN. */
void __cblas_sscal(int n, float alpha, float* x, int incX);

/** Exchanges x and y. */
void __cblas_sswap(int n, float* x, int incX, float* y, int incY);

/** y = alpha * op(A) * x + beta * y, where A is m by n. A zero alpha leaves A and x unread, and a
 * zero beta y. */
void __cblas_sgemv(int order, int transA, int m, int n, float alpha, const float* a, int lda,
                   const float* x, int incX, float beta, float* y, int incY);

/** C = alpha * op(A) * op(B) + beta * C, where op(A) is m by k and op(B) is k by n. A zero alpha
 * leaves A and B unread, and a zero beta C. */
void __cblas_sgemm(int order, int transA, int transB, int m, int n, int k, float alpha,
                   const float* a, int lda, const float* b, int ldb, float beta, float* c, int ldc);

/** How many calls had work to do, over all threads and modulo 2^32:
 *
 *   [2] sasum    [3] isamax    [4] sswap    [6] saxpy    [7] srot    [9] sgemv    [11] sgemm
 *   [8] sscal, and sgemv where it only scales y         [10] sgemm where it only scales C
 *
 * The other counters stay zero, as do all of the second array. */
extern uint32_t gTeloqBLASScalarCalls[12];
extern uint32_t gTeloqBLASVectorCalls[12];

QQMATH_END

#endif
