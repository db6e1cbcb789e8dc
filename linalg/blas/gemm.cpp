// A matrix times a matrix. Each lane holds one element of the result, and takes its terms in order.
//
// A panel of Q, sixteen columns wide, is copied to the stack, which settles its transposition and
// its ragged edge. Tiles of a few rows of sums then run down the panel in registers, with the
// factors of P broadcast one by one. Between one panel and the one below it the sums wait on the
// stack, since C must keep its old values until they are complete.
//
// The stages are not inlined into each other, where they would compete for registers.
#include <algorithm>

#include "linalg/blas/kernels.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr Index panelWidth = 16, panelDepth = 48, bandHeight = 48;
// Six rows of sums take twelve registers. SSE has no broadcast from memory and overwrites an
// operand of each product, so there two rows of four registers do better.
constexpr int tileHeight = tier == Tier::baseline ? 2 : 6;

float* lanesOf(Vector auto& strip) { return reinterpret_cast<float*>(&strip); }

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

// The sums of a tile of rows, in registers down the whole panel.
template <int height, class Strip>
void accumulateTile(Strip* sums, bool afresh, const Operand& p, const Strip* panel, Index depth) {
  auto tile = arrayOf<height>([&](int r) { return afresh ? Strip(emptySum) : sums[r]; });
#pragma GCC unroll 2
  for (Index k = 0; k < depth; ++k) {
    const Strip terms = panel[k];
#pragma GCC unroll 8
    for (int r = 0; r < height; ++r) tile[r] = tile[r] + p(r, k) * terms;
  }
  for (int r = 0; r < height; ++r) sums[r] = tile[r];
}

// Adds P * panel to the sums, or starts them afresh with it.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void accumulate(Strip* sums, bool afresh, const Operand& p,
                                             Index height, const Strip* panel, Index depth) {
  Index i = 0;
  for (; i + tileHeight <= height; i += tileHeight)
    accumulateTile<tileHeight>(sums + i, afresh, p.from(i, 0), panel, depth);
  [&]<int... h>(std::integer_sequence<int, h...>) {
    ((height - i == h + 1 ? accumulateTile<h + 1>(sums + i, afresh, p.from(i, 0), panel, depth)
                          : void()),
     ...);
  }
  (std::make_integer_sequence<int, tileHeight - 1>());
}

// A part of the product that is at most a band high and a strip wide.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void multiplyPart(Index height, Index width, Index depth,
                                               const Operand& p, const Operand& q, Matrix<float> c,
                                               Scaling scaling) {
  Strip panel[panelDepth], sums[bandHeight];
  for (Index k = 0; k < depth; k += panelDepth) {
    const Index terms = std::min(panelDepth, depth - k);
    pack(panel, q.from(k, 0), terms, width);
    accumulate(sums, k == 0, p.from(0, k), height, panel, terms);
  }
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
  for (Index top = 0; top < rows; top += bandHeight) {
    const Index height = std::min(bandHeight, rows - top);
    for (Index left = 0; left < columns; left += panelWidth) {
      const Index width = std::min(panelWidth, columns - left);
      multiplyPartFor(width)(height, width, depth, p.from(top, 0), q.from(0, left),
                             c.from(top, left), scaling);
    }
  }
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
