// A matrix times a matrix, with the factors of P broadcast one by one.
#include "linalg/blas/kernels.h"
#include "linalg/product.h"

namespace qqmath::QQ_TIER {
namespace {

using namespace product;

constexpr Index panelWidth = 16;

// A matrix as the product reads or writes it. One of its steps is 1.
template <class T>
struct Matrix {
  T* start;
  Index down, across;

  T& operator()(Index i, Index j) const { return start[i * down + j * across]; }
  Matrix from(Index i, Index j) const { return {&(*this)(i, j), down, across}; }
};
using Operand = Matrix<const float>;

template <class T>
Matrix<T> asStored(RowMajor<T> m) {
  return {m.start, m.leading, 1};
}
template <class T>
Matrix<T> transposeOf(RowMajor<T> m) {
  return {m.start, 1, m.leading};
}

// Columns beyond the width hold zeros. A line of Q is read all at once: at some leading dimensions
// every line of a panel falls into one set of the cache, and would not stay there to be read again.
// A ragged line is read in narrower loads, since an emulated masked load may touch what it masks.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void pack(Strip* panel, const Operand& q, Index depth, Index width) {
  if (q.across == 1) {
    for (Index k = 0; k < depth; ++k) {
      if (width == Strip::lanes) {
        panel[k] = load<Strip>(&q(k, 0));
        continue;
      }
      panel[k] = 0;
      inStrips<Strip::lanes>(
          width, [&]<class V>(Index j, V) { store(lanesOf(panel[k]) + j, load<V>(&q(k, j))); });
    }
    return;
  }
  for (Index j = 0; j < Strip::lanes; j += 4) {
    Index k = 0;
    for (; j + 4 <= width && k + 4 <= depth; k += 4) {
      const Block block = transposed(arrayOf<4>([&](int i) { return load<Float4>(&q(k, j + i)); }));
      for (int i = 0; i < 4; ++i) store(lanesOf(panel[k + i]) + j, block[i]);
    }
    for (; k < depth; ++k) {
      const auto element = [&](int lane) { return j + lane < width ? q(k, j + lane) : 0; };
      store(lanesOf(panel[k]) + j, fourOf(element));
    }
  }
}

// One float of a row of P at a time.
struct Factors {
  static constexpr int tileHeight = product::tileHeight;
  Operand p;

  template <int height>
  auto tile(Index i, Index k) const {
    return [p = p.from(i, k)](Index step, int r) { return p(r, step); };
  }
};

// Hands the sums of a part on to C.
template <class Strip>
void storeSums(const Strip* sums, Index height, Index width, Matrix<float> c, Scaling scaling) {
  Index i = 0;
  if (c.across != 1) {
    // C goes down its columns, so blocks of four are turned first to reach it a row at a time.
    for (; i + 4 <= height; i += 4) {
      for (Index j = 0; j < width; j += 4) {
        Block block =
            transposed(arrayOf<4>([&](int r) { return load<Float4>(lanesOf(sums[i + r]) + j); }));
        for (Index r = 0; r < std::min<Index>(4, width - j); ++r)
          scaling.apply(4, lanesOf(block[r]), {&c(i, j + r), 1});
      }
    }
  }
  for (; i < height; ++i) scaling.apply(width, lanesOf(sums[i]), {&c(i, 0), c.across});
}

// A part of the product that is at most a band high and a strip wide.
template <class Strip>
void multiplyPart(Index height, Index width, Index depth, const Operand& p, const Operand& q,
                  Matrix<float> c, Scaling scaling) {
  const auto packRows = [&](Strip* panel, Index k, Index steps) {
    if (q.across == 1 && width == Strip::lanes) return Lines{&q(k, 0), q.down};
    pack(panel, q.from(k, 0), steps, width);
    return Lines{lanesOf(panel[0]), Strip::lanes};
  };
  product::multiplyPart<Strip>(height, depth, Factors{p}, packRows, [=](const Strip* sums) {
    storeSums(sums, height, width, c, scaling);
  });
}

// The narrowest strip that covers the width.
template <int lanes = panelWidth>
auto multiplyPartFor(Index width) {
  if constexpr (lanes > 4) {
    if (width <= lanes / 2) return multiplyPartFor<lanes / 2>(width);
  }
  return multiplyPart<Vec<float, lanes>>;
}

void multiply(Index rows, Index columns, Index depth, const Operand& p, const Operand& q,
              Matrix<float> c, Scaling scaling) {
  inParts(rows, columns, panelWidth, [&](Index top, Index height, Index left, Index width) {
    multiplyPartFor(width)(height, width, depth, p.from(top, 0), q.from(0, left), c.from(top, left),
                           scaling);
  });
}

}  // namespace

#define QQ_SGEMM_KERNEL(name, product)                                       \
  void name(Index rows, Index columns, Index depth, RowMajor<const float> p, \
            RowMajor<const float> q, RowMajor<float> c, Scaling scaling) {   \
    multiply product;                                                        \
  }
QQ_SGEMM_KERNEL(sgemmKernelNN,
                (rows, columns, depth, asStored(p), asStored(q), asStored(c), scaling))
QQ_SGEMM_KERNEL(sgemmKernelTN,
                (rows, columns, depth, transposeOf(p), asStored(q), asStored(c), scaling))
QQ_SGEMM_KERNEL(sgemmKernelNT,
                (rows, columns, depth, asStored(p), transposeOf(q), asStored(c), scaling))
// The transpose of C is Q * P with both as stored, whose factors lie along lines as in NN.
QQ_SGEMM_KERNEL(sgemmKernelTT,
                (columns, rows, depth, asStored(q), asStored(p), transposeOf(c), scaling))

}  // namespace qqmath::QQ_TIER
