// An array given to a routine, beside a model of it that the test updates in scalar arithmetic.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "qqmath.h"
#include "tests/array/domain.h"
#include "tests/support/fenced.h"

namespace qqmath::test {

// Random numbers, whose sums tell one order from another, against one inaccessible page or the
// other.
template <class T = float>
class Operand {
 public:
  explicit Operand(size_t size, Random& random)
      : memory(size + 1), start(random() % 2 ? 0 : memory.all().size() - size) {
    const Domain values = uniform(-1, 1);
    std::ranges::generate(memory.all().subspan(start, size),
                          [&] { return static_cast<T>(values(random).a); });
    std::ranges::fill(memory.all().first(start), otherNan<T>);
    std::ranges::fill(memory.all().subspan(start + size), otherNan<T>);
    model.assign(memory.all().begin(), memory.all().end());
  }

  // The array itself.
  T* data() const { return memory.all().data() + start; }
  operator T*() const { return data(); }
  operator qFloat*() const { return reinterpret_cast<qFloat*>(data()); }

  // The model.
  T& operator()(ptrdiff_t i) { return model.at(start + i); }

  void set(ptrdiff_t i, T value) { data()[i] = (*this)(i) = value; }

  // Bit for bit, and around the array too.
  testing::AssertionResult matches() const {
    for (size_t i = 0; i < model.size(); ++i) {
      if (bitsOf(memory.all()[i]) == bitsOf(model[i])) continue;
      return testing::AssertionFailure()
             << "element " << ptrdiff_t(i - start) << " is " << describe(memory.all()[i])
             << ", not " << describe(model[i]);
    }
    return testing::AssertionSuccess();
  }

 private:
  Fenced<T> memory;
  size_t start;
  std::vector<T> model;
};

}  // namespace qqmath::test
