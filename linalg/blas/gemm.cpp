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

Block firstBlock(const Operand& q) {
  if (q.across == 1) return arrayOf<4>([=](int i) { return load<Float4>(&q(i, 0)); });
  return transposed(arrayOf<4>([=](int j) { return load<Float4>(&q(0, j)); }));
}

// Columns beyond the width hold zeros.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void pack(Strip* panel, const Operand& q, Index depth, Index width) {
  for (Index j = 0; j < Strip::lanes; j += 4) {
    Index k = 0;
    for (; j + 4 <= width && k + 4 <= depth; k += 4) {
      const Block block = firstBlock(q.from(k, j));
      for (int i = 0; i < 4; ++i) store(lanesOf(panel[k + i]) + j, block[i]);
    }
    for (; k < depth; ++k) {
      const auto element = [&](int lane) { return j + lane < width ? q(k, j + lane) : 0; };
      store(lanesOf(panel[k]) + j, fourOf(element));
    }
  }
}

// Adds P * panel to the sums, or starts them afresh with it.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void accumulate(Strip* sums, bool afresh, const Operand& p,
                                             Index height, const Strip* panel, Index depth) {
  for (Index i = 0; i < height; i += 2) {
    const Index next = std::min(i + 1, height - 1);  // an odd last row is done twice
    Strip upper = emptySum, lower = emptySum;
    if (!afresh) upper = sums[i], lower = sums[next];
#pragma GCC unroll 2
    for (Index k = 0; k < depth; ++k) {
      upper = upper + p(i, k) * panel[k];
      lower = lower + p(next, k) * panel[k];
    }
    sums[i] = upper, sums[next] = lower;
  }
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
