/* Linear algebra over arrays of qFloat, which are 16-byte aligned.
 *
 * Counts are in floats and round down to a multiple of 4: floats left over, and the rows and
 * columns that they would make, are neither read nor written. Nothing is checked or reported.
 *
 * The results are the same on every processor. Each product is rounded before it is added. A sum is
 * kept in four parts, part l taking terms l, l + 4, l + 8, ... in order. Dot products, those of the
 * matrix routines included, start from -0 and end with (p0 + p1) + (p2 + p3). The other sums start
 * from +0 and end with (p0 + p2) + (p1 + p3).
 */
#ifndef QQMATH_LINALG_H
#define QQMATH_LINALG_H

#include "linkage.h"
#include "vectors.h"

QQMATH_BEGIN

/* ---- Vectors of n floats. An output may be an input, but may not overlap one in part. ---- */

/** y = x. */
void qScopy(int n, const qFloat* x, qFloat* y);

/** Exchanges x and y. */
void qSswap(int n, qFloat* x, qFloat* y);

/** x = a * x. */
void qSscal(int n, float a, qFloat* x);

/** y = a * x. */
void qSyax(int n, float a, const qFloat* x, qFloat* y);

/** y = a * x + y. */
void qSaxpy(int n, float a, const qFloat* x, qFloat* y);

/** z = a * x + y. */
void qSzaxpy(int n, float a, const qFloat* x, const qFloat* y, qFloat* z);

/** (x, y) = (c * x + s * y, c * y - s * x). Here x and y must differ. */
void qSrot(int n, qFloat* x, qFloat* y, float c, float s);

/** The dot product. */
float qSdot(int n, const qFloat* x, const qFloat* y);

/** The sum of the elements, and that of their magnitudes. */
float qSsum(int n, const qFloat* x);
float qSasum(int n, const qFloat* x);

/** The Euclidean norm, from squares that may overflow or underflow. */
float qSnorm2(int n, const qFloat* x);

/** The Euclidean norm, from elements divided by the largest, so that their squares do neither. Any
 * NaN gives a NaN; otherwise any infinity gives infinity. */
float qSnrm2(int n, const qFloat* x);

/** The index, from 0, of the first largest or smallest element or, with an a, magnitude. NaNs are
 * skipped. Nothing but NaNs gives UINT32_MAX, and a count below 4 gives 0. */
uint32_t qIsmax(int n, const qFloat* x);
uint32_t qIsmin(int n, const qFloat* x);
uint32_t qIsamax(int n, const qFloat* x);
uint32_t qIsamin(int n, const qFloat* x);

/** Does nothing. */
void qrx_sdot(void);

/* ---- Batches of n vectors of m floats. Vector i starts at qFloat i * m / 4. ---- */

/** Adds float i of a, times vector i of x, to vector i of y. x and y may not overlap. */
void qSnaxpy(int n, int m, const qFloat* a, const qFloat* x, qFloat* y);

/** With d the dot product of vectors i of x and y, modes 1 to 4 set s[i] to d, -d, s[i] + d and
 * s[i] - d. Other modes do nothing. Here n is not rounded down, and s is any array of n floats. */
void qSndot(int n, int m, float* s, int mode, const qFloat* x, const qFloat* y);

/* ---- Matrices ----
 *
 * Rows follow one another without gaps. No output may overlap an input, except where stated.
 *
 * op(A) is A for the form 'N', and its transpose for 'T'. The sizes given are those of op(A),
 * except in qSgemv. That routine does nothing for any other form; the rest look at the low 8 bits
 * only, and take all but 'N' as 'T'.
 *
 * If the width w of a stored matrix is not a multiple of 4, row i starts at qFloat i * w / 4 in the
 * products with a vector, and at qFloat (i / 4) * w + (i % 4) * (w / 4) in the other routines.
 */

/** y = alpha * op(A) * x + beta * y, where A is m by n. A zero beta is still multiplied by y. */
void qSgemv(int form, int m, int n, float alpha, const qFloat* a, const qFloat* x, float beta,
            qFloat* y);

/** y = alpha * A * x + y, where A is m by n; and the same with the transpose of A. */
void qSgemx(int m, int n, float alpha, const qFloat* a, const qFloat* x, qFloat* y);
void qSgemtx(int m, int n, float alpha, const qFloat* a, const qFloat* x, qFloat* y);

/** C = op(A) + op(B) and C = op(A) - op(B), all h by w. */
void qSgeadd(int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c);
void qSgesub(int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c);

/** C = op(A) * op(B), where op(A) is l by m and op(B) is m by n. */
void qSgemul(int l, int m, int n, const qFloat* a, int formA, const qFloat* b, int formB,
             qFloat* c);

/** D = alpha * op(A) * op(B) + beta * C, with the sizes of qSgemul. D may be C. A zero beta is
 * still multiplied by C. */
void qSgemm(int l, int m, int n, float alpha, const qFloat* a, int formA, const qFloat* b,
            int formB, float beta, const qFloat* c, qFloat* d);

/** Transposes A, which is n by n, in place. */
void qSgetmi(int n, qFloat* a);

/** B = the transpose of A, which is h by w. */
void qSgetmo(int h, int w, const qFloat* a, qFloat* b);

/** The outer product: A[i][j] = x[i] * y[j], where A is l by n. */
void qSgevv(int l, int n, const qFloat* x, const qFloat* y, qFloat* a);

QQMATH_END

#endif
