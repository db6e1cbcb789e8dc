// The tests that every row gets.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "tests/array/call.h"
#include "tests/support/emulator.h"
#include "tests/support/fenced.h"

namespace qqmath::test {
namespace {

// Registers four tests for each row of the catalogue during static initialisation. One bounds the
// error over random and awkward arguments, one checks known results, one runs counts up to 170
// beside inaccessible pages, and one compares the exported names. The first two leave out the
// arguments that isSetAside() picks.
template <class T>
std::vector<T> awkwardValues() {
  std::vector<T> values;
  // Each value also enters negated, so these 14 make 28, with -0 and -infinity among them.
  for (const T x : {T(0), smallest<T>, smallestNormal<T> - smallest<T>, smallestNormal<T>, T(0.5),
                    std::nextafter(T(1), T(0)), T(1), std::nextafter(T(1), T(2)), T(2), T(3),
                    1 / std::numeric_limits<T>::epsilon(), largest<T>, T(inf), otherNan<T>}) {
    values.insert(values.end(), {x, -x});
  }
  return values;
}

template <class T>
bool isSetAside(const Row<T>& row, T a, T b) {
  return test::isSetAside(row.exportName(), a, b, [&] { return describeCall(row, a, b); });
}

template <class T>
Batch<T> withoutSetAside(const Row<T>& row, const Batch<T>& batch) {
  Batch<T> kept;
  for (int i = 0; i < batch.size(); ++i) {
    if (!isSetAside(row, batch.a[i], batch.b[i])) kept.add(batch.a[i], batch.b[i]);
  }
  return kept;
}

// Where the processor's own reference functions are off, the exact results come from MPFR.
template <class T>
void measure(WorstError<T>& worst, const Row<T>& row, const Batch<T>& batch) {
  auto exact = exactResults(row, batch);
  for (int i = 0; i < batch.size(); ++i) {
    const T a = batch.a[i], b = batch.b[i];
    const auto value =
        exactReference(row.exportName(), a, b, [&] { return describeCall(row, a, b); });
    // Only the first result is replaced; a second one keeps the value from the row's reference.
    if (value) exact[i][0] = static_cast<Wide<T>>(*value);
  }
  worst.measure(row, activeTier(), batch, evaluate(row, Export(row), batch), exact);
}

template <class T>
void errorIsWithinLimit(const Row<T>& row) {
  constexpr int batches = 100, batchSize = 500;
  WorstError<T> worst;
  Random random;
  for (const Domain& domain : allDomains(row)) {
    for (int i = 0; i < batches; ++i) {
      measure(worst, row, withoutSetAside(row, draw(row, domain, random, batchSize)));
    }
  }
  for (const T a : awkwardValues<T>()) {
    // A batch pairs one a with every b, because a function whose first argument is a scalar reads
    // only a[0].
    Batch<T> batch;
    for (const T b : awkwardValues<T>()) batch.add(a, b);
    measure(worst, row, withoutSetAside(row, batch));
  }
  EXPECT_LE(worst.ulp, row.limitIn(activeTier()))
      << describeCall(row, worst.a, worst.b) << " gives " << describe(worst.result);
}

template <class T>
void expectCase(const Row<T>& row, const Case<T>& known, const std::array<T, 2>& results) {
  for (int k = 0; k < row.results(); ++k) {
    if (bitsOf(known.results[k]) == bitsOf(anyNan<T>) && std::isnan(results[k])) continue;
    EXPECT_EQ(describe(results[k]), describe(known.results[k]))
        << describeCall(row, known.arguments[0], known.arguments[1]);
  }
}

// Each case alone, and then in every place among everyday arguments, which it must not disturb.
template <class T>
void casesGiveTheirBits(const Row<T>& row) {
  // 37 leaves a remainder at any lane count from 2 to 16, so the case lands both in whole vectors
  // and among leftover elements.
  constexpr int places = 37;
  const Export function(row);
  Random random;
  for (const Case<T>& known : row.cases) {
    const auto [a, b] = known.arguments;
    if (!(known.tiers & activeTier()) || isSetAside(row, a, b)) continue;
    expectCase(row, known, evaluate(row, function, {{a}, {b}})[0]);

    Batch<T> everyday = draw(row, row.everyday, random, places);
    // A scalar first argument is shared by the whole call, so the undisturbed results must be
    // computed with the case's own a.
    if (row.form == Form::firstScalar) everyday.a.assign(places, a);
    const auto undisturbed = evaluate(row, function, everyday);
    for (int place = 0; place < places && !testing::Test::HasFailure(); ++place) {
      Batch<T> batch = everyday;
      batch.a[place] = a;
      batch.b[place] = b;
      auto results = evaluate(row, function, batch);
      expectCase(row, known, results[place]);
      if (row.neighboursMatter & activeTier()) continue;
      // With the case's own place evened out, the byte comparison sees just the neighbours, NaNs
      // and signs of zeros included.
      results[place] = undisturbed[place];
      EXPECT_EQ(std::memcmp(results.data(), undisturbed.data(), places * sizeof results[0]), 0)
          << describeCall(row, a, b) << " changes its neighbours' results";
    }
  }
}

// Calls a function on arrays that lie at, or a few elements from, inaccessible pages.
template <class T>
class FencedCall {
 public:
  static constexpr int longest = 170;
  enum class Input { apart, aInPlace, bInPlace };

  explicit FencedCall(const Row<T>& row) : row(row), function(row) {
    Random random;
    batch = draw(row, row.everyday, random, longest);
    for (int i = 0; i < longest; ++i) {
      // A count of 1 has no neighbours, so these are the results that every longer call must
      // reproduce.
      singly.push_back(evaluate(row, function, {{batch.a[i]}, {batch.b[i]}})[0]);
    }
  }

