// The obvious loops that the linear algebra races against. linalg_loops.cpp is compiled for each
// tier, as the library is.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "platform/tier.h"

namespace qqmath::bench {

// A product of fixed sizes, which the compiler is told, with a result that overlaps nothing.
template <class T>
using FixedLoop = void (*)(const T* a, const T* b, T* c);

// For n = 4, 8, 16 and 32: a vector by an n x n matrix, such a matrix by a vector, and two of them.
template <class T>
using FixedLoops = std::array<std::array<FixedLoop<T>, 3>, 4>;

struct LinalgLoops {
  void (*axpy)(int n, float a, const float* x, float* y);
  void (*scal)(int n, float a, float* x);
  void (*rot)(int n, float* x, float* y, float c, float s);
  void (*swap)(int n, float* x, float* y);
  float (*dot)(int n, const float* x, const float* y);
  float (*asum)(int n, const float* x);
  size_t (*iamax)(int n, const float* x);

  // C = op(A) op(B), where op(A) is rows x n and op(B) is n x columns, each stored by rows. The
  // index is whether A is transposed, then whether B is.
  using Product = void (*)(int rows, int n, int columns, const float* a, const float* b, float* c);
  std::array<std::array<Product, 2>, 2> product;

  std::tuple<FixedLoops<float>, FixedLoops<double>> fixed;
};

template <Tier>
LinalgLoops linalgLoopsOf();

}  // namespace qqmath::bench
