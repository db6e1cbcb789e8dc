// The shapes in which an implementation walks its arrays. They know nothing of mathematics, touch
// no byte outside the arrays, and read every element before they overwrite it.
//
// The tiers differ in where the blocks fall, and in how simd/ moves a part of a register:
//
//              one input         two inputs        two outputs       interleaved output
//   baseline   aligned stores    loop first        aligned stores    loop first
//   AVX        last block first  last block first  loop first        loop first
//   AVX2       last block first  loop first        loop first        loop first
//   AVX-512    aligned stores    aligned stores    aligned stores    loop first
#pragma once

#include "array/forms.h"

namespace qqmath::QQ_TIER {

enum class Shape {
  usual,           // as in the table above
  loopFirst,       // whole blocks from the start, then what is left as a part block
  alignedStores,   // the same, after a part register that brings the output to a register boundary
  lastBlockFirst,  // whole blocks only: the last overlaps the one before, so it is read first
};

struct Walk {
  Shape shape = Shape::usual;

  // Registers in a block, which the kernel gets as one vector. More than one interleaves their
  // instructions, and lets one test choose a path for all.
  int registers = 1;

  // What the kernel finds in the lanes beyond the end of the array.
  int padding = 0;
};

template <class T>
constexpr Shape usualShape(OneInput<T>) {
  return tier == Tier::avx || tier == Tier::avx2 ? Shape::lastBlockFirst : Shape::alignedStores;
}
template <class T>
constexpr Shape usualShape(TwoInputs<T>) {
  if (tier == Tier::avx) return Shape::lastBlockFirst;
  return tier == Tier::avx512 ? Shape::alignedStores : Shape::loopFirst;
}
template <class T>
constexpr Shape usualShape(TwoOutputs<T>) {
  return tier == Tier::avx || tier == Tier::avx2 ? Shape::loopFirst : Shape::alignedStores;
}
template <class T>
constexpr Shape usualShape(InterleavedOutput<T>) {
  return Shape::loopFirst;
}

// A kernel of one input x in two stages: second(x, first(x)). The first runs a block ahead, which
// gives the processor two short chains of instructions to overlap in place of one long one.
template <class First, class Second>
struct TwoStages {
  First first;
  Second second;

  auto operator()(auto x) const { return second(x, first(x)); }
};
template <class First, class Second>
TwoStages(First, Second) -> TwoStages<First, Second>;

template <class Kernel>
concept InTwoStages = requires(Kernel kernel) {
  kernel.second;
};

template <Walk options, class Form, class Kernel>
class Walker {
  using T = std::remove_pointer_t<decltype(Form::output)>;
  using Block = Vec<T, options.registers * Register<T>::lanes>;

 public:
  Walker(Form form, Kernel kernel) : form(form), kernel(kernel) {}

  void loopFirst(int64_t start, int64_t n) const {
    const int64_t rest = wholeBlocks(start, n);
    if (rest < n) shortBlock<Block>(rest, static_cast<int>(n - rest));
  }

  void alignedStores(int64_t n) const {
    int head = 0;
    if (n >= 2 * Register<T>::lanes) {
      head = -reinterpret_cast<uintptr_t>(form.output) % registerBytes / sizeof(T);
      if (head > 0) compute(PartBlock<Register<T>>{0, head, options.padding});
    }
    loopFirst(head, n);
  }

  void lastBlockFirst(int64_t n) const {
    if (n < Block::lanes) return shortBlock<Block>(0, static_cast<int>(n));
    const WholeBlock<Block> last{n - Block::lanes};
    const auto lastOperands = form.read(last);
    wholeBlocks(0, n - 1);
    form.finish(last, kernel, lastOperands);
  }

 private:
  void compute(auto block) const { form.finish(block, kernel, form.read(block)); }

  // Returns where it stopped.
  int64_t wholeBlocks(int64_t start, int64_t n) const {
    for (; start <= n - Block::lanes; start += Block::lanes) compute(WholeBlock<Block>{start});
    return start;
  }
  int64_t wholeBlocks(int64_t start, int64_t n) const requires InTwoStages<Kernel> {
    if (start > n - Block::lanes) return start;
    const auto begin = [this](int64_t at) {
      return kernel.first(form.read(WholeBlock<Block>{at}));
    };
    const auto finish = [this](int64_t at, auto begun) {
      const WholeBlock<Block> block{at};
      block.write(form.output, kernel.second(form.read(block), begun));
    };
    auto begun = begin(start);
    for (; start <= n - 2 * Block::lanes; start += Block::lanes) {
      const auto next = begin(start + Block::lanes);
      finish(start, begun);
      begun = next;
    }
    finish(start, begun);
    return start + Block::lanes;
  }

  // Fewer elements than V has lanes, in no more registers than it takes.
  template <class V>
  void shortBlock(int64_t start, int count) const {
    if constexpr (V::split) {
      if (count < V::lanes / 2) return shortBlock<Half<V>>(start, count);
    }
    compute(PartBlock<V>{start, count, options.padding});
  }

  Form form;
  Kernel kernel;
};

// Runs a kernel over the first n elements of a form's arrays.
template <Walk options = Walk{}, class Form, class Kernel>
void walk(int n, Form form, Kernel kernel) {
  if (n <= 0) return;
  constexpr Shape shape = options.shape == Shape::usual ? usualShape(Form{}) : options.shape;
  Walker<options, Form, Kernel> walker(form, kernel);  // not const: see Vec::raw
  if constexpr (shape == Shape::loopFirst) walker.loopFirst(0, n);
  if constexpr (shape == Shape::alignedStores) walker.alignedStores(n);
  if constexpr (shape == Shape::lastBlockFirst) walker.lastBlockFirst(n);
}

// The shape without vectors: one call of a scalar function for each element, in order.
template <class T, class... Input>
void plainLoop(int n, auto function, T* output, const Input*... inputs) {
  for (int64_t i = 0; i < n; ++i) output[i] = function(inputs[i]...);
}

}  // namespace qqmath::QQ_TIER
