// Implementing an array function in the tier being compiled: one line hands a kernel to a shape.
//
//   QQ_UNARY(qqceil, ceil)                              defines qqceil_avx2, say
//   QQ_BINARY(qqfmod, fmodKernel, .padding = 1)         further arguments are the fields of Walk
#pragma once

#include "array/shapes.h"
#include "array/signature.h"
#include "dispatch/resolver.h"

// Begins the definition of an implementation, which must have the type of its export.
#define QQ_IMPLEMENTATION(name) QQ_IMPLEMENTATION_NAMED(name, QQ_IN_TIER(name))
#define QQ_GENERIC_IMPLEMENTATION(name) QQ_IMPLEMENTATION_NAMED(name, name##_generic)
#define QQ_IMPLEMENTATION_NAMED(name, implementation) \
  extern "C" decltype(::name) implementation;         \
  extern "C" QQ_FLATTEN void implementation

#define QQ_UNARY(name, kernel, ...)                                             \
  QQ_IMPLEMENTATION(name) QQ_UNARY_PARAMETERS(name) {                           \
    walk<Walk{__VA_ARGS__}>(*n, OneInput<Real<name>>{y, x}, QQ_KERNEL(kernel)); \
  }

#define QQ_UNARY_IN_STAGES(name, first, second, ...)                         \
  QQ_IMPLEMENTATION(name) QQ_UNARY_PARAMETERS(name) {                        \
    walk<Walk{__VA_ARGS__}>(*n, OneInput<Real<name>>{y, x},                  \
                            TwoStages{QQ_KERNEL(first), QQ_KERNEL(second)}); \
  }

#define QQ_BINARY(name, kernel, ...)                                                \
  QQ_IMPLEMENTATION(name) QQ_BINARY_PARAMETERS(name) {                              \
    walk<Walk{__VA_ARGS__}>(*n, TwoInputs<Real<name>>{z, a, b}, QQ_KERNEL(kernel)); \
  }

#define QQ_TWO_OUTPUTS(name, kernel, ...)                                            \
  QQ_IMPLEMENTATION(name) QQ_TWO_OUTPUT_PARAMETERS(name) {                           \
    walk<Walk{__VA_ARGS__}>(*n, TwoOutputs<Real<name>>{y, z, x}, QQ_KERNEL(kernel)); \
  }

#define QQ_INTERLEAVED(name, kernel, ...)                                                \
  QQ_IMPLEMENTATION(name) QQ_UNARY_PARAMETERS(name) {                                    \
    walk<Walk{__VA_ARGS__}>(*n, InterleavedOutput<Real<name>>{y, x}, QQ_KERNEL(kernel)); \
  }

// Baseline implementations that are plain loops over a scalar function, named like qqlogb_generic.
#define QQ_GENERIC_UNARY(name, function)                      \
  QQ_GENERIC_IMPLEMENTATION(name) QQ_UNARY_PARAMETERS(name) { \
    plainLoop(*n, QQ_KERNEL(function), y, x);                 \
  }

#define QQ_GENERIC_BINARY(name, function)                      \
  QQ_GENERIC_IMPLEMENTATION(name) QQ_BINARY_PARAMETERS(name) { \
    plainLoop(*n, QQ_KERNEL(function), z, a, b);               \
  }
