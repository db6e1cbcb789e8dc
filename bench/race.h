// A benchmark here is a race between the library and its peers on the same data.
//
// They take turns, and each is credited with its best turn, so that a busy machine or a changing
// clock rate favours none. The counters give each one's nanoseconds per unit of work, and the
// library's time as a fraction of each peer's.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace qqmath::bench {

struct Runner {
  std::string name;
  std::function<void(int64_t repetitions)> run;

  // The loop is compiled around the work, so that a few nanoseconds of it can be timed.
  Runner(std::string name, auto work)
      : name(std::move(name)), run([work](int64_t repetitions) mutable {
          for (int64_t i = 0; i < repetitions; ++i) {
            work();
            benchmark::ClobberMemory();
          }
        }) {}
};

// The library runs first. `units` is the work in one call: elements, say.
void race(benchmark::State& state, double units, const std::vector<Runner>& runners);

// Registers a benchmark whose body prepares its data and calls race().
void add(const std::string& name, const std::function<void(benchmark::State&)>& body);

}  // namespace qqmath::bench
