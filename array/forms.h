// The forms of an array function: which arrays feed a kernel, and where its results go.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// The elements that one vector covers: all its lanes, or only the first few.
template <Vector V>
struct WholeBlock {
  int64_t start;

  V read(const Element<V>* array) const { return load<V>(array + start); }
  void write(Element<V>* array, V x) const { store(array + start, x); }
  auto doubled() const { return WholeBlock<Vec<Element<V>, 2 * V::lanes>>{2 * start}; }
};

template <Vector V>
struct PartBlock {
  int64_t start;
  int count;
  Element<V> padding;

  V read(const Element<V>* array) const { return loadFirst<V>(array + start, count, padding); }
  void write(Element<V>* array, V x) const { storeFirst(array + start, count, x); }
  auto doubled() const {
    return PartBlock<Vec<Element<V>, 2 * V::lanes>>{2 * start, 2 * count, padding};
  }
};

// A form reads the operands of a block, and later computes and writes the block's results.
// `output` is the array whose stores a shape aligns.
template <class T>
struct OneInput {
  T* output;
  const T* x;

  auto read(auto block) const { return block.read(x); }
  void finish(auto block, auto kernel, auto operand) const { block.write(output, kernel(operand)); }
};

template <class T>
struct TwoInputs {
  T* output;
  const T *a, *b;

  auto read(auto block) const {
    return Pair<decltype(block.read(a))>{block.read(a), block.read(b)};
  }
  void finish(auto block, auto kernel, auto operands) const {
    block.write(output, kernel(operands.first, operands.second));
  }
};

// The kernel returns a struct of two vectors.
template <class T>
struct TwoOutputs {
  T *output, *secondOutput;
  const T* x;

  auto read(auto block) const { return block.read(x); }
  void finish(auto block, auto kernel, auto operand) const {
    const auto [first, second] = kernel(operand);
    block.write(output, first);
    block.write(secondOutput, second);
  }
};

// The same, with the two results of each element side by side in one array. The second comes first,
// so that a kernel of sine and cosine also serves cos x + i sin x.
template <class T>
struct InterleavedOutput {
  T* output;
  const T* x;

  auto read(auto block) const { return block.read(x); }
  void finish(auto block, auto kernel, auto operand) const {
    const auto [first, second] = kernel(operand);
    block.doubled().write(output, interleave(second, first));
  }
};

}  // namespace qqmath::QQ_TIER
