// Table lookups. The caller keeps every index inside the table, in NaN and padding lanes too.
//
// From AVX on, a table of a register or two is permuted, which reads only the low bits of an index.
// Others are read with one load for each lane, which measured faster than the gather instructions.
#pragma once

#include "simd/convert.h"
#include "simd/memory.h"

namespace qqmath::QQ_TIER {

// Indices below 2^16 in general registers. They cross over in 64-bit words, several to a word where
// that is cheap, which is faster than passing them through memory.
template <IntegerVector Index>
struct ScalarIndices {
  uint64_t at[Index::lanes];

  explicit ScalarIndices(Index index) { extract(index, at); }

 private:
  template <class V>
  static void extract(V index, uint64_t* to) {
    if constexpr (V::split) {
      extract(index.low, to);
      extract(index.high, to + V::lanes / 2);
    } else if constexpr (V::bytes == 64 && V::lanes == 8) {
      unpack<uint16_t, V::lanes>(_mm512_cvtepi64_epi16(index.raw), to);
    } else {
      unpack<Element<Bits<V>>, V::lanes>(index.raw, to);
    }
  }

  template <class Field, int count>
  static void unpack(auto words, uint64_t* to) {
    constexpr int perWord = 8 / sizeof(Field), width = 8 * sizeof(Field);
#pragma GCC unroll 16
    for (int i = 0; i < count; ++i) {
      to[i] = static_cast<Field>(static_cast<uint64_t>(words[i / perWord]) >> i % perWord * width);
    }
  }
};

template <class T, int N>
Vec<T, N> loadEach(const T* table, const auto* at) {
  if constexpr (N * sizeof(T) > 16) {
    return join(loadEach<T, N / 2>(table, at), loadEach<T, N / 2>(table, at + N / 2));
  } else if constexpr (N == 2) {
    return Vec<T, N>::fromBuiltin(Builtin<T, 16>{table[at[0]], table[at[1]]});
  } else {
    return Vec<T, N>::fromBuiltin(
        Builtin<T, 16>{table[at[0]], table[at[1]], table[at[2]], table[at[3]]});
  }
}

// table[index] in each lane.
template <class T, size_t size, IntegerVector Index>
Like<T, Index> lookup(const T (&table)[size], Index index) {
  using V = Like<T, Index>;
  if constexpr (V::split) {
    return join(lookup(table, lowHalf(index)), lookup(table, highHalf(index)));
#ifdef __AVX__
  } else if constexpr (requires { isa::permute(table, bits(index)); }) {
    return isa::permute(table, bits(index));
#endif
  } else {
    return loadEach<T, V::lanes>(table, ScalarIndices(index).at);
  }
}

// Columns `column` and `column + 1` of the rows at[0], at[2], at[4], ...
template <int N, size_t width>
Vec<double, N> loadAlternateRows(const double (*table)[width], int column, const auto* at) {
  if constexpr (N == 2) {
    return load<Double2>(table[at[0]] + column);
  } else {
    return join(loadAlternateRows<N / 2>(table, column, at),
                loadAlternateRows<N / 2>(table, column, at + N / 2));
  }
}

// table[index][column] and table[index][column + 1] in each lane, for the loads of one lookup.
template <size_t width, IntegerVector Index>
Pair<Like<double, Index>> lookupPair(const double (*table)[width], Index index, int column = 0) {
  using V = Like<double, Index>;
  if constexpr (V::split) {
    return join(lookupPair(table, lowHalf(index), column),
                lookupPair(table, highHalf(index), column));
  } else {
    const ScalarIndices rows(index);
    const V even = loadAlternateRows<V::lanes>(table, column, rows.at);
    const V odd = loadAlternateRows<V::lanes>(table, column, rows.at + 1);
    return {shuffle<V>(even, odd, [](int i) { return i % 2 ? V::lanes + i - 1 : i; }),
            shuffle<V>(even, odd, [](int i) { return i % 2 ? V::lanes + i : i + 1; })};
  }
}

}  // namespace qqmath::QQ_TIER
