// The checked entry points. Each checks its parameters, returns if there is nothing to do, counts
// the call and hands it to a kernel. A column-major matrix is the row-major one of its transpose.
#include <cstdio>
#include <cstdlib>

#include "linalg/blas/kernels.h"
#include "qqmath/blas.h"

namespace qqmath::QQ_TIER {

namespace {

// The values are indices into gTeloqBLASScalarCalls, so their order must match the slots listed in
// blas.h: asum is 2, gemm is 11. Nothing here counts dot, nrm2 or copy, but they hold places 0, 1
// and 5, and removing one would shift the counters after it.
enum class blasCallSlot { dot, nrm2, asum, iamax, swap, copy, axpy, rot, scal, gemv, gems, gemm };

void count(blasCallSlot slot) {
  // Atomic, so that calls from several threads lose no count; relaxed, because no other memory is
  // ordered by it.
  __atomic_fetch_add(&gTeloqBLASScalarCalls[static_cast<int>(slot)], 1, __ATOMIC_RELAXED);
}

[[noreturn, gnu::cold]] void blasParameterError(const char* routine, int position, const char* name,
                                                int value) {
  std::printf("Teloq BLAS parameter error in %s, parameter #%d, %s, is %d\n", routine, position,
              name, value);
  // Control never comes back, so code after a check may rely on what was checked.
  std::exit(1);
}

// The checks of one routine. Positions count from 1.
struct Checks {
  const char* routine;

  void require(bool holds, int position, const char* name, int value) const {
    if (!holds) blasParameterError(routine, position, name, value);
  }
  void order(int value) const {
    require(value == qBlasRowMajor || value == qBlasColMajor, 1, "order", value);
  }
  void transposition(int position, const char* name, int value) const {
    // One range test is enough because the three constants are consecutive, 111 to 113.
    require(value >= qBlasNoTrans && value <= qBlasConjTrans, position, name, value);
  }
  void size(int position, const char* name, int value) const {
    require(value >= 0, position, name, value);
  }
  void stride(int position, const char* name, int value) const {
    require(value != 0, position, name, value);
  }
  void leading(int position, const char* name, int value, int rowLength) const {
    // The test against 1 matters when rowLength is 0: an empty matrix still needs a positive
    // leading dimension.
    require(value >= 1 && value >= rowLength, position, name, value);
  }

