// The exports of the linear algebra, each bound on its first call to the code of the widest tier
// that the processor has. Every tier gives the same bits, since each sum keeps its order whatever
// the width of the registers that hold it. AVX2 code serves the AVX-512 processors too.
#include "dispatch/slot.h"
#include "platform/capabilities.h"
#include "qqmath/blas.h"
#include "qqmath/linalg.h"
#include "qqmath/matrix.h"

// A program that names these gets its own copy when it is loaded, so they must stay preemptible.
uint32_t gTeloqBLASScalarCalls[12];
// Static storage starts these counters at zero, as it does those above. The length is part of the
// binary interface: a program that holds its own copy had room set aside for the size known when
// it was linked, here 12 elements of 4 bytes, or 48 bytes, so a longer array would not fit in the
// copy of a program built earlier. The name has to keep external linkage as well. If the library
// bound its own uses locally, it would work on its own array while such a program looked at the
// copy.
uint32_t gTeloqBLASVectorCalls[12];

// The body is empty, so a call reads and changes nothing. As no work here depends on the
// processor, it needs neither a resolver nor an implementation in the tier namespaces, and is
// defined once, directly.
void qrx_sdot() {}

// Declares the implementation of an export in one tier.
// clang-format off
#define QQ_IN_TIER_NAMED(tier, name) namespace qqmath::tier { decltype(::name) name; }
// clang-format on

