// A matrix times a matrix. Each lane holds one element of the result, and takes its terms in order.
//
// A panel of Q, up to four registers wide, is copied to the stack, which settles its transposition
// and its ragged edge. Two rows of sums at a time then run down the panel in registers, with P read
// element by element. Between one panel and the one below it the sums wait on the stack too, since
// C must keep its old values until they are complete.
//
// The stages are not inlined into each other, where they would compete for registers.
#include <algorithm>

#include "linalg/blas/kernels.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr Index panelWidth = 16, panelDepth = 48, bandHeight = 48;  // 6 KB of stack
constexpr int tileHeight = 6;

float* lanesOf(Vector auto& strip) { return reinterpret_cast<float*>(&strip); }

// An operand as it enters the product. One of its steps is 1.
struct Operand {
  const float* start;
  Index down, across;

  const float& operator()(Index i, Index j) const { return start[i * down + j * across]; }
  Operand from(Index i, Index j) const { return {&(*this)(i, j), down, across}; }
};

Operand asStored(RowMajor<const float> m) { return {m.start, m.leading, 1}; }
Operand transposeOf(RowMajor<const float> m) { return {m.start, 1, m.leading}; }

// Columns beyond the width hold zeros. A line of Q is read all at once: at some leading dimensions
// every line of a panel falls into one set of the cache, and would not stay there to be read again.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void pack(Strip* panel, const Operand& q, Index depth, Index width) {
  if (q.across == 1) {
    for (Index k = 0; k < depth; ++k) {
      panel[k] =
          width == Strip::lanes ? load<Strip>(&q(k, 0)) : loadFirst<Strip>(&q(k, 0), width, 0);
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

// Asks the caches for a part of an operand that is about to be packed.
void prefetch(const Operand& q, Index depth, Index width) {
  const bool alongRows = q.across == 1;
  const Index lines = alongRows ? depth : width, length = alongRows ? width : depth;
  for (Index l = 0; l < lines; ++l) {
    const float* line = alongRows ? &q(l, 0) : &q(0, l);
    for (Index i = 0; i < length; i += 16) __builtin_prefetch(line + i, 0, 1);
    __builtin_prefetch(line + length - 1, 0, 1);
  }
}

// The sums of a tile of rows, in registers across the whole panel.
template <int height, class Strip>
void accumulateTile(Strip* sums, bool afresh, const Operand& p, const Strip* panel, Index depth) {
  auto tile = arrayOf<height>([&](int r) { return afresh ? Strip(emptySum) : sums[r]; });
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
                                               const Operand& p, const Operand& q,
                                               RowMajor<float> c, Scaling scaling) {
  Strip panel[panelDepth], sums[bandHeight];
  for (Index k = 0; k < depth; k += panelDepth) {
    const Index terms = std::min(panelDepth, depth - k);
    pack(panel, q.from(k, 0), terms, width);
    if (k + terms < depth)
      prefetch(q.from(k + terms, 0), std::min(panelDepth, depth - k - terms), width);
    accumulate(sums, k == 0, p.from(0, k), height, panel, terms);
  }
  for (Index i = 0; i < height; ++i) scaling.apply(width, lanesOf(sums[i]), {c[i], 1});
}

void multiply(Index rows, Index columns, Index depth, const Operand& p, const Operand& q,
              RowMajor<float> c, Scaling scaling) {
  for (Index top = 0; top < rows; top += bandHeight) {
    const Index height = std::min(bandHeight, rows - top);
    for (Index left = 0; left < columns; left += panelWidth) {
      const Index width = std::min(panelWidth, columns - left);
      const auto part = width > 8   ? multiplyPart<Vec<float, panelWidth>>
                        : width > 4 ? multiplyPart<Vec<float, 8>>
                                    : multiplyPart<Float4>;
      part(height, width, depth, p.from(top, 0), q.from(0, left), {c[top] + left, c.leading},
           scaling);
    }
  }
}

}  // namespace

#define QQ_SGEMM_KERNEL(name, formP, formQ)                                  \
  void name(Index rows, Index columns, Index depth, RowMajor<const float> p, \
            RowMajor<const float> q, RowMajor<float> c, Scaling scaling) {   \
    multiply(rows, columns, depth, formP(p), formQ(q), c, scaling);          \
  }
QQ_SGEMM_KERNEL(sgemmKernelNN, asStored, asStored)
QQ_SGEMM_KERNEL(sgemmKernelTN, transposeOf, asStored)
QQ_SGEMM_KERNEL(sgemmKernelNT, asStored, transposeOf)
QQ_SGEMM_KERNEL(sgemmKernelTT, transposeOf, transposeOf)

}  // namespace qqmath::QQ_TIER
