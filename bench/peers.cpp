/*
 * Runs vector functions found at run time over whole arrays, one register at a time, and supplies
 * the name parts by which callers look them up for the tier being built.
 */
#include "bench/peers.h"

#include <cmath>

#include "simd/memory.h"

namespace qqmath::bench {
namespace {

using namespace qqmath::QQ_TIER;

template <class T, class... Input>
int overVector(void* function, T* output, const Input*... inputs, int n) {
  using V = Register<T>;
  // The pointer carries no type, so the caller must pass a function that takes and returns exactly
  // these registers.
  const auto call =
      reinterpret_cast<typename V::Raw (*)(typename Register<Input>::Raw...)>(function);
  int i = 0;
  // Stops before a partial register: 20 elements in lanes of 8 return 16, and the caller finishes
  // the last 4.
  for (; i + V::lanes <= n; i += V::lanes) store(output + i, V(call(load<V>(inputs + i).raw...)));
  return i;
}

template <class T>
void ceilLoop(T* y, const T* x, int n) {
  for (int i = 0; i < n; ++i) y[i] = std::ceil(x[i]);
}

template <class T>
void fabsLoop(T* y, const T* x, int n) {
  for (int i = 0; i < n; ++i) y[i] = std::fabs(x[i]);
}

}  // namespace

template <class T, Tier>
Peers<T> peersOf() {
  // Rows follow the numeric order of Tier, and columns are double, then float: AVX2 with float
  // picks "_ZGVdN8".
  constexpr const char* prefixes[][2] = {{"_ZGVbN2", "_ZGVbN4"},
                                         {"_ZGVcN4", "_ZGVcN8"},
                                         {"_ZGVdN4", "_ZGVdN8"},
                                         {"_ZGVeN8", "_ZGVeN16"}};
  constexpr const char* sleefWidths[][2] = {
      {"d2", "f4"}, {"d4", "f8"}, {"d4", "f8"}, {"d8", "f16"}};
  constexpr const char* sleefIsas[] = {"sse4", "avx", "avx2", "avx512f"};
  const int t = static_cast<int>(tier), single = sizeof(T) == 4;
  return {prefixes[t][single], sleefWidths[t][single], sleefIsas[t],
          overVector<T, T>,    overVector<T, T, T>,    ceilLoop<T>,
          fabsLoop<T>};
}

template Peers<double> peersOf<double, tier>();
template Peers<float> peersOf<float, tier>();

}  // namespace qqmath::bench