  // Whether it writes the results that each element gives alone, and nothing else.
  bool isRight(int n, bool atEnd, int outputGap, Input input) const {
    const int width = row.form == Form::interleaved ? 2 : 1;
    const int countA = row.form == Form::firstScalar ? 1 : n;
    const auto place = [atEnd](const Fenced<T>& memory, int count, int gap) {
      // The fill makes stray writes visible. With n = 3, two results an element, a gap of 1 and
      // atEnd, the output starts 7 elements before the end, and the last of those must keep its
      // fill.
      std::memset(memory.all().data(), 0x5a, memory.all().size_bytes());
      return atEnd ? memory.all().last(count + gap).data() : memory.all().data() + gap;
    };
    T* const first = place(firstMemory, width * n, outputGap);
    T* const second = place(secondMemory, n, 0);
    std::vector<T> wantedFirst(firstMemory.all().begin(), firstMemory.all().end());
    // Both memories have the same size and fill, so one snapshot serves for both. Where the form
    // has no second output, all of the second memory must stay as filled.
    std::vector<T> wantedSecond = wantedFirst;
    T* const firstResults = &wantedFirst[first - firstMemory.all().data()];
    T* const secondResults = &wantedSecond[second - secondMemory.all().data()];
    for (int i = 0; i < n; ++i) {
      std::copy_n(singly[i].begin(), width, firstResults + width * i);
      if (row.form == Form::twoOutputs) secondResults[i] = singly[i][1];
    }

    // In place, a scalar first argument lies where the first result goes, so a function that reads
    // it again after writing can fail.
    T* const a = input == Input::aInPlace ? first : place(aMemory, countA, 0);
    T* const b = input == Input::bInPlace ? first : place(bMemory, n, 0);
    std::copy_n(batch.a.begin(), countA, a);
    std::copy_n(batch.b.begin(), n, b);
    function(first, second, a, b, n);
    return holds(firstMemory, wantedFirst) && holds(secondMemory, wantedSecond);
  }

 private:
  static bool holds(const Fenced<T>& memory, const std::vector<T>& wanted) {
    return std::memcmp(memory.all().data(), wanted.data(), memory.all().size_bytes()) == 0;
  }

  const Row<T>& row;
  Export<T> function;
  Batch<T> batch;
  std::vector<std::array<T, 2>> singly;
  // Room for two results an element and the widest gap: 2 * 170 + 15 = 355 of 356.
  static constexpr int capacity = 2 * longest + 16;
  Fenced<T> firstMemory{capacity}, secondMemory{capacity}, aMemory{capacity}, bMemory{capacity};
};

template <class T>
void walksAnyCountAndAlignment(const Row<T>& row) {
  using Input = typename FencedCall<T>::Input;
  std::vector<Input> inputs = {Input::apart};
  // Interleaved output is twice as long as its input, and in place would overwrite elements not
  // yet read.
  if (row.form != Form::interleaved) inputs.push_back(Input::aInPlace);
  if (row.takesTwo()) inputs.push_back(Input::bInPlace);

  const FencedCall<T> call(row);
  for (int n = 1; n <= call.longest; ++n) {
    for (const Input input : inputs) {
      for (const bool atEnd : {false, true}) {
        // The last gap varies with the count from 4 to 15: a count of 14 gives 6.
        for (const int gap : {0, 1, 2, 3, 4 + n % 12}) {
          ASSERT_TRUE(call.isRight(n, atEnd, gap, input))
              << "count " << n << ", output " << gap << " elements from the "
              << (atEnd ? "end" : "start") << ", placement " << static_cast<int>(input);
        }
      }
    }
  }
}

template <class T>
void fourNamesAgreeAndIgnoreEmptyCounts(const Row<T>& row) {
  Random random;
  const Batch<T> batch = draw(row, row.everyday, random, 40);
  for (const std::string& name : row.exportNames()) {
    const Export function(row, name);
    // The pointers are null, so touching an element would crash. Doubled in 32 bits, -(3 << 29)
    // wraps to 2^30, and INT_MIN has no positive counterpart, so the sign must be tested before
    // any such arithmetic.
    for (const int n : {0, -1, -5, -(3 << 29), INT_MIN}) function({}, {}, {}, {}, n);
    EXPECT_EQ(evaluate(row, function, batch), evaluate(row, Export(row), batch)) << name;
  }
}

template <class T>
void registerTest(const Row<T>& row, const char* name, void (*check)(const Row<T>&)) {
  struct RowTest : testing::Test {
    std::function<void()> body;
    void TestBody() override { body(); }
  };
  // GoogleTest calls this during the run and deletes the test it returns. The row is held by
  // reference, so it must outlive the run.
  const auto make = [&row, check]() -> testing::Test* {
    auto* const test = new RowTest;
    test->body = [&row, check] { check(row); };
    return test;
  };
  testing::RegisterTest(row.exportName().c_str(), name, nullptr, nullptr, __FILE__, __LINE__, make);
}

template <class T>
bool registerRows() {
  for (const Row<T>& row : catalogue<T>()) {
    registerTest(row, "ErrorIsWithinLimit", errorIsWithinLimit<T>);
    registerTest(row, "CasesGiveTheirBits", casesGiveTheirBits<T>);
    registerTest(row, "WalksAnyCountAndAlignment", walksAnyCountAndAlignment<T>);
    registerTest(row, "FourNamesAgreeAndIgnoreEmptyCounts", fourNamesAgreeAndIgnoreEmptyCounts<T>);
  }
  return true;
}

// Initialising this constant registers the rows, which must happen before the tests are run.
// registerRows() returns true so that && goes on to the floats.
const bool registered = registerRows<double>() && registerRows<float>();

}  // namespace
}  // namespace qqmath::test
