// Implementing the powers. A kernel takes the base x and then the exponent y, as the C library
// does, whereas the exports take the exponent first. Padding with ones keeps a block ordinary.
#pragma once

#include "array/implement.h"

#define QQ_POW(name, kernel, ...)                                                                 \
  QQ_IMPLEMENTATION(name) QQ_BINARY_PARAMETERS(name) {                                            \
    walk<Walk{__VA_ARGS__, .padding = 1}>(*n, TwoInputs<Real<name>>{z, b, a}, QQ_KERNEL(kernel)); \
  }

// The one exponent is read before the first store, since it may lie in the output.
#define QQ_POWS(name, kernel, ...)                                                             \
  QQ_IMPLEMENTATION(name) QQ_BINARY_PARAMETERS(name) {                                         \
    const int count = *n;                                                                      \
    if (count <= 0) return;                                                                    \
    walk<Walk{__VA_ARGS__, .padding = 1}>(count, OneInput<Real<name>>{z, b},                   \
                                          [y = *a]<class V>(V x) { return kernel(x, V(y)); }); \
  }
