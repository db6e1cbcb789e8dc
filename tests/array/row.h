// A row: all that the tests, the accuracy sweep and the benchmark know of one array function.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "tests/array/domain.h"
#include "tests/support/tiers.h"

namespace qqmath::test {

enum class Form {
  unary,        // f(y, x, n)
  binary,       // f(z, a, b, n)
  firstScalar,  // f(z, a, b, n), where a is a single number
  twoOutputs,   // f(y, z, x, n)
  interleaved,  // f(z, x, n), where z holds the two results of each element side by side
};

// A function in scalar arithmetic, from a generic lambda of one or two arguments. It returns a
// number, or a std::pair of them in the order in which the array function stores its results.
template <class T>
struct Formula {
  std::array<Wide<T>, 2> (*wide)(Wide<T> a, Wide<T> b) = nullptr;
  void (*loop)(T* first, T* second, const T* a, const T* b, int n) = nullptr;

  Formula() = default;

  template <class F>
  Formula(F) {
    wide = [](Wide<T> a, Wide<T> b) {
      std::array<Wide<T>, 2> results{};
      assign(apply<F>(a, b), results[0], results[1]);
      return results;
    };
    loop = [](T* first, T* second, const T* a, const T* b, int n) {
      for (int i = 0; i < n; ++i) assign(apply<F>(a[i], b[i]), first[i], second[i]);
    };
  }

 private:
  template <class F, class U>
  static auto apply(U a, U b) {
    if constexpr (std::is_invocable_v<F, U>) {
      return F()(a);
    } else {
      return F()(a, b);
    }
  }

  template <class U>
  static void assign(auto result, U& first, U& second) {
    if constexpr (std::is_arithmetic_v<decltype(result)>) {
      first = static_cast<U>(result);
    } else {
      first = static_cast<U>(result.first);
      second = static_cast<U>(result.second);
    }
  }
};

// As a case's result: any NaN will do.
template <class T>
constexpr T anyNan = byPrecision<T>(f64(0x7ffbadbadbadbadb), f32(0x7fdbadba));

// Arguments and the exact bits of their results, in some tiers or in all.
template <class T>
struct Case {
  std::array<T, 2> arguments, results;
  Tiers tiers = allTiers;
};

template <class T>
struct Row {
  std::string name;  // of the double function without its qq: "ceil"
  Form form = Form::unary;
  Formula<T> reference;
  Formula<T> scalarPeer = reference;  // what a C program would write instead, for the benchmark
  double limit = 0;                   // on the error, in ulp
  double baselineLimit = 0;           // where the baseline tier needs a higher one

  Domain everyday;              // what the benchmark times
  std::vector<Domain> domains;  // where else errors are sought, besides among all bit patterns
  Tiers subnormalsAsZero = 0;   // the tiers that take a subnormal argument as a zero
  Tiers onlyIfPositive = 0;     // those of them that do so only for a positive one
  Tiers neighboursMatter = 0;   // those in which a rare argument changes others' last bits
  std::vector<Case<T>> cases;

  std::string exportName() const { return "qq" + name + (std::is_same_v<T, float> ? "f" : ""); }
  std::array<std::string, 4> exportNames() const {
    std::string upper = exportName();
    for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
    return {exportName(), exportName() + "_", upper, upper + "_"};
  }
  double limitIn(Tiers tier) const {
    return tier == baseline ? std::max(limit, baselineLimit) : limit;
  }
  int results() const { return form == Form::twoOutputs || form == Form::interleaved ? 2 : 1; }
  bool takesTwo() const { return form == Form::binary || form == Form::firstScalar; }
};

template <class T>
std::vector<Row<T>>& catalogue() {
  static std::vector<Row<T>> rows;
  return rows;
}

// A family's file ends with QQ_FAMILY of a function template that returns its rows.
struct Family {
  Family(const std::vector<Row<double>>& doubles, const std::vector<Row<float>>& floats) {
    catalogue<double>().insert(catalogue<double>().end(), doubles.begin(), doubles.end());
    catalogue<float>().insert(catalogue<float>().end(), floats.begin(), floats.end());
  }
};

// Families enter the catalogue before other files' initialisers read it.
#define QQ_FAMILY(rows) \
  [[gnu::init_priority(1000)]] const Family family(rows<double>(), rows<float>())

// The cases of a function in this precision: those that both share, and its own.
template <class T>
std::vector<Case<T>> cases(std::vector<Case<T>> both, const std::vector<Case<double>>& doubles,
                           const std::vector<Case<float>>& floats) {
  const auto& own = std::get<const std::vector<Case<T>>&>(std::tie(doubles, floats));
  both.insert(both.end(), own.begin(), own.end());
  return both;
}

}  // namespace qqmath::test
