// A matrix times a vector. Each lane holds one element of the result, and takes its terms in order.
#include <algorithm>

#include "linalg/blas/kernels.h"

namespace qqmath::QQ_TIER {

namespace {

using Lanes = Vec<float, 8>;

// Eight rows' sums, one in each lane.
class RowGroup {
 public:
  RowGroup(Index first, Index rows, RowMajor<const float> a)
      : first(first), row(arrayOf<8>([&](int r) { return a[std::min(first + r, rows - 1)]; })) {}

  // Adds the terms of columns j to j + 3.
  void add4(Index j, Strided<const float> x) {
    const Float4 four =
        x.stride == 1 ? load<Float4>(x.first + j) : fourOf([&](int k) { return x[j + k]; });
    const Lanes factors = join(four, four);
    // Rows r and r + 4 share a vector, so that its columns come out in lane order.
    const auto products = arrayOf<4>([&](int r) {
      return join(load<Float4>(row[r] + j), load<Float4>(row[r + 4] + j)) * factors;
    });
    const auto terms = transposed(products);
    sums = sums + terms[0] + terms[1] + terms[2] + terms[3];
  }

  void add(Index j, Strided<const float> x) {
    const auto column = [&](int top) { return fourOf([&](int r) { return row[top + r][j]; }); };
    sums = sums + join(column(0), column(4)) * x[j];
  }

  void addFrom(Index j, Index end, Strided<const float> x) {
    for (; j + 4 <= end; j += 4) add4(j, x);
    for (; j < end; ++j) add(j, x);
  }

  // Rows beyond the last repeat it, and are left out.
  void finish(Index rows, Strided<float> y, Scaling scaling) const {
    float results[Lanes::lanes];
    store(results, sums);
    scaling.apply(std::min<Index>(Lanes::lanes, rows - first), results, y.from(first));
  }

 private:
  Index first;
  std::array<const float*, 8> row;
  Lanes sums = emptySum;
};

}  // namespace

// Two groups of eight rows advance together, one in the first half of the columns and one in the
// second: that keeps two chains of additions in flight, and their rows apart in the cache even when
// the leading dimension is a power of two.
QQ_FLATTEN void sgemvKernelN(Index rows, Index columns, RowMajor<const float> a,
                             Strided<const float> x, Strided<float> y, Scaling scaling) {
  const Index half = columns / 8 * 4;
  RowGroup behind(0, rows, a);
  for (Index i = 0; i < rows + Lanes::lanes; i += Lanes::lanes) {
    const bool leading = i < rows;
    const bool trailing = i > 0;
    RowGroup ahead(std::min(i, rows - 1), rows, a);
    for (Index j = 0; j < half; j += 4) {
      if (leading) ahead.add4(j, x);
      if (trailing) behind.add4(half + j, x);
    }
    if (trailing) {
      behind.addFrom(2 * half, columns, x);
      behind.finish(rows, y, scaling);
    }
    behind = ahead;
  }
}

// The sums of many columns wait on the stack, so that the matrix is read along a few rows at a time
// and not down its whole height. Few rows keep the reads to few streams. Where a row is wider than
// the sums, its reads break off at the edge of each band, and the processor's own fetching of what
// follows starts afresh each time: then the next rows are fetched ahead of their use.
QQ_FLATTEN void sgemvKernelT(Index rows, Index columns, RowMajor<const float> a,
                             Strided<const float> x, Strided<float> y, Scaling scaling) {
  // Eight registers of sums keep enough additions in flight.
  constexpr int stripWidth = 8 * registerBytes / sizeof(float);
  constexpr Index bandWidth = 1024, bandHeight = 4;
  alignas(16) float sums[bandWidth];
  const Index ahead = columns > bandWidth ? bandHeight : 0;
  for (Index left = 0; left < columns; left += bandWidth) {
    const Index width = std::min(bandWidth, columns - left);
    for (Index top = 0; top < rows; top += bandHeight) {
      const Index bottom = std::min(top + bandHeight, rows);
      inStrips<stripWidth>(width, [&]<class V>(Index j, V) {
        V strip = top == 0 ? V(emptySum) : load<V>(sums + j);
        for (Index i = top; i < bottom; ++i) strip = strip + load<V>(a[i] + left + j) * x[i];
        store(sums + j, strip);
        // The same columns of the next rows, a line of the cache at a time.
        for (Index i = bottom; i < std::min(bottom + ahead, rows); ++i) {
          for (int k = 0; k < V::lanes; k += 64 / sizeof(float))
            __builtin_prefetch(a[i] + left + j + k);
        }
      });
    }
    scaling.apply(width, sums, y.from(left));
  }
}

}  // namespace qqmath::QQ_TIER
