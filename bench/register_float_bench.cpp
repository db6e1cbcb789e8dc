// The four-lane float functions against four calls of the scalar C function.
#include <numbers>

#include "bench/race.h"
#include "qqmath.h"
#include "tests/array/domain.h"

namespace qqmath::bench {
namespace {

using test::Domain, test::pairs, test::uniform, test::binades;

// One pass covers 512 registers of four floats, 2048 values.
constexpr int registers = 512;

// `inputs` selects x, or x and y.
template <size_t... input>
void timeFunction(benchmark::State& state, auto function, auto scalar, const Domain& everyday,
                  std::index_sequence<input...>) {
  qFloat x[2][registers], y[registers];
  test::Random random;
  // Value i goes to register i / 4, lane i % 4: i = 6 fills lane 2 of register 1. Both arguments
  // are stored even where the function takes one.
  for (int i = 0; i < 4 * registers; ++i) {
    const test::Arguments arguments = everyday(random);
    x[0][i / 4][i % 4] = static_cast<float>(arguments.a);
    x[1][i / 4][i % 4] = static_cast<float>(arguments.b);
  }
  // Once the address of y has escaped, the memory clobber after each pass in Runner keeps the
  // stores to y from being dropped.
  benchmark::DoNotOptimize(&y);
  const auto inRegisters = [&] {
    for (int i = 0; i < registers; ++i) y[i] = function(x[input][i]...);
  };
  const auto inLanes = [&] {
    for (int i = 0; i < registers; ++i) {
      for (int lane = 0; lane < 4; ++lane) y[i][lane] = scalar(x[input][i][lane]...);
    }
  };
  // The unit is a register, so both counters give nanoseconds for four values.
  race(state, registers, {{"qqmath", inRegisters}, {"scalar", inLanes}});
}

template <class... Register, class... Number>
void addFunction(const std::string& name, qFloat (*function)(Register...),
                 float (*scalar)(Number...), const Domain& everyday) {
  // Captured by copy, as the body runs only after addFunctions() has returned and its domains are
  // gone.
  add("four_lane/" + name, [=](benchmark::State& state) {
    timeFunction(state, function, scalar, everyday, std::index_sequence_for<Register...>());
  });
}

#define QQ_AGAINST_C(name, everyday) addFunction("q" #name, q##name, name, everyday)

bool addFunctions() {
  constexpr float pi = std::numbers::pi_v<float>;
  const Domain moderate = uniform(-10, 10), unit = uniform(-1, 1), positive = binades(1e-3, 1e3);
  QQ_AGAINST_C(expf, moderate);
  QQ_AGAINST_C(exp2f, moderate);
  QQ_AGAINST_C(expm1f, moderate);
  QQ_AGAINST_C(logf, positive);
  QQ_AGAINST_C(log1pf, positive);
  QQ_AGAINST_C(log2f, positive);
  QQ_AGAINST_C(log10f, positive);
  QQ_AGAINST_C(logbf, positive);
  QQ_AGAINST_C(sinf, moderate);
  QQ_AGAINST_C(cosf, moderate);
  QQ_AGAINST_C(tanf, moderate);
  QQ_AGAINST_C(asinf, unit);
  QQ_AGAINST_C(acosf, unit);
  QQ_AGAINST_C(atanf, moderate);
  QQ_AGAINST_C(atan2f, pairs(moderate, moderate));
  QQ_AGAINST_C(sinhf, moderate);
  QQ_AGAINST_C(coshf, moderate);
  QQ_AGAINST_C(tanhf, moderate);
  QQ_AGAINST_C(asinhf, moderate);
  // acosh is real only from 1 up.
  QQ_AGAINST_C(acoshf, uniform(1, 100));
  QQ_AGAINST_C(atanhf, unit);
  // The divisor stays at 1 or above, clear of zero.
  QQ_AGAINST_C(fmodf, pairs(uniform(-1000, 1000), uniform(1, 10)));
  QQ_AGAINST_C(remainderf, pairs(uniform(-1000, 1000), uniform(1, 10)));
  QQ_AGAINST_C(nextafterf, pairs(moderate, moderate));
  // The plus turns the lambda into a function pointer, without which Number could not be deduced.
  // This works only while the lambda captures nothing; pi, a constant, needs no capture.
  addFunction(
      "qsinpif", qsinpif, +[](float x) { return sinf(pi * x); }, moderate);
  addFunction(
      "qcospif", qcospif, +[](float x) { return cosf(pi * x); }, moderate);
  addFunction(
      "qtanpif", qtanpif, +[](float x) { return tanf(pi * x); }, moderate);
  return true;
}

// Initialising this constant registers the benchmarks during start-up, before main() runs them.
const bool added = addFunctions();

}  // namespace
}  // namespace qqmath::bench
