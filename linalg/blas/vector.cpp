// The kernels over strided vectors. Their results are those of a plain loop over the elements,
// which gives way to whole registers wherever no caller could tell.
#include <algorithm>
#include <cmath>

#include "linalg/blas/kernels.h"
#include "linalg/extreme.h"

namespace qqmath::QQ_TIER {
namespace {

// Whether the elements of each vector are adjacent, and no step reads what another has written.
template <class T>
bool independent(Index n, Strided<T> x, Strided<float> y) {
  const auto gap = reinterpret_cast<intptr_t>(x.first) - reinterpret_cast<intptr_t>(y.first);
  return x.stride == y.stride && std::abs(x.stride) == 1 &&
         (gap == 0 || std::abs(gap) >= n * Index{sizeof(float)});
}

// Calls step(V(), x, y) with the addresses of as many elements as V has lanes.
template <class T>
QQ_FLATTEN void forEachPair(Index n, Strided<T> x, Strided<float> y, auto step) {
  Index i = 0;
  if (independent(n, x, y)) {
    const Index lowest = x.stride > 0 ? 0 : n - 1, inVectors = n / 4 * 4;
    x = {&x[lowest], 1}, y = {&y[lowest], 1};
#pragma GCC unroll 4
    for (; i < inVectors; i += 4) step(Float4(), &x[i], &y[i]);
  }
  for (; i < n; ++i) step(Vec<float, 1>(), &x[i], &y[i]);
}

}  // namespace

float sasumKernel(Index n, Strided<const float> x) {
  double sum = emptySum;
  for (Index i = 0; i < n; ++i) sum += std::fabs(x[i]);
  return static_cast<float>(sum);
}

Index isamaxKernel(Index n, Strided<const float> x) {
  const Index inVectors = x.stride == 1 ? n / 4 * 4 : 0;
  float largest = std::max(0.0f, largestKey(inVectors, x.first, magnitude));
  Index at = largest > 0 ? firstWithKey(largest, inVectors, x.first, magnitude) : 0;
  for (Index i = inVectors; i < n; ++i) {
    if (std::fabs(x[i]) > largest) largest = std::fabs(x[i]), at = i;
  }
  return x.stride > 0 ? at : n - 1 - at;
}

void sswapKernel(Index n, Strided<float> xs, Strided<float> ys) {
  forEachPair(n, xs, ys, []<class V>(V, float* x, float* y) {
    const V u = load<V>(x), v = load<V>(y);
    store(x, v);
    store(y, u);
  });
}

void saxpyKernel(Index n, Strided<const float> xs, Strided<float> ys, float alpha) {
  forEachPair(n, xs, ys, [=]<class V>(V, const float* x, float* y) {
    store(y, load<V>(x) * alpha + load<V>(y));
  });
}

void srotKernel(Index n, Strided<float> xs, Strided<float> ys, float c, float s) {
  forEachPair(n, xs, ys, [=]<class V>(V, float* x, float* y) {
    const V u = load<V>(x), v = load<V>(y);
    store(x, c * u + s * v);
    store(y, c * v - s * u);
  });
}

void sscalKernel(Index n, Strided<float> xs, float alpha) {
  forEachPair(n, xs, xs, [=]<class V>(V, float* x, float*) { store(x, load<V>(x) * alpha); });
}

void scaleOutput(Index n, Strided<float> y, float beta) {
  if (beta != 0) return sscalKernel(n, y, beta);
  for (Index i = 0; i < n; ++i) y[i] = 0;
}

void sgemsKernel(Index rows, Index columns, RowMajor<float> c, float beta) {
  for (Index i = 0; i < rows; ++i) scaleOutput(columns, {c[i], 1}, beta);
}

}  // namespace qqmath::QQ_TIER
