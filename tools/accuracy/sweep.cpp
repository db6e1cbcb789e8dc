// Finds the worst error of every array function in every tier, and prints a Markdown table.
// Usage: qqmath_accuracy [REGEX], to sweep only the functions whose names match.
#include <atomic>
#include <iostream>
#include <mutex>
#include <regex>
#include <thread>

#include "tools/accuracy/tier_exports.h"

namespace qqmath::test {
namespace {

constexpr int batchSize = 1024;
// With 1024 arguments a batch, this makes 33,554,432 random arguments for a function.
constexpr int64_t randomBatches = 1 << 15;

// One float has 2^32 bit patterns, few enough to try in full; a pair would have 2^64.
template <class T>
bool isExhaustive(const Row<T>& row) {
  return std::is_same_v<T, float> && !row.takesTwo();
}

// Every float in turn; or else random arguments from each of the row's domains in turn.
template <class T>
Batch<T> batchNumber(int64_t number, const Row<T>& row, const std::vector<Domain>& domains) {
  if (!isExhaustive(row)) {
    Random random(number);
    return draw(row, domains[number % domains.size()], random, batchSize);
  }
  Batch<T> batch{std::vector<T>(batchSize), std::vector<T>(batchSize)};
  // The last batch, 4194303, ends at 4194303 * 1024 + 1023 = 0xffffffff, so NaNs and infinities
  // are covered too. This needs batchSize to divide 2^32.
  for (int i = 0; i < batchSize; ++i) batch.a[i] = f32(number * batchSize + i);
  return batch;
}

// Threads claim batch numbers from a shared counter and keep their own worst errors, which are
// merged at the end. The result has one entry per export, in the order of bindEveryTier.
template <class T>
std::vector<WorstError<T>> sweep(const Row<T>& row) {
  const std::vector<TierExport<T>> exports = bindEveryTier(row);
  const std::vector<Domain> domains = allDomains(row);
  const int64_t batches = isExhaustive(row) ? (int64_t{1} << 32) / batchSize : randomBatches;
  std::vector<WorstError<T>> worst(exports.size());
  std::atomic<int64_t> next = 0;
  std::mutex merging;

  const auto work = [&] {
    std::vector<WorstError<T>> own(exports.size());
    for (int64_t number = next++; number < batches; number = next++) {
      // Reports 64 times per sweep, every 512 batches when random. Fewer than 64 batches would
      // make this divisor zero.
      if (number % (batches / 64) == 0) {
        std::cerr << "\r\033[K" + row.exportName() + ": " + std::to_string(100 * number / batches) +
                         "%";
      }
      const Batch<T> batch = batchNumber(number, row, domains);
      // The reference does not depend on the tier, so one computation serves every export.
      const auto exact = exactResults(row, batch);
      for (size_t i = 0; i < exports.size(); ++i) {
        own[i].measure(row, exports[i].tier, batch, evaluate(row, exports[i].function, batch),
                       exact);
      }
    }
    const std::lock_guard lock(merging);
    for (size_t i = 0; i < own.size(); ++i) {
      // On a tie the thread that merges first wins, so the argument shown may vary between runs.
      if (own[i].ulp > worst[i].ulp) worst[i] = own[i];
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown.
  std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& thread : threads) thread = std::thread(work);
  for (std::thread& thread : threads) thread.join();
  return worst;
}

// Errors are rounded up, so that the table never flatters.
template <class T>
std::string cell(const Row<T>& row, const WorstError<T>& worst, double limit) {
  if (worst.ulp == 0) return "0";
  std::ostringstream text;
  // An error of 0.501 is shown as 0.51, but the unrounded value is compared with the limit. The
  // hexadecimal argument is exact, so the case can be repeated.
  text << std::fixed << std::setprecision(2) << std::ceil(worst.ulp * 100) / 100
       << (worst.ulp > limit ? " **over**" : "") << " <sub>" << std::hexfloat << worst.a;
  if (row.takesTwo()) text << ", " << worst.b;
  return text.str() + "</sub>";
}

// Whether all are within their limits.
template <class T>
bool printTable(const char* title, const std::regex& filter) {
  std::cout << "\n### " << title << "\n\n| Function | Limit | Baseline | AVX | AVX2 | AVX-512 |\n"
            << "|---|---|---|---|---|---|\n";
  bool within = true;
  for (const Row<T>& row : catalogue<T>()) {
    if (!std::regex_search(row.exportName(), filter)) continue;
    std::string line;
    Tiers tier = baseline;
    for (const WorstError<T>& worst : sweep(row)) {
      line += " " + cell(row, worst, row.limitIn(tier)) + " |";
      within &= worst.ulp <= row.limitIn(tier);
      // Moves to the next tier's bit, 1, 2, 4, then 8, so the exports must come in that order.
      tier <<= 1;
    }
    std::cerr << "\r\033[K";
    std::cout << "| `" << row.exportName() << "` | " << row.limit;
    if (row.baselineLimit > 0) std::cout << " (baseline " << row.baselineLimit << ")";
    std::cout << " |" << line << std::endl;
  }
  return within;
}

}  // namespace
}  // namespace qqmath::test

int main(int argc, char** argv) {
  using namespace qqmath::test;
  const std::regex filter(argc > 1 ? argv[1] : "");
  // Both tables are finished before the results are combined, so doubles over their limit don't
  // suppress the floats.
  const bool doubles = printTable<double>("Doubles", filter);
  const bool floats = printTable<float>("Floats", filter);
  return doubles && floats ? 0 : 1;
}
