// The array functions' peers that depend on the instruction set: peers.cpp is compiled for each
// tier.
#pragma once

#include "platform/tier.h"
#include "tests/support/tiers.h"

namespace qqmath::bench {

// What of.operator()<tier>() gives for the tier in force: another tier's peers might not run here.
template <class Of>
auto inActiveTier(const Of& of) {
  const test::Tiers tier = test::activeTier();
  if (tier == test::avx512) return of.template operator()<Tier::avx512>();
  if (tier == test::avx2) return of.template operator()<Tier::avx2>();
  return tier == test::avx ? of.template operator()<Tier::avx>()
                           : of.template operator()<Tier::baseline>();
}

template <class T>
using Loop = void (*)(T* y, const T* x, int n);

template <class T>
struct Peers {
  const char* libmvecPrefix;  // of its symbols at this width, such as "_ZGVdN4"
  const char* sleefWidth;     // "d4", as in SLEEF's Sleef_sind4_u35avx2
  const char* sleefIsa;       // "avx2"

  // Loops over a libmvec or SLEEF function of one or two registers. They return how many elements
  // they did, which is a whole number of registers.
  int (*overUnary)(void* function, T* y, const T* x, int n);
  int (*overBinary)(void* function, T* z, const T* a, const T* b, int n);

  // What the compiler makes of the obvious loop at -O3.
  Loop<T> ceil, fabs;
};

template <class T, Tier>
Peers<T> peersOf();

}  // namespace qqmath::bench
