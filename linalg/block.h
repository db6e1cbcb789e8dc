// What the linear algebra is built from. The order of every sum is fixed, so speed has to come from
// advancing several sums side by side: in strips of a row, or in blocks of four rows.
#pragma once

#include <array>
#include <cstddef>

#include "qqmath/vectors.h"
#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// Offsets are formed in 64 bits, where no product of two counts overflows.
using Index = std::ptrdiff_t;

// The sum of no terms. Unlike +0, it changes nothing that is added to it.
constexpr float emptySum = -0.0f;

constexpr auto plus = [](auto a, auto b) { return a + b; };

inline float* floats(qFloat* x) { return reinterpret_cast<float*>(x); }
inline const float* floats(const qFloat* x) { return reinterpret_cast<const float*>(x); }

// Covers count floats with calls of visit(start, V()), where V has as many lanes as fit, from the
// widest down by halves. What is too short for the narrowest is left out.
template <int widest, int narrowest = 1>
void inStrips(Index count, auto visit, Index start = 0) {
  for (; start + widest <= count; start += widest) visit(start, Vec<float, widest>());
  if constexpr (widest > narrowest) {
    if (start < count) inStrips<widest / 2, narrowest>(count, visit, start);
  }
}

// {item(0), item(1), ...}, without a loop that might keep them out of registers.
template <int count>
auto arrayOf(auto item) {
  return [&]<int... i>(std::integer_sequence<int, i...>) { return std::array{item(i)...}; }
  (std::make_integer_sequence<int, count>());
}

Float4 fourOf(auto lane) { return _mm_setr_ps(lane(0), lane(1), lane(2), lane(3)); }

// Four rows of four floats.
using Block = std::array<Float4, 4>;

// Four rows of four floats in each 128 bits, turned into their four columns in each 128 bits. It
// keeps to 128-bit lanes, where GCC would keep the joins and splits of wider shuffles.
template <Vector V>
std::array<V, 4> transposed(const std::array<V, 4>& rows) {
  if constexpr (V::split) {
    const auto low = transposed(arrayOf<4>([&](int r) { return lowHalf(rows[r]); }));
    const auto high = transposed(arrayOf<4>([&](int r) { return highHalf(rows[r]); }));
    return arrayOf<4>([&](int c) { return join(low[c], high[c]); });
  } else {
    // Lane l of each 128 bits: from the first operand below V::lanes, else from the second.
    const auto even = [](V a, V b) {
      return shuffle<V>(a, b, [](int l) { return l / 4 * 4 + l % 4 / 2 + l % 2 * V::lanes; });
    };
    const auto odd = [](V a, V b) {
      return shuffle<V>(a, b, [](int l) { return l / 4 * 4 + 2 + l % 4 / 2 + l % 2 * V::lanes; });
    };
    const auto lowPairs = [](V a, V b) {
      return shuffle<V>(a, b, [](int l) { return l / 4 * 4 + l % 2 + l % 4 / 2 * V::lanes; });
    };
    const auto highPairs = [](V a, V b) {
      return shuffle<V>(a, b, [](int l) { return l / 4 * 4 + 2 + l % 2 + l % 4 / 2 * V::lanes; });
    };
    const V u0 = even(rows[0], rows[1]), u1 = odd(rows[0], rows[1]);
    const V u2 = even(rows[2], rows[3]), u3 = odd(rows[2], rows[3]);
    return {lowPairs(u0, u2), highPairs(u0, u2), lowPairs(u1, u3), highPairs(u1, u3)};
  }
}

// Adds the terms of row r to lane r, from left to right.
inline Float4 addInOrder(Float4 sums, const Block& terms) {
  const Block columns = transposed(terms);
  return sums + columns[0] + columns[1] + columns[2] + columns[3];
}

// Combines term(0), term(1), ... as a balanced tree, neighbours first.
template <int count>
auto inPairs(auto combine, auto term, int first = 0) {
  if constexpr (count == 1) {
    return term(first);
  } else {
    const auto left = inPairs<count / 2>(combine, term, first);
    return combine(left, inPairs<count / 2>(combine, term, first + count / 2));
  }
}

// a[0] + a[1], a[2] + a[3], ..., and then the same of b.
template <Vector V>
V neighbourSums(V a, V b) {
  if constexpr (V::split) {
    return {neighbourSums(a.low, a.high), neighbourSums(b.low, b.high)};
  } else {
    return shuffle<V>(a, b, [](int lane) { return 2 * lane; }) +
           shuffle<V>(a, b, [](int lane) { return 2 * lane + 1; });
  }
}

// Lane r is the sum, in pairs, of the lanes of row(r).
auto rowSums(auto row) {
  using V = decltype(row(0));
  return inPairs<V::lanes>(neighbourSums<V>, row);
}

}  // namespace qqmath::QQ_TIER
