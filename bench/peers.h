// The array functions' peers that depend on the instruction set: peers.cpp is compiled for each
// tier.
#pragma once

#include "platform/tier.h"

namespace qqmath::bench {

template <class T>
using Loop = void (*)(T* y, const T* x, int n);

template <class T>
struct Peers {
  const char* libmvecPrefix;  // of its symbols at this width, such as "_ZGVdN4"

  // Loops over a libmvec function of one or two registers. They return how many elements they did,
  // which is a whole number of registers.
  int (*overUnary)(void* function, T* y, const T* x, int n);
  int (*overBinary)(void* function, T* z, const T* a, const T* b, int n);

  // What the compiler makes of the obvious loop at -O3.
  Loop<T> ceil, fabs;
};

template <class T, Tier>
Peers<T> peersOf();

}  // namespace qqmath::bench
