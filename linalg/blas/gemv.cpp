// A matrix times a vector. Each lane holds one element of the result, and takes its terms in order.
#include <algorithm>

#include "linalg/blas/kernels.h"

namespace qqmath::QQ_TIER {

// Eight rows at a time. The terms of a sum lie along a row, so their blocks are transposed.
QQ_FLATTEN void sgemvKernelN(Index rows, Index columns, RowMajor<const float> a,
                             Strided<const float> x, Strided<float> y, Scaling scaling) {
  using V = Vec<float, 8>;
  for (Index i = 0; i < rows; i += V::lanes) {
    // Lanes beyond the last row repeat it.
    const auto row = arrayOf<V::lanes>([&](int r) { return a[std::min(i + r, rows - 1)]; });
    V sums = emptySum;
    Index j = 0;
    for (; j + 4 <= columns; j += 4) {
      const Float4 factors =
          x.stride == 1 ? load<Float4>(x.first + j) : fourOf([&](int k) { return x[j + k]; });
      const auto products = [&](int top) {
        return arrayOf<4>([&](int r) { return load<Float4>(row[top + r] + j) * factors; });
      };
      sums = join(addInOrder(lowHalf(sums), products(0)), addInOrder(highHalf(sums), products(4)));
    }
    for (; j < columns; ++j) {
      const auto column = [&](int top) { return fourOf([&](int r) { return row[top + r][j]; }); };
      sums = sums + join(column(0), column(4)) * x[j];
    }
    float results[V::lanes];
    store(results, sums);
    scaling.apply(std::min<Index>(V::lanes, rows - i), results, y.from(i));
  }
}

// The sums of many columns wait on the stack, so that the matrix is read along a few rows at a time
// and not down its whole height.
QQ_FLATTEN void sgemvKernelT(Index rows, Index columns, RowMajor<const float> a,
                             Strided<const float> x, Strided<float> y, Scaling scaling) {
  constexpr Index bandWidth = 1024, bandHeight = 16;
  alignas(16) float sums[bandWidth];
  for (Index left = 0; left < columns; left += bandWidth) {
    const Index width = std::min(bandWidth, columns - left);
    for (Index top = 0; top < rows; top += bandHeight) {
      const Index bottom = std::min(top + bandHeight, rows);
      inStrips<32>(width, [&]<class V>(Index j, V) {
        V strip = top == 0 ? V(emptySum) : load<V>(sums + j);
        for (Index i = top; i < bottom; ++i) strip = strip + load<V>(a[i] + left + j) * x[i];
        store(sums + j, strip);
      });
    }
    scaling.apply(width, sums, y.from(left));
  }
}

}  // namespace qqmath::QQ_TIER
