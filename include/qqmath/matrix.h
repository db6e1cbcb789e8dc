/* Products of square matrices and vectors of 4, 8, 16 or 32 elements a side.
 *
 * Names that begin with s take floats, with d doubles, and with q floats in arrays of qFloat, which
 * are 16-byte aligned. Matrices are stored row after row without gaps. The operands may overlap
 * each other. The result may not overlap them, but may be the very same array as one where that is
 * stated.
 *
 * The results are the same on every processor and at any alignment. Each product p[k] is rounded,
 * and they are added in the order of k unless another is stated. To add in pairs is to add
 * neighbours, then neighbouring sums, and so on: (p[0] + p[1]) + (p[2] + p[3]).
 */
#ifndef QQMATH_MATRIX_H
#define QQMATH_MATRIX_H

#include "linkage.h"
#include "vectors.h"

QQMATH_BEGIN

/* ---- y = x * A, for a row vector x ---- */

/** y may be x. */
void sMultVecMat_4x4(const float* x, const float* a, float* y);
void sMultVecMat_8x8(const float* x, const float* a, float* y);
void sMultVecMat_16x16(const float* x, const float* a, float* y);
void dMultVecMat_4x4(const double* x, const double* a, double* y);
void dMultVecMat_8x8(const double* x, const double* a, double* y);
void qMultVecMat_4x4(const qFloat* x, const qFloat* a, qFloat* y);
void qMultVecMat_8x8(const qFloat* x, const qFloat* a, qFloat* y);
void qMultVecMat_16x16(const qFloat* x, const qFloat* a, qFloat* y);

/** y is an array of its own. */
void dMultVecMat_16x16(const double* x, const double* a, double* y);
void dMultVecMat_32x32(const double* x, const double* a, double* y);
void qMultVecMat_32x32(const qFloat* x, const qFloat* a, qFloat* y);

/** y is an array of its own. Each half of the products gives eight sums p[k] + p[k + 8], which are
 * added in pairs; then the halves are added. */
void sMultVecMat_32x32(const float* x, const float* a, float* y);

/* ---- y = A * x, for a column vector x ---- */

/** y may be x. */
void sMultMatVec_4x4(const float* a, const float* x, float* y);
void sMultMatVec_8x8(const float* a, const float* x, float* y);
void sMultMatVec_16x16(const float* a, const float* x, float* y);

/** y is an array of its own. The order is that of sMultVecMat_32x32, but the sums are doubles. That
 * of the first half is rounded to a float before the second is added. */
void sMultMatVec_32x32(const float* a, const float* x, float* y);

/** The even products are added in pairs, and the odd ones, and then the two sums. y may be x for
 * the size 4. */
void dMultMatVec_4x4(const double* a, const double* x, double* y);
void dMultMatVec_8x8(const double* a, const double* x, double* y);
void dMultMatVec_16x16(const double* a, const double* x, double* y);
void dMultMatVec_32x32(const double* a, const double* x, double* y);

/** The products of each lane are added in pairs, and then the four sums. y may be x for the sizes 4
 * and 8. */
void qMultMatVec_4x4(const qFloat* a, const qFloat* x, qFloat* y);
void qMultMatVec_8x8(const qFloat* a, const qFloat* x, qFloat* y);
void qMultMatVec_16x16(const qFloat* a, const qFloat* x, qFloat* y);
void qMultMatVec_32x32(const qFloat* a, const qFloat* x, qFloat* y);

/* ---- C = A * B ---- */

/** C may be A, B or both. */
void qMultMatMat_4x4(const qFloat* a, const qFloat* b, qFloat* c);

/** C may be A. */
void sMultMatMat_4x4(const float* a, const float* b, float* c);
void sMultMatMat_8x8(const float* a, const float* b, float* c);
void sMultMatMat_16x16(const float* a, const float* b, float* c);
void dMultMatMat_4x4(const double* a, const double* b, double* c);
void dMultMatMat_8x8(const double* a, const double* b, double* c);
void qMultMatMat_8x8(const qFloat* a, const qFloat* b, qFloat* c);
void qMultMatMat_16x16(const qFloat* a, const qFloat* b, qFloat* c);

/** C is an array of its own. */
void sMultMatMat_32x32(const float* a, const float* b, float* c);
void dMultMatMat_16x16(const double* a, const double* b, double* c);
void dMultMatMat_32x32(const double* a, const double* b, double* c);
void qMultMatMat_32x32(const qFloat* a, const qFloat* b, qFloat* c);

QQMATH_END

#endif
