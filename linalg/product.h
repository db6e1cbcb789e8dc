// A matrix times a matrix, a band of rows by a panel of columns at a time. Each lane of a strip of
// sums takes its terms in order.
//
// A panel of the right operand, one strip wide and a few steps deep, is copied to the stack, which
// settles its transposition and its ragged edge. Where there is neither, the first tile that runs
// down the panel makes the copy as it goes. Tiles of a few rows of sums then run down the
// panel in registers, each row multiplying a row of the panel by its factor: one float of the left
// operand broadcast, or a pattern of them. Between one panel and the one below it the sums wait on
// the stack, since the output must keep its old values until they are complete.
//
// The stages are not inlined into each other, where they would compete for registers.
#pragma once

#include <algorithm>
#include <utility>

#include "linalg/block.h"

namespace qqmath::QQ_TIER::product {

constexpr Index panelDepth = 48, bandHeight = 48;

inline float* lanesOf(Vector auto& strip) { return reinterpret_cast<float*>(&strip); }
inline const float* lanesOf(const Vector auto& strip) {
  return reinterpret_cast<const float*>(&strip);
}

// Six rows of sums of two registers take twelve. SSE has no broadcast from memory and overwrites
// an operand of each product, so there two rows of four registers do better.
constexpr int tileHeight = tier == Tier::baseline ? 2 : 6;

// The sums of a tile of rows, in registers down the whole panel. factor(step, r) is that of row r
// of the tile, which is loaded only as it is needed, to leave the registers to the sums, and
// terms(step) gives the row of the panel.
template <int height, class Strip>
void accumulateTile(Strip* sums, bool afresh, auto factor, auto terms, Index depth) {
  auto tile = arrayOf<height>([&](int r) { return afresh ? Strip(emptySum) : sums[r]; });
#pragma GCC unroll 2
  for (Index k = 0; k < depth; ++k) {
    const Strip row = terms(k);
#pragma GCC unroll 8
    for (int r = 0; r < height; ++r) tile[r] = tile[r] + factor(k, r) * row;
  }
  for (int r = 0; r < height; ++r) sums[r] = tile[r];
}

// Where the steps of a panel lie: one strip at each stride from the start. A panel on the stack
// has a stride of one strip; the right operand as stored, that of its lines.
struct Lines {
  const float* start;
  Index stride;

  template <class Strip>
  Strip row(Index k) const {
    return load<Strip>(start + k * stride);
  }
};

// Adds the factors of the band from step k times the panel to the sums, or starts them afresh.
// left.tile<h>(i, k) gives the factors of rows i to i + h - 1 from step k, and Left::tileHeight
// says how many rows a tile has at most. Where the steps still lie in the right operand, the first
// tile copies them to the panel as it reads them: the loads that miss the cache then wait among
// the products, not all at once before them.
template <class Strip, class Left>
[[gnu::noinline]] QQ_FLATTEN void accumulate(Strip* sums, bool afresh, const Left& left, Index k,
                                             Index height, Strip* panel, Lines lines, Index depth) {
  constexpr int most = Left::tileHeight;
  // A tile from row i, as high as the band allows. It returns the row below the tile.
  const auto tileFrom = [&](Index i, auto terms) {
    if (height - i >= most) {
      accumulateTile<most>(sums + i, afresh, left.template tile<most>(i, k), terms, depth);
      return i + most;
    }
    [&]<int... h>(std::integer_sequence<int, h...>) {
      ((height - i == h + 1
            ? accumulateTile<h + 1>(sums + i, afresh, left.template tile<h + 1>(i, k), terms, depth)
            : void()),
       ...);
    }
    (std::make_integer_sequence<int, most - 1>());
    return height;
  };
  const bool packed = lines.start == lanesOf(panel[0]);
  Index i = 0;
  if (!packed) i = tileFrom(0, [=](Index step) { return panel[step] = lines.row<Strip>(step); });
  while (i < height) i = tileFrom(i, [panel](Index step) { return panel[step]; });
}

// A band of the product and a strip of its columns: pack(panel, k, count) copies steps k to
// k + count - 1 of the right operand to the panel and returns where they lie, or returns where
// they lie in the right operand itself, and finish(sums) hands the sums on. With no steps at all,
// every sum is empty.
template <class Strip>
[[gnu::noinline]] QQ_FLATTEN void multiplyPart(Index height, Index depth, const auto& left,
                                               auto pack, auto finish) {
  Strip panel[panelDepth], sums[bandHeight];
  Index k = 0;
  do {
    const Index steps = std::min(panelDepth, depth - k);
    const Lines lines = pack(panel, k, steps);
    accumulate(sums, k == 0, left, k, height, panel, lines, steps);
    k += panelDepth;
  } while (k < depth);
  finish(sums);
}

// Calls part(top, height, left, width) for each band of rows and strip of columns.
void inParts(Index rows, Index columns, Index stripWidth, auto part) {
  for (Index top = 0; top < rows; top += bandHeight) {
    const Index height = std::min(bandHeight, rows - top);
    for (Index left = 0; left < columns; left += stripWidth)
      part(top, height, left, std::min(stripWidth, columns - left));
  }
}

}  // namespace qqmath::QQ_TIER::product
