// The argument lists of the array functions: outputs, then inputs, then the count, all by pointer.
#pragma once

#include "qqmath/array.h"

namespace qqmath {

template <class T, class... Rest>
T outputElement(void (*)(T*, Rest...));

// double or float: what the exported function works on.
template <auto name>
using Real = decltype(outputElement(name));

}  // namespace qqmath

#define QQ_UNARY_PARAMETERS(name) \
  (qqmath::Real<name> * y, const qqmath::Real<name>* x, const int* n)
#define QQ_BINARY_PARAMETERS(name) \
  (qqmath::Real<name> * z, const qqmath::Real<name>* a, const qqmath::Real<name>* b, const int* n)
#define QQ_TWO_OUTPUT_PARAMETERS(name) \
  (qqmath::Real<name> * y, qqmath::Real<name> * z, const qqmath::Real<name>* x, const int* n)
