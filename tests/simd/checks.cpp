// The primitives that move lanes about, against scalar code, at one register and at two. This file
// is compiled for each tier, so it stays clear of the test framework's inline functions.
#include <initializer_list>

#include "simd/simd.h"

namespace qqmath::QQ_TIER {
namespace {

template <class V>
V generate(auto rule) {
  Element<V> values[V::lanes];
  for (int i = 0; i < V::lanes; ++i) values[i] = static_cast<Element<V>>(rule(i));
  return load<V>(values);
}

template <class V>
bool lanesAre(V x, auto rule) {
  for (int i = 0; i < V::lanes; ++i) {
    // This compares values, not bits: -0 passes for 0, and a NaN never passes.
    if (x[i] != static_cast<Element<V>>(rule(i))) return false;
  }
  return true;
}

template <class T, int size>
struct Squares {
  T entries[size];
  Squares() {
    for (int i = 0; i < size; ++i) entries[i] = static_cast<T>(i * i);
  }
};

template <class V, int size>
bool looksUp() {
  const Squares<Element<V>, size> table;
  // The step of 5 takes the indices out of order and wraps them: for size 8 they run 3, 0, 5, 2,
  // 7, 4, 1, 6.
  const auto index = [](int i) { return (5 * i + 3) % size; };
  const auto square = [&](int i) { return index(i) * index(i); };
  return lanesAre(lookup(table.entries, generate<Bits<V>>(index)), square) &&
         lanesAre(lookup(table.entries, generate<Like<int32_t, V>>(index)), square);
}

// The text of the condition is a literal, so the pointer outlives the function. Commas outside
// parentheses would split the macro's argument, hence the second pair around the looksUp calls.
#define CHECK(condition) \
  if (!(condition)) return #condition

template <class V>
const char* firstFailureOf() {
  // Lane 0 is the only negative one: x is -0.75, 0.25, 1.25 and so on, and k is -1, 0, 1. Most
  // rules below turn on that lane.
  const V x = generate<V>([](int i) { return i - 0.75; });
  const auto k = roundToInt(x);
  CHECK(lanesAre(k, [](int i) { return i - 1; }));
  CHECK(lanesAre(truncateToInt(x), [](int i) { return i ? i - 1 : 0; }));
  // In lane 0, -8 >> 1 must be -4, so the right shift has to keep the sign.
  CHECK(lanesAre((k << 3) >> 1, [](int i) { return 4 * (i - 1); }));
  CHECK(lanesAre(clamp(k, 0, 2), [](int i) { return i < 1 ? 0 : i > 3 ? 2 : i - 1; }));
  CHECK(lanesAre(toDouble(k), [](int i) { return i - 1; }));
  CHECK(lanesAre(toDouble(toFloat(k)), [](int i) { return i - 1; }));
  CHECK(lanesAre(toFloat(toDouble(k)), [](int i) { return i - 1; }));
  CHECK(lanesAre(lowWords(widen(k)), [](int i) { return i - 1; }));
  // Widening extends the sign, so only the -1 of lane 0 has a high word other than 0.
  CHECK(lanesAre(highWords(widen(k)), [](int i) { return i ? 0 : -1; }));
  CHECK(lanesAre(interleave(x, -x), [](int i) { return (i % 2 ? -1 : 1) * ((i >> 1) - 0.75); }));

  // Lane 0 is the lowest bit of the mask. Taken as unsigned bits, its -1 is the only value above
  // 99.
  CHECK(laneBits(hasSignBit(x)) == 1 && laneBits(k < 0) == 1 && laneBits(bits(k) > 99) == 1);
  CHECK(all(k >= -1) && !all(x > 0) && any(k == V::lanes - 2) && !any(!(k != 99)));
  CHECK(lanesAre(select(x < 0, 7, x), [](int i) { return i ? i - 0.75 : 7; }));
  CHECK(lanesAre(keep(k > 0, k), [](int i) { return i ? i - 1 : 0; }));
  // Where the mask holds, the function's result x - 0.25 replaces x; lane 0 keeps its -0.75.
  CHECK(lanesAre(recompute(
                     x > 0, x, [](auto a, auto b) { return a - b; }, x, V(0.25)),
                 [](int i) { return i ? i - 1 : -0.75; }));

  CHECK((looksUp<V, 8>() && looksUp<V, 16>() && looksUp<V, 32>() && looksUp<V, 100>()));
  static constexpr double rows[][3] = {{0, 1, 2}, {10, 11, 12}, {20, 21, 22}};
  // Column 1 is where the pair starts, so index 2 gives 21 and 22.
  const auto [middle, last] = lookupPair(rows, generate<Bits<V>>([](int i) { return i % 3; }), 1);
  CHECK(lanesAre(middle, [](int i) { return i % 3 * 10 + 1; }));
  CHECK(lanesAre(last, [](int i) { return i % 3 * 10 + 2; }));
  return nullptr;
}

}  // namespace

const char* firstFailedSimdCheck() {
  // The list is built first, so all four widths run, and the first failure in this order is
  // returned.
  for (const char* failure :
       {firstFailureOf<Doubles>(), firstFailureOf<Like<double, Floats>>(), firstFailureOf<Floats>(),
        firstFailureOf<Vec<float, 2 * Floats::lanes>>()}) {
    if (failure != nullptr) return failure;
  }
  return "";
}

}  // namespace qqmath::QQ_TIER
