#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// The exponent comes first in every pair of arguments here, as it does in the functions.

// Bases with exponents that spread the power over the whole range of T, and a little beyond.
template <class T>
Domain acrossTheRange(const Domain& bases) {
  const Domain logs = uniform(std::log2(smallest<T>) - 5, std::log2(largest<T>) + 5);
  return [=](Random& random) {
    const T x = static_cast<T>(bases(random).a);
    return Arguments{logs(random).a / std::log2(x), x};
  };
}

Arguments smallInteger(Random& random) { return {std::round(uniform(-40, 40)(random).a)}; }

// What the C standard fixes. The errors sought at awkward arguments would miss a zero's sign.
template <class T>
std::vector<Case<T>> standardCases() {
  constexpr T noFractions = 1 / std::numeric_limits<T>::epsilon(), lastOdd = 2 * noFractions - 1;
  constexpr T lowest = byPrecision<T>(-1074, -149), overflow = byPrecision<T>(1024, 128);
  return {{{-0.0, otherNan<T>}, {1}},
          {{otherNan<T>, 1}, {1}},
          {{largest<T>, 1}, {1}},
          {{-inf, -1}, {1}},
          {{3, -0.0}, {-0.0}},
          {{0.5, -0.0}, {0}},
          {{-3, -0.0}, {-inf}},
          {{-3, -inf}, {-0.0}},
          {{-0.5, -inf}, {0}},
          {{inf, -0.5}, {0}},
          {{3, -2}, {-8}},
          {{-1, -2}, {-0.5}},
          {{0.5, 4}, {2}},
          {{noFractions + 1, -1}, {-1}},
          {{noFractions + 2, -1}, {1}},
          {{lastOdd, -0.5}, {-0.0}},
          {{lastOdd + 1, -2}, {inf}},
          {{largest<T>, 10}, {inf}},
          {{overflow - 1, 2}, {byPrecision<T>(0x1p1023, 0x1p127f)}},
          {{overflow, 2}, {inf}},
          {{lowest, 2}, {smallest<T>}},
          {{lowest - 0.5, 2}, {smallest<T>}},
          {{lowest - 1, 2}, {0}},
          {{0.5, byPrecision<T>(0x1p-1074, 0x1p-130f)}, {byPrecision<T>(0x1p-537, 0x1p-65f)}},
          {{smallest<T>, 3}, {1}}};
}

// `withoutFma` are the tiers in which the function has a kernel of its own that uses no FMA.
template <class T>
std::vector<Case<T>> ownCases(Tiers withoutFma) {
  return cases<T>(
      {{{1, signallingNan<T>}, {signallingNan<T>}, withoutFma}},
      {{{1.5, 3}, {0x1.4c8dc2e42398p+2}, withoutFma},
       {{0x1p60, 1 + 0x1p-52}, {1.5114276650040605e+111}, withoutFma},
       {{-0x1p62, 1 - 0x1p-53}, {2.2844135865398217e+222}, withoutFma},
       // Last bits in which the algorithms differ, from scalar models of them.
       {{1.5, 33}, {0x1.7b242166de777p+7}, withoutFma | avx2},
       {{1.5, 33}, {0x1.7b242166de778p+7}, avx512},
       {{20.5, 5}, {0x1.83e55dbab0439p+47}, withoutFma},
       {{20.5, 5}, {0x1.83e55dbab043ap+47}, fused},
       {{10, 1 + 0x1p-9}, {0x1.050b4f0d27e34p+0}, avx2},  // halfway between two rows of the table
       {{10, 1 + 0x1p-9}, {0x1.050b4f0d27e35p+0}, withoutFma | avx512},
       {{1, 845}, {845}, withoutFma | avx512},
       {{1, 845}, {0x1.a67ffffffffffp+9}, avx2},
       // Correctly rounded: log2 x just above -1/2, and y * log2 x just below overflow.
       {{2000, 0.7078}, {6.623943249630875e-301}, withoutFma | avx512},
       {{0x1.2be3b5716ac77p+16, 0x1.0260b6c90d9d6p+0}, {0x1.fffffffffcf5dp+1023}, avx512},
       {{0.5, -2}, {f64(0xffffffffffffffff)}, withoutFma},
       {{otherNan<double>, -3}, {f64(0xffffffffffffffff)}, withoutFma},
       {{2, signallingNan<double>}, {quietedNan<double>}, withoutFma | avx512},
       {{signallingNan<double>, otherNan<double>}, {quietedNan<double>}, withoutFma},
       {{signallingNan<double>, otherNan<double>}, {defaultNan<double>}, avx512},
       {{0.5, -2}, {defaultNan<double>}, avx512}},
      {{{2, 10}, {0x1.900002p+6f}, withoutFma},
       {{2, 10}, {100}, fused},
       {{0.5, 3}, {0x1.bb67acp+0f}, withoutFma},
       {{2.5, 2}, {0x1.6a09e4p+2f}, withoutFma},  // t is a tie, and goes to even
       {{0x1p26f, 0x1.000002p+0f}, {0x1.749e9ep+11f}, withoutFma},
       {{1.5, 14}, {0x1.a310cep+5f}, fused},  // from a scalar model: not the nearest float
       {{125.5, 0.5}, {0x1.6a09e6p-126f}, fused},
       {{0.5, -1}, {f32(0x7fc00000)}, withoutFma},
       {{signallingNan<float>, otherNan<float>}, {signallingNan<float>}, withoutFma}});
}

template <class T>
Row<T> power(const char* name, Form form, Tiers withoutFma) {
  std::vector<Case<T>> cases = standardCases<T>();
  for (const Case<T>& own : ownCases<T>(withoutFma)) cases.push_back(own);
  return {.name = name,
          .form = form,
          .reference = [](auto y, auto x) { return std::pow(x, y); },
          .limit = 3.5,
          .everyday = pairs(uniform(-8, 8), binades(0.01, 100)),
          .domains = {acrossTheRange<T>(binades(smallest<T>, largest<T>)),
                      acrossTheRange<T>(uniform(0.5, 2)), acrossTheRange<T>(around(1, 0.1)),
                      acrossTheRange<T>(around(std::sqrt(0.5), 0.002)),
                      pairs(smallInteger, uniform(-20, 20)),
                      pairs(uniform(-1.1, 1.1), binades(smallest<T>, 4 * smallestNormal<T>))},
          .cases = cases};
}

template <class T>
std::vector<Row<T>> rows() {
  return {power<T>("pow", Form::binary, unfused),
          power<T>("pows", Form::firstScalar, std::is_same_v<T, float> ? avx : 0)};
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
