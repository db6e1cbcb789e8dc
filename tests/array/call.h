// Calling a row's function through the library's exports, and measuring its error.
#pragma once

#include <dlfcn.h>

#include <stdexcept>

#include "tests/array/row.h"

namespace qqmath::test {

template <class T>
class Export {
 public:
  explicit Export(const Row<T>& row) : Export(row, row.exportName()) {}
  Export(const Row<T>& row, const std::string& name)
      : form(row.form), address(dlsym(RTLD_DEFAULT, name.c_str())) {
    if (address == nullptr) throw std::runtime_error(name + " is not exported");
  }

  // Arrays that the form does not have are ignored.
  void operator()(T* first, T* second, const T* a, const T* b, int n) const {
    const int* const count = &n;
    if (form == Form::unary || form == Form::interleaved) return call(first, a, count);
    if (form == Form::twoOutputs) return call(first, second, a, count);
    call(first, a, b, count);
  }

 private:
  template <class... Pointer>
  void call(Pointer... pointers) const {
    reinterpret_cast<void (*)(Pointer...)>(address)(pointers...);
  }

  Form form;
  void* address;
};

// The arguments of one call.
template <class T>
struct Batch {
  std::vector<T> a, b;

  int size() const { return static_cast<int>(a.size()); }
  void add(T first, T second) {
    a.push_back(first);
    b.push_back(second);
  }
};

// Where the first argument is a single number, the whole batch shares it.
template <class T>
Batch<T> draw(const Row<T>& row, const Domain& domain, Random& random, int n) {
  Batch<T> batch;
  for (int i = 0; i < n; ++i) {
    const Arguments drawn = domain(random);
    const bool shared = row.form == Form::firstScalar && i > 0;
    batch.add(shared ? batch.a[0] : static_cast<T>(drawn.a), static_cast<T>(drawn.b));
  }
  return batch;
}

// Every finite value, infinity and NaN alike.
template <class T>
Arguments anyBits(Random& random) {
  const auto next = [&] { return std::bit_cast<T>(static_cast<decltype(bitsOf(T()))>(random())); };
  return {next(), next()};
}

// The first and second result of each element.
template <class T>
std::vector<std::array<T, 2>> evaluate(const Row<T>& row, const Export<T>& function,
                                       const Batch<T>& batch) {
  const int n = batch.size();
  std::vector<T> output(2 * batch.a.size());
  function(output.data(), output.data() + n, batch.a.data(), batch.b.data(), n);
  std::vector<std::array<T, 2>> results(n);
  for (int i = 0; i < n; ++i) {
    results[i] = row.form == Form::interleaved ? std::array{output[2 * i], output[2 * i + 1]}
                                               : std::array{output[i], output[n + i]};
  }
  return results;
}

template <class T>
std::string describeCall(const Row<T>& row, T a, T b) {
  return row.exportName() + " of " + describe(a) + (row.takesTwo() ? ", " + describe(b) : "");
}

// The largest error seen so far.
template <class T>
struct WorstError {
  double ulp = 0;
  T a = 0, b = 0, result = 0;

  void measure(const Row<T>& row, const Batch<T>& batch) {
    const bool flushes = row.subnormalsAsZero & activeTier();
    const auto asTaken = [flushes](T x) {
      return flushes && std::fabs(x) < smallestNormal<T> ? std::copysign(T(0), x) : x;
    };
    const auto results = evaluate(row, Export(row), batch);
    for (int i = 0; i < batch.size(); ++i) {
      const auto exact = row.reference.wide(asTaken(batch.a[i]), asTaken(batch.b[i]));
      for (int k = 0; k < row.results(); ++k) {
        const double error = ulpError(results[i][k], exact[k]);
        if (error > ulp) *this = {error, batch.a[i], batch.b[i], results[i][k]};
      }
    }
  }
};

}  // namespace qqmath::test
