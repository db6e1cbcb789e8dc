// Many dot products over arrays of qFloat: those of a batch, and of a matrix's rows or columns with
// a vector. Each is summed as qSdot sums it, and four or more advance side by side.
#include <algorithm>

#include "linalg/block.h"
#include "qqmath/linalg.h"

namespace qqmath::QQ_TIER {

namespace {

// Rows of any width, each starting in the vector that would hold its first float.
struct Rows {
  const qFloat* start;
  Index width;

  const qFloat* operator[](Index row) const { return start + (row * width >> 2); }
};

// The dot products of n floats of rows first to first + 3 of a with the same rows of b.
Float4 fourDots(Index first, int n, Rows a, Rows b) {
  Block parts = {emptySum, emptySum, emptySum, emptySum};
  for (Index k = 0; k < n / 4; ++k) {
    parts = arrayOf<4>([&](int r) { return parts[r] + Float4(a[first + r][k] * b[first + r][k]); });
  }
  return rowSums([&](int r) { return parts[r]; });
}

// These two set y = combine(y, the product) for an m by n matrix.
QQ_FLATTEN void timesRows(int m, int n, const qFloat* a, const qFloat* x, qFloat* y, auto combine) {
  for (Index i = 0; i < m / 4; ++i) {
    y[i] = combine(Float4(y[i]), fourDots(4 * i, n, {a, n}, {x, 0})).raw;
  }
}

// The partial sums of a band of columns wait on the stack, so that the matrix is read along a few
// rows at a time and not down its whole height.
QQ_FLATTEN void timesColumns(int m, int n, const qFloat* a, const qFloat* x, qFloat* y,
                             auto combine) {
  constexpr Index bandWidth = 256, bandHeight = 2;
  alignas(32) float parts[4][bandWidth];
  const Rows rows = {a, n};
  const Index height = m / 4, width = n / 4 * 4;
  for (Index left = 0; left < width; left += bandWidth) {
    const Index band = std::min(bandWidth, width - left);
    for (auto& part : parts) std::fill_n(part, band, emptySum);
    for (Index top = 0; top < height; top += bandHeight) {
      const Index bottom = std::min(top + bandHeight, height);
      inStrips<16, 4>(band, [&]<class V>(Index j, V) {
        auto sums = arrayOf<4>([&](int r) { return load<V>(parts[r] + j); });
        for (Index k = top; k < bottom; ++k) {
          sums = arrayOf<4>([&](int r) {
            return sums[r] + load<V>(floats(rows[r] + k * n) + left + j) * floats(x + k)[r];
          });
        }
        for (int r = 0; r < 4; ++r) store(parts[r] + j, sums[r]);
      });
    }
    inStrips<8, 4>(band, [&]<class V>(Index j, V) {
      const auto part = [&](int r) { return load<V>(parts[r] + j); };
      float* const out = floats(y) + left + j;
      store(out, combine(load<V>(out), (part(0) + part(1)) + (part(2) + part(3))));
    });
  }
}

auto addingMultiple(float alpha) {
  return [alpha](auto y, auto dots) { return dots * alpha + y; };
}

}  // namespace

void qSgemv(int form, int m, int n, float alpha, const qFloat* a, const qFloat* x, float beta,
            qFloat* y) {
  const auto combine = [=](auto old, auto dots) { return old * beta + dots * alpha; };
  if (form == 'N') timesRows(m, n, a, x, y, combine);
  if (form == 'T') timesColumns(m, n, a, x, y, combine);
}

void qSgemx(int m, int n, float alpha, const qFloat* a, const qFloat* x, qFloat* y) {
  timesRows(m, n, a, x, y, addingMultiple(alpha));
}

void qSgemtx(int m, int n, float alpha, const qFloat* a, const qFloat* x, qFloat* y) {
  timesColumns(m, n, a, x, y, addingMultiple(alpha));
}

QQ_FLATTEN void qSndot(int n, int m, float* s, int mode, const qFloat* x, const qFloat* y) {
  enum { assign = 1, assignNegated, add, subtract };
  if (mode < assign || mode > subtract) return;
  const Rows xs = {x, m}, ys = {y, m};
  const auto combine = [=]<class V>(Index i, V dots) {
    if (mode == assign || mode == assignNegated) return store(s + i, mode == assign ? dots : -dots);
    store(s + i, mode == add ? load<V>(s + i) + dots : load<V>(s + i) - dots);
  };
  Index i = 0;
  for (; i + 4 <= n; i += 4) combine(i, fourDots(i, m, xs, ys));
  for (; i < n; ++i) combine(i, Vec<float, 1>(m < 4 ? emptySum : qSdot(m, xs[i], ys[i])));
}

}  // namespace qqmath::QQ_TIER
