#include "bench/race.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>

#include "tests/support/tiers.h"

namespace qqmath::bench {
namespace {

double nanoseconds(const Runner& runner, int64_t repetitions) {
  const auto start = std::chrono::steady_clock::now();
  runner.run(repetitions);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Enough for a turn to dwarf the reading of the clock.
int64_t repetitionsPerTurn(const Runner& runner) {
  constexpr double shortestTurn = 50'000;
  runner.run(1);
  int64_t repetitions = 1;
  while (nanoseconds(runner, repetitions) < shortestTurn) repetitions *= 2;
  return repetitions;
}

}  // namespace

void race(benchmark::State& state, double units, const std::vector<Runner>& runners) {
  std::vector<int64_t> repetitions(runners.size());
  std::transform(runners.begin(), runners.end(), repetitions.begin(), repetitionsPerTurn);
  std::vector<double> best(runners.size(), std::numeric_limits<double>::infinity());
  while (state.KeepRunning()) {
    for (size_t i = 0; i < runners.size(); ++i) {
      const double work = units * static_cast<double>(repetitions[i]);
      best[i] = std::min(best[i], nanoseconds(runners[i], repetitions[i]) / work);
    }
  }
  for (size_t i = 0; i < runners.size(); ++i) {
    state.counters["ns_" + runners[i].name] = best[i];
    if (i > 0) state.counters["vs_" + runners[i].name] = best[0] / best[i];
  }
}

void add(const std::string& name, const std::function<void(benchmark::State&)>& body) {
  benchmark::RegisterBenchmark(name.c_str(), body)->Unit(benchmark::kMillisecond);
}

}  // namespace qqmath::bench

// Given the name of a tier, it times nothing unless this process is in that tier: a processor that
// lacks the tier would run the one below it.
int main(int argc, char** argv) {
  // A best turn settles long before a mean does. The command line may still ask for more time.
  char briefly[] = "--benchmark_min_time=0.05";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, briefly);
  int count = argc + 1;
  benchmark::Initialize(&count, arguments.data());
  const std::string tier(qqmath::test::activeTierName());
  if (count > 1 && arguments[1] != tier) {
    std::cout << "This processor lacks the " << arguments[1] << " tier: skipping it.\n";
    return 0;
  }
  benchmark::AddCustomContext("tier", tier);
  benchmark::RunSpecifiedBenchmarks();
}