#define QQ_TIERED(Result, name, parameters, arguments)                         \
  QQ_IN_TIER_NAMED(baseline, name)                                             \
  QQ_IN_TIER_NAMED(avx, name)                                                  \
  QQ_IN_TIER_NAMED(avx2, name)                                                 \
  static auto name##_resolver() {                                              \
    const qqmath::Tier tier = qqmath::bestTier();                              \
    if (tier == qqmath::Tier::baseline) return qqmath::baseline::name;         \
    return tier == qqmath::Tier::avx ? qqmath::avx::name : qqmath::avx2::name; \
  }                                                                            \
  QQ_ENTRY_STUB(Result, name, name##_resolver, parameters, arguments)

// The fixed-size products differ only in name and element type, so one signature serves them all.
// The operands come in the order that the name gives: for VecMat the vector is first, for MatVec
// the matrix. The size in the name counts scalars, not elements of T. A qFloat holds four floats,
// so qMultMatVec_8x8 reads 64 / 4 = 16 qFloats of matrix and 8 / 4 = 2 of vector, and writes 2,
// where dMultMatVec_8x8 reads 64 and 8 doubles and writes 8.
#define QQ_TIERED_PRODUCT(name, T) \
  QQ_TIERED(void, name, (const T* first, const T* second, T* result), (first, second, result))

// Each entry yields three declarations, a resolver and a stub. The declarations take their type
// from the global one through decltype, so a header must declare the name first, without
// overloads, and each tier must define it or the link fails. The resolver tests for baseline, then
// avx, and any other tier gets avx2. Parentheses keep the commas of a parameter list within one
// macro argument. The last list repeats the parameter names in their order, and QQ_TIERED does not
// compare the two: m and n swapped in one of them is not caught there, since both are int.
QQ_TIERED(void, qScopy, (int n, const qFloat* x, qFloat* y), (n, x, y))
QQ_TIERED(void, qSswap, (int n, qFloat* x, qFloat* y), (n, x, y))
QQ_TIERED(void, qSscal, (int n, float a, qFloat* x), (n, a, x))
QQ_TIERED(void, qSyax, (int n, float a, const qFloat* x, qFloat* y), (n, a, x, y))
QQ_TIERED(void, qSaxpy, (int n, float a, const qFloat* x, qFloat* y), (n, a, x, y))
QQ_TIERED(void, qSzaxpy, (int n, float a, const qFloat* x, const qFloat* y, qFloat* z),
          (n, a, x, y, z))
QQ_TIERED(void, qSrot, (int n, qFloat* x, qFloat* y, float c, float s), (n, x, y, c, s))
QQ_TIERED(float, qSdot, (int n, const qFloat* x, const qFloat* y), (n, x, y))
QQ_TIERED(float, qSsum, (int n, const qFloat* x), (n, x))
QQ_TIERED(float, qSasum, (int n, const qFloat* x), (n, x))
QQ_TIERED(float, qSnorm2, (int n, const qFloat* x), (n, x))
QQ_TIERED(float, qSnrm2, (int n, const qFloat* x), (n, x))
QQ_TIERED(uint32_t, qIsmax, (int n, const qFloat* x), (n, x))
QQ_TIERED(uint32_t, qIsmin, (int n, const qFloat* x), (n, x))
QQ_TIERED(uint32_t, qIsamax, (int n, const qFloat* x), (n, x))
QQ_TIERED(uint32_t, qIsamin, (int n, const qFloat* x), (n, x))
QQ_TIERED(void, qSnaxpy, (int n, int m, const qFloat* a, const qFloat* x, qFloat* y),
          (n, m, a, x, y))
QQ_TIERED(void, qSndot, (int n, int m, float* s, int mode, const qFloat* x, const qFloat* y),
          (n, m, s, mode, x, y))
QQ_TIERED(void, qSgemv,
          (int form, int m, int n, float alpha, const qFloat* a, const qFloat* x, float beta,
           qFloat* y),
          (form, m, n, alpha, a, x, beta, y))
QQ_TIERED(void, qSgemx, (int m, int n, float alpha, const qFloat* a, const qFloat* x, qFloat* y),
          (m, n, alpha, a, x, y))
QQ_TIERED(void, qSgemtx, (int m, int n, float alpha, const qFloat* a, const qFloat* x, qFloat* y),
          (m, n, alpha, a, x, y))
QQ_TIERED(void, qSgeadd,
          (int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c),
          (h, w, a, formA, b, formB, c))
QQ_TIERED(void, qSgesub,
          (int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c),
          (h, w, a, formA, b, formB, c))
QQ_TIERED(void, qSgemul,
          (int l, int m, int n, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c),
          (l, m, n, a, formA, b, formB, c))
QQ_TIERED(void, qSgemm,
          (int l, int m, int n, float alpha, const qFloat* a, int formA, const qFloat* b, int formB,
           float beta, const qFloat* c, qFloat* d),
          (l, m, n, alpha, a, formA, b, formB, beta, c, d))
QQ_TIERED(void, qSgetmi, (int n, qFloat* a), (n, a))
QQ_TIERED(void, qSgetmo, (int h, int w, const qFloat* a, qFloat* b), (h, w, a, b))
QQ_TIERED(void, qSgevv, (int l, int n, const qFloat* x, const qFloat* y, qFloat* a),
          (l, n, x, y, a))
QQ_TIERED(size_t, __cblas_isamax, (int n, const float* x, int incX), (n, x, incX))
QQ_TIERED(float, __cblas_sasum, (int n, const float* x, int incX), (n, x, incX))
QQ_TIERED(void, __cblas_saxpy, (int n, float alpha, const float* x, int incX, float* y, int incY),
          (n, alpha, x, incX, y, incY))
QQ_TIERED(void, __cblas_srot, (int n, float* x, int incX, float* y, int incY, float c, float s),
          (n, x, incX, y, incY, c, s))
QQ_TIERED(void, __cblas_sscal, (int n, float alpha, float* x, int incX), (n, alpha, x, incX))
QQ_TIERED(void, __cblas_sswap, (int n, float* x, int incX, float* y, int incY),
          (n, x, incX, y, incY))
QQ_TIERED(void, __cblas_sgemv,
          (int order, int transA, int m, int n, float alpha, const float* a, int lda,
           const float* x, int incX, float beta, float* y, int incY),
          (order, transA, m, n, alpha, a, lda, x, incX, beta, y, incY))
QQ_TIERED(void, __cblas_sgemm,
          (int order, int transA, int transB, int m, int n, int k, float alpha, const float* a,
           int lda, const float* b, int ldb, float beta, float* c, int ldc),
          (order, transA, transB, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc))

QQ_TIERED_PRODUCT(sMultVecMat_4x4, float)
QQ_TIERED_PRODUCT(sMultVecMat_8x8, float)
QQ_TIERED_PRODUCT(sMultVecMat_16x16, float)
QQ_TIERED_PRODUCT(sMultVecMat_32x32, float)
QQ_TIERED_PRODUCT(sMultMatVec_4x4, float)
QQ_TIERED_PRODUCT(sMultMatVec_8x8, float)
QQ_TIERED_PRODUCT(sMultMatVec_16x16, float)
QQ_TIERED_PRODUCT(sMultMatVec_32x32, float)
QQ_TIERED_PRODUCT(sMultMatMat_4x4, float)
QQ_TIERED_PRODUCT(sMultMatMat_8x8, float)
QQ_TIERED_PRODUCT(sMultMatMat_16x16, float)
QQ_TIERED_PRODUCT(sMultMatMat_32x32, float)
QQ_TIERED_PRODUCT(dMultVecMat_4x4, double)
QQ_TIERED_PRODUCT(dMultVecMat_8x8, double)
QQ_TIERED_PRODUCT(dMultVecMat_16x16, double)
QQ_TIERED_PRODUCT(dMultVecMat_32x32, double)
QQ_TIERED_PRODUCT(dMultMatVec_4x4, double)
QQ_TIERED_PRODUCT(dMultMatVec_8x8, double)
QQ_TIERED_PRODUCT(dMultMatVec_16x16, double)
QQ_TIERED_PRODUCT(dMultMatVec_32x32, double)
QQ_TIERED_PRODUCT(dMultMatMat_4x4, double)
QQ_TIERED_PRODUCT(dMultMatMat_8x8, double)
QQ_TIERED_PRODUCT(dMultMatMat_16x16, double)
QQ_TIERED_PRODUCT(dMultMatMat_32x32, double)
QQ_TIERED_PRODUCT(qMultVecMat_4x4, qFloat)
QQ_TIERED_PRODUCT(qMultVecMat_8x8, qFloat)
QQ_TIERED_PRODUCT(qMultVecMat_16x16, qFloat)
QQ_TIERED_PRODUCT(qMultVecMat_32x32, qFloat)
QQ_TIERED_PRODUCT(qMultMatVec_4x4, qFloat)
QQ_TIERED_PRODUCT(qMultMatVec_8x8, qFloat)
QQ_TIERED_PRODUCT(qMultMatVec_16x16, qFloat)
QQ_TIERED_PRODUCT(qMultMatVec_32x32, qFloat)
QQ_TIERED_PRODUCT(qMultMatMat_4x4, qFloat)
QQ_TIERED_PRODUCT(qMultMatMat_8x8, qFloat)
QQ_TIERED_PRODUCT(qMultMatMat_16x16, qFloat)
QQ_TIERED_PRODUCT(qMultMatMat_32x32, qFloat)
