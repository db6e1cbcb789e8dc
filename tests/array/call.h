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
    withArguments(first, second, a, b, &n, [](auto call) { call(); });
  }

  // Hands `use` the bare call, with nothing left to decide, which is what a benchmark should time.
  void withArguments(T* first, T* second, const T* a, const T* b, const int* n, auto use) const {
    if (form == Form::unary || form == Form::interleaved) return use(bound(first, a, n));
    if (form == Form::twoOutputs) return use(bound(first, second, a, n));
    use(bound(first, a, b, n));
  }

 private:
  template <class... Pointer>
  auto bound(Pointer... pointers) const {
    return
        [=, function = reinterpret_cast<void (*)(Pointer...)>(address)] { function(pointers...); };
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

template <class T>
std::vector<Domain> allDomains(const Row<T>& row) {
  std::vector<Domain> domains = row.domains;
  domains.insert(domains.end(), {row.everyday, anyBits<T>});
  return domains;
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

template <class T>
std::vector<std::array<Wide<T>, 2>> exactResults(const Row<T>& row, const Batch<T>& batch) {
  std::vector<std::array<Wide<T>, 2>> exact(batch.size());
  for (int i = 0; i < batch.size(); ++i) exact[i] = row.reference.wide(batch.a[i], batch.b[i]);
  return exact;
}

// The largest error seen so far.
template <class T>
struct WorstError {
  double ulp = 0;
  T a = 0, b = 0, result = 0;

  void measure(const Row<T>& row, Tiers tier, const Batch<T>& batch, const auto& results,
               const auto& exact) {
    const bool flushes = row.subnormalsAsZero & tier, keepsNegatives = row.onlyIfPositive & tier;
    for (int i = 0; i < batch.size(); ++i) {
      const T x = batch.a[i], y = batch.b[i];
      const bool flushed =
          flushes && std::fabs(x) < smallestNormal<T> && !(keepsNegatives && x < 0);
      const auto wanted = flushed ? row.reference.wide(std::copysign(T(0), x), y) : exact[i];
      for (int k = 0; k < row.results(); ++k) {
        if (isPlainlyNoWorse(results[i][k], wanted[k])) continue;
        const double error = ulpError(results[i][k], wanted[k]);
        if (error > ulp) *this = {error, x, y, results[i][k]};
      }
    }
  }

 private:
  // A cheap bound on the error, which settles nearly every case.
  bool isPlainlyNoWorse(T value, Wide<T> exact) const {
    const Wide<T> size = std::clamp<Wide<T>>(std::fabs(exact), smallestNormal<T>, largest<T>);
    return std::fabs(value - exact) <= ulp * size * (std::numeric_limits<T>::epsilon() / 2);
  }
};

}  // namespace qqmath::test
