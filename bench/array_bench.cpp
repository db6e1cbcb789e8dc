// Every row against a loop over the scalar C function, and against libmvec and SLEEF at the same
// width.
#include <map>

#include "bench/peers.h"
#include "bench/race.h"
#include "tests/array/call.h"

namespace qqmath::bench {
namespace {

using test::Row;

template <class T>
Peers<T> activePeers() {
  return inActiveTier([]<Tier tier> { return peersOf<T, tier>(); });
}

// libmvec's function for a row, if it has one.
template <class T>
void* findInLibmvec(const Row<T>& row) {
  static void* const libmvec = dlopen("libmvec.so.1", RTLD_NOW);
  const std::string name = (row.name == "pows" ? "pow" : row.name) + (sizeof(T) == 4 ? "f" : "");
  const std::string operands = row.takesTwo() ? "vv_" : "v_";
  return dlsym(libmvec, (activePeers<T>().libmvecPrefix + operands + name).c_str());
}

// SLEEF's function for a row at this width and instruction set, in the least accurate and so
// fastest variant that it has, and that variant's name; or nothing. Its sincos returns a pair.
template <class T>
std::pair<void*, std::string> findInSleef(const Row<T>& row) {
  if (row.results() != 1) return {};
  const std::map<std::string, std::string> renamed = {
      {"pows", "pow"}, {"int", "trunc"}, {"nint", "rint"}};
  const auto name = renamed.find(row.name);
  const Peers<T> peers = activePeers<T>();
  const std::string stem =
      "Sleef_" + (name == renamed.end() ? row.name : name->second) + peers.sleefWidth + "_";
  for (const std::string variant : {"u35", "u10", "u05", ""}) {
    void* const function = dlsym(RTLD_DEFAULT, (stem + variant + peers.sleefIsa).c_str());
    if (function) return {function, variant.empty() ? "exact" : variant};
  }
  return {};
}

// Arrays on cache-line boundaries, staggered so that their addresses differ within a page.
template <class T>
struct Arrays {
  std::vector<T> memory;
  T *a, *b, *first, *second;

  Arrays(const Row<T>& row, int n) {
    const size_t stride = (n * sizeof(T) / 4096 * 4096 + 4096 + 1024) / sizeof(T);
    memory.resize(5 * stride);
    a = memory.data() + -reinterpret_cast<uintptr_t>(memory.data()) % 64 / sizeof(T);
    b = a + stride, first = b + stride, second = first + stride;

    // Too many for the branch predictor to learn are enough; the rest repeat them.
    test::Random random;
    const test::Batch<T> batch = draw(row, row.everyday, random, std::min(n, 1 << 16));
    for (int i = 0; i < n; ++i) a[i] = batch.a[i % batch.size()], b[i] = batch.b[i % batch.size()];
  }
};

template <class T>
void timeRow(benchmark::State& state, const Row<T>& row, int n) {
  const Arrays<T> arrays(row, n);
  T *const a = arrays.a, *const b = arrays.b, *const y = arrays.first, *const z = arrays.second;
  const auto scalar = row.scalarPeer.loop;
  const Peers<T> peers = activePeers<T>();

  std::vector<Runner> runners;
  test::Export(row).withArguments(y, z, a, b, &n,
                                  [&](auto call) { runners.emplace_back("qqmath", call); });
  runners.emplace_back("scalar", [=] { scalar(y, z, a, b, n); });
  // The powers take the exponent first. Elements left over go to the scalar function, as they do
  // in a loop that the compiler has vectorised.
  const auto addVectorPeer = [&](const std::string& name, void* vector) {
    const bool binary = row.takesTwo(), swapped = row.name.starts_with("pow");
    runners.emplace_back(name, [=] {
      const int done = binary ? peers.overBinary(vector, y, swapped ? b : a, swapped ? a : b, n)
                              : peers.overUnary(vector, y, a, n);
      if (done < n) scalar(y + done, z + done, a + done, b + done, n - done);
    });
  };
  if (void* const vector = findInLibmvec(row)) addVectorPeer("libmvec", vector);
  if (const auto [vector, variant] = findInSleef(row); vector) {
    addVectorPeer("sleef", vector);
    state.SetLabel("sleef " + variant);
  }
  if (row.name == "ceil") runners.emplace_back("compiler", [=] { peers.ceil(y, a, n); });
  if (row.name == "fabs") runners.emplace_back("compiler", [=] { peers.fabs(y, a, n); });
  race(state, n, runners);
}

template <class T>
bool addRows() {
  for (const Row<T>& row : test::catalogue<T>()) {
    for (const int n : {7, 64, 2048, 4'000'000}) {
      add("array/" + row.exportName() + "/" + std::to_string(n),
          [&row, n](benchmark::State& state) { timeRow(state, row, n); });
    }
  }
  return true;
}

const bool added = addRows<double>() && addRows<float>();

}  // namespace
}  // namespace qqmath::bench
