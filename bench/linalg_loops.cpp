/*
 * Plain scalar loops over vectors and matrices, handed out as one table of function pointers for
 * callers to time against. The loops sit in an unnamed namespace, so each tier's build keeps its
 * own, and the table function is instantiated at the end for the tier being built. Sizes come as
 * arguments in the general loops and as template arguments in the fixed ones.
 */
#include "bench/linalg_loops.h"

#include <cmath>

#include "simd/tier.h"

namespace qqmath::bench {
namespace {

using namespace qqmath::QQ_TIER;

// No function templates of the standard library here: the linker would keep one tier's copy of
// each, and hand it to all.

void axpyLoop(int n, float a, const float* x, float* y) {
  for (int i = 0; i < n; ++i) y[i] += a * x[i];
}

void scalLoop(int n, float a, float* x) {
  for (int i = 0; i < n; ++i) x[i] *= a;
}

void rotLoop(int n, float* x, float* y, float c, float s) {
  for (int i = 0; i < n; ++i) {
    // Both old values are read first, since each new one depends on both.
    const float u = x[i], v = y[i];
    x[i] = c * u + s * v, y[i] = c * v - s * u;
  }
}

void swapLoop(int n, float* x, float* y) {
  for (int i = 0; i < n; ++i) {
    const float u = x[i];
    x[i] = y[i], y[i] = u;
  }
}

float dotLoop(int n, const float* x, const float* y) {
  float sum = 0;
  for (int i = 0; i < n; ++i) sum += x[i] * y[i];
  return sum;
}

float asumLoop(int n, const float* x) {
  // Summing in double and rounding once at the end keeps long sums accurate.
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += std::fabs(x[i]);
  return static_cast<float>(sum);
}

size_t iamaxLoop(int n, const float* x) {
  size_t first = 0;
  for (int i = 1; i < n; ++i) {
    // The strict comparison keeps the earliest of equal magnitudes: {1, -3, 3} gives 1, counted
    // from 0. An empty vector also gives 0.
    if (std::fabs(x[i]) > std::fabs(x[first])) first = i;
  }
  return first;
}

// Each element of C is one sum from its first term to its last. The innermost loop runs along the
// rows of B where it can, as a programmer would write it.
template <bool transposedA, bool transposedB>
void productLoop(int rows, int n, int columns, const float* a, const float* b,
                 float* __restrict c) {
  // A transposed operand is stored as n x rows. With rows = 2 and n = 3, element (1, 1) is a[4] as
  // it stands and a[3] transposed.
  const auto elementOfA = [=](int i, int k) { return a[transposedA ? k * rows + i : i * n + k]; };
  const auto elementOfB = [=](int k, int j) {
    return b[transposedB ? j * n + k : k * columns + j];
  };
  for (int i = 0; i < rows; ++i) {
    float* const row = c + i * columns;
    if constexpr (transposedB) {
      for (int j = 0; j < columns; ++j) {
        float sum = 0;
        for (int k = 0; k < n; ++k) sum += elementOfA(i, k) * elementOfB(k, j);
        row[j] = sum;
      }
    } else {
      // The row gathers its sums in place, so it must start from zero whatever c held.
      for (int j = 0; j < columns; ++j) row[j] = 0;
      for (int k = 0; k < n; ++k) {
        const float x = elementOfA(i, k);
        for (int j = 0; j < columns; ++j) row[j] += x * elementOfB(k, j);
      }
    }
  }
}

template <int rows, int n, int columns, class T>
void fixedLoop(const T* a, const T* b, T* __restrict c) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      // Starting from the first product needs n to be at least 1.
      T sum = a[i * n] * b[j];
      for (int k = 1; k < n; ++k) sum += a[i * n + k] * b[k * columns + j];
      c[i * columns + j] = sum;
    }
  }
}

template <class T, int n>
constexpr std::array<FixedLoop<T>, 3> fixedLoopsOf = {fixedLoop<1, n, n, T>, fixedLoop<n, n, 1, T>,
                                                      fixedLoop<n, n, n, T>};

// Ordered by size, so that log2(n) - 2 is the index: 4 gives 0 and 32 gives 3.
template <class T>
constexpr FixedLoops<T> allFixedLoops = {fixedLoopsOf<T, 4>, fixedLoopsOf<T, 8>,
                                         fixedLoopsOf<T, 16>, fixedLoopsOf<T, 32>};

}  // namespace

template <Tier>
LinalgLoops linalgLoopsOf() {
  return {axpyLoop,
          scalLoop,
          rotLoop,
          swapLoop,
          dotLoop,
          asumLoop,
          iamaxLoop,
          {{{productLoop<false, false>, productLoop<false, true>},
            {productLoop<true, false>, productLoop<true, true>}}},
          {allFixedLoops<float>, allFixedLoops<double>}};
}

template LinalgLoops linalgLoopsOf<tier>();

}  // namespace qqmath::bench