  // The count comes first, and each stride follows its vector.
  void oneVector(int n, int position, int incX) const {
    size(1, "N", n);
    stride(position, "incX", incX);
  }
  void twoVectors(int n, int position, int incX, int incY) const {
    size(1, "N", n);
    // A single element is never stepped from, so a zero stride passes here, though not in
    // oneVector. The count is checked first, so a negative one is still reported.
    if (n < 2) return;
    stride(position, "incX", incX);
    stride(position + 2, "incY", incY);
  }
};

// An operand of a matrix product, with what a report would call its leading dimension.
struct Factor {
  const float* start;
  int leading;
  bool transposed;
  int position;
  const char* name;
};

void __cblas_sgems(int rows, int columns, float beta, float* c, int ldc) {
  // With a beta of 1, C stays as it is and the call is not counted.
  if (beta == 1) return;
  count(blasCallSlot::gems);
  sgemsKernel(rows, columns, {c, ldc}, beta);
}

}  // namespace

size_t __cblas_isamax(int n, const float* x, int incX) {
  Checks{"cblas_isamax"}.oneVector(n, 3, incX);
  if (n == 0) return 0;
  count(blasCallSlot::iamax);
  return isamaxKernel(n, strided(n, x, incX));
}

float __cblas_sasum(int n, const float* x, int incX) {
  Checks{"cblas_sasum"}.oneVector(n, 3, incX);
  if (n == 0) return 0;
  count(blasCallSlot::asum);
  return sasumKernel(n, strided(n, x, incX));
}

void __cblas_saxpy(int n, float alpha, const float* x, int incX, float* y, int incY) {
  Checks{"cblas_saxpy"}.twoVectors(n, 4, incX, incY);
  if (n == 0 || alpha == 0) return;
  count(blasCallSlot::axpy);
  saxpyKernel(n, strided(n, x, incX), strided(n, y, incY), alpha);
}

void __cblas_srot(int n, float* x, int incX, float* y, int incY, float c, float s) {
  Checks{"cblas_srot"}.twoVectors(n, 3, incX, incY);
  if (n == 0) return;
  count(blasCallSlot::rot);
  srotKernel(n, strided(n, x, incX), strided(n, y, incY), c, s);
}

void __cblas_sscal(int n, float alpha, float* x, int incX) {
  Checks{"cblas_sscal"}.oneVector(n, 4, incX);
  if (n == 0 || alpha == 1) return;
  count(blasCallSlot::scal);
  sscalKernel(n, strided(n, x, incX), alpha);
}

void __cblas_sswap(int n, float* x, int incX, float* y, int incY) {
  Checks{"cblas_sswap"}.twoVectors(n, 3, incX, incY);
  if (n == 0) return;
  count(blasCallSlot::swap);
  sswapKernel(n, strided(n, x, incX), strided(n, y, incY));
}

void __cblas_sgemv(int order, int transA, int m, int n, float alpha, const float* a, int lda,
                   const float* x, int incX, float beta, float* y, int incY) {
  const bool rowMajor = order == qBlasRowMajor, transposed = transA != qBlasNoTrans;
  // The shape as it lies in memory: a column-major A of 2 by 3 is stored as 3 rows of 2, so lda
  // must be at least 2.
  const int rows = rowMajor ? m : n, columns = rowMajor ? n : m;
  const Checks check = {"cblas_sgemv"};
  check.order(order);
  check.transposition(2, "transA", transA);
  check.size(3, "M", m);
  check.size(4, "N", n);
  check.stride(9, "incX", incX);
  check.stride(12, "incY", incY);
  check.leading(7, "lda", lda, columns);

  const int lengthX = transposed ? m : n, lengthY = transposed ? n : m;
  if (lengthY == 0) return;
  if (lengthX == 0 || alpha == 0) {
    // sscal multiplies even by zero and would keep a NaN in y, so a zero beta goes to scaleOutput
    // instead and is counted here. sscal does its own counting, and counts nothing for a beta of
    // 1.
    if (beta != 0) return ::__cblas_sscal(lengthY, beta, y, incY);
    count(blasCallSlot::scal);
    return scaleOutput(lengthY, strided(lengthY, y, incY), beta);
  }
  count(blasCallSlot::gemv);
  // Column-major storage is already one transposition. Without transA it therefore needs the T
  // kernel, and with transA the two cancel and the N kernel serves.
  SgemvKernel* const kernel = rowMajor == transposed ? sgemvKernelT : sgemvKernelN;
  kernel(rows, columns, {a, lda}, strided(lengthX, x, incX), strided(lengthY, y, incY),
         {alpha, beta});
}

void __cblas_sgemm(int order, int transA, int transB, int m, int n, int k, float alpha,
                   const float* a, int lda, const float* b, int ldb, float beta, float* c,
                   int ldc) {
  // The transpose of a product is that of the transposes in the other order.
  const bool rowMajor = order == qBlasRowMajor;
  const int rows = rowMajor ? m : n, columns = rowMajor ? n : m;
  Factor p = {a, lda, transA != qBlasNoTrans, 9, "lda"};
  Factor q = {b, ldb, transB != qBlasNoTrans, 11, "ldb"};
  // The transposed flags stay as they are, since storage order and the transposed product cancel
  // out. Position and name travel with each factor, so a report still names the caller's own
  // parameter.
  if (!rowMajor) std::swap(p, q);

  const Checks check = {"cblas_sgemm"};
  check.order(order);
  check.transposition(2, "transA", transA);
  check.transposition(3, "transB", transB);
  check.size(4, "M", m);
  check.size(5, "N", n);
  check.size(6, "K", k);
  // Column-major with m = 2, n = 3, k = 4 and no transposition gives rows = 3 and columns = 2. P
  // is then B and needs ldb >= 4, while Q is A and needs lda >= 2. If both are bad, ldb is
  // reported first.
  check.leading(p.position, p.name, p.leading, p.transposed ? rows : k);
  check.leading(q.position, q.name, q.leading, q.transposed ? k : columns);
  check.leading(14, "ldc", ldc, columns);

  // This follows the checks, so an empty product with a bad parameter still ends the process.
  if (m == 0 || n == 0) return;
  if (k == 0 || alpha == 0) return __cblas_sgems(rows, columns, beta, c, ldc);
  count(blasCallSlot::gemm);
  SgemmKernel* const kernel = p.transposed ? (q.transposed ? sgemmKernelTT : sgemmKernelTN)
                                           : (q.transposed ? sgemmKernelNT : sgemmKernelNN);
  kernel(rows, columns, k, {p.start, p.leading}, {q.start, q.leading}, {c, ldc}, {alpha, beta});
}

}  // namespace qqmath::QQ_TIER
