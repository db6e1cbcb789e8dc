// The kernels over strided vectors. Their results are those of a plain loop over the elements,
// which gives way to whole registers wherever no caller could tell.
#include <algorithm>
#include <cmath>

#include "linalg/blas/kernels.h"
#include "linalg/extreme.h"

namespace qqmath::QQ_TIER {
namespace {

// The widest step of the kernels below: one register. Two xmm at once are slower.
constexpr int width = registerBytes / sizeof(float);

// Whether steps of `width` elements at once, in the order of the elements, give what the plain loop
// gives. The elements of each vector must be adjacent. Where the vectors share memory, x_i is
// y_(i + lag), and a step must not hold both an element and one that an earlier element of it
// would have written: y_(i + lag) when the lag is negative, and x_i, which is written too by a
// kernel that writes x, when it is positive.
template <class T>
bool independent(Index n, Strided<T> x, Strided<float> y, bool writesX) {
  if (x.stride != y.stride || std::abs(x.stride) != 1) return false;
  const Index gap = reinterpret_cast<intptr_t>(x.first) - reinterpret_cast<intptr_t>(y.first);
  if (std::abs(gap) >= n * Index{sizeof(float)}) return true;
  if (gap % Index{sizeof(float)} != 0) return false;
  const Index lag = gap / Index{sizeof(float)} * x.stride;
  return lag == 0 || lag <= -width || lag >= (writesX ? width : 1);
}

// Calls step(V(), x, y) with the lowest addresses of as many elements as V has lanes, which the
// step reads before it writes any.
template <class T>
QQ_FLATTEN void forEachPair(Index n, Strided<T> x, Strided<float> y, bool writesX, auto step) {
  if (!independent(n, x, y, writesX)) {
    for (Index i = 0; i < n; ++i) step(Vec<float, 1>(), &x[i], &y[i]);
    return;
  }
  const auto steps = [&]<class V>(Index i, V) {
    const Index lowest = x.stride > 0 ? i : i + V::lanes - 1;
    step(V(), &x[lowest], &y[lowest]);
  };
  Index i = 0;
#pragma GCC unroll 4
  for (; i + width <= n; i += width) steps(i, Vec<float, width>());
  inStrips<width>(n, steps, i);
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
  forEachPair(n, xs, ys, true, []<class V>(V, float* x, float* y) {
    const V u = load<V>(x), v = load<V>(y);
    store(x, v);
    store(y, u);
  });
}

void saxpyKernel(Index n, Strided<const float> xs, Strided<float> ys, float alpha) {
  forEachPair(n, xs, ys, false, [=]<class V>(V, const float* x, float* y) {
    store(y, load<V>(x) * alpha + load<V>(y));
  });
}

void srotKernel(Index n, Strided<float> xs, Strided<float> ys, float c, float s) {
  forEachPair(n, xs, ys, true, [=]<class V>(V, float* x, float* y) {
    const V u = load<V>(x), v = load<V>(y);
    store(x, c * u + s * v);
    store(y, c * v - s * u);
  });
}

void sscalKernel(Index n, Strided<float> xs, float alpha) {
  forEachPair(n, xs, xs, true, [=]<class V>(V, float* x, float*) { store(x, load<V>(x) * alpha); });
}

void scaleOutput(Index n, Strided<float> y, float beta) {
  if (beta != 0) return sscalKernel(n, y, beta);
  for (Index i = 0; i < n; ++i) y[i] = 0;
}

void sgemsKernel(Index rows, Index columns, RowMajor<float> c, float beta) {
  for (Index i = 0; i < rows; ++i) scaleOutput(columns, {c[i], 1}, beta);
}

}  // namespace qqmath::QQ_TIER
