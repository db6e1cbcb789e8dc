// The computations behind the checked entry points. They check nothing, take counts of at least 1,
// and know only row-major matrices.
#pragma once

#include "linalg/block.h"

namespace qqmath::QQ_TIER {

// A vector, from its element 0.
template <class T>
struct Strided {
  T* first;
  Index stride;

  T& operator[](Index i) const { return first[i * stride]; }
  Strided from(Index i) const { return {first + i * stride, stride}; }
};

// Callers give the lowest address, which holds the last element if the stride is negative.
template <class T>
Strided<T> strided(Index n, T* lowest, Index stride) {
  return {stride < 0 ? lowest - (n - 1) * stride : lowest, stride};
}

// The leading dimension is the distance between rows.
template <class T>
struct RowMajor {
  T* start;
  Index leading;

  T* operator[](Index row) const { return start + row * leading; }
};

// How sums of products enter an output: as alpha * sum + beta * output.
struct Scaling {
  float alpha, beta;

  // A zero beta leaves the output unread.
  void apply(Index n, const float* sums, Strided<float> output) const {
    const auto update = [*this]<class V>(float* y, V sum) {
      store(y, beta == 0 ? sum * alpha : load<V>(y) * beta + sum * alpha);
    };
    if (output.stride == 1) {
      inStrips<4>(n, [=]<class V>(Index i, V) { update(output.first + i, load<V>(sums + i)); });
    } else {
      for (Index i = 0; i < n; ++i) update(&output[i], load<Vec<float, 1>>(sums + i));
    }
  }
};

float sasumKernel(Index n, Strided<const float> x);
Index isamaxKernel(Index n, Strided<const float> x);
void sswapKernel(Index n, Strided<float> x, Strided<float> y);
void saxpyKernel(Index n, Strided<const float> x, Strided<float> y, float alpha);
void srotKernel(Index n, Strided<float> x, Strided<float> y, float c, float s);
void sscalKernel(Index n, Strided<float> x, float alpha);

// These two scale an output that need not have been set: a zero beta stores zeros.
void scaleOutput(Index n, Strided<float> y, float beta);
void sgemsKernel(Index rows, Index columns, RowMajor<float> c, float beta);

// A * x, and the same with the transpose of A, which has that many rows and columns as stored.
using SgemvKernel = void(Index rows, Index columns, RowMajor<const float> a, Strided<const float> x,
                         Strided<float> y, Scaling scaling);
SgemvKernel sgemvKernelN, sgemvKernelT;

// P * Q with that many rows and columns, and `depth` terms in each sum. A T stands for an operand
// that is stored transposed.
using SgemmKernel = void(Index rows, Index columns, Index depth, RowMajor<const float> p,
                         RowMajor<const float> q, RowMajor<float> c, Scaling scaling);
SgemmKernel sgemmKernelNN, sgemmKernelTN, sgemmKernelNT, sgemmKernelTT;

}  // namespace qqmath::QQ_TIER
