// Defining an operation on two registers in one line, with the types that its declaration gives it.
// Registers go to the kernel and come back as the same bits, whatever lanes it reads them as, so a
// signed operation that wraps can share the kernel of the unsigned one.
#pragma once

#include "dispatch/resolver.h"
#include "qqmath/register_integer.h"

namespace qqmath {

template <class Function>
struct Signature;

template <class R, class First, class... Rest>
struct Signature<R (*)(First, Rest...)> {
  using Result = R;
  using Operand = First;
};

template <auto function>
using ResultOf = typename Signature<decltype(function)>::Result;
template <auto function>
using OperandOf = typename Signature<decltype(function)>::Operand;

}  // namespace qqmath

// An export that has only one body. It must be at global scope, or GCC hides it.
#define QQ_ONLY_BODY(name, kernel) QQ_DEFINE_OPERATION(name, name, kernel)

// One of the two bodies of an export, such as qU64AddS_avx. two_way.cpp chooses between them.
#define QQ_BODY(name, suffix, kernel) \
  QQ_DEFINE_OPERATION(name, QQ_WITH_SUFFIX(name, suffix), kernel)

#define QQ_DEFINE_OPERATION(name, symbol, kernel)                                                  \
  extern "C" qqmath::ResultOf<name> symbol(qqmath::OperandOf<name> a, qqmath::OperandOf<name> b) { \
    using Lanes = qqmath::OperandOf<kernel>;                                                       \
    return qqmath::ResultOf<name>(kernel(Lanes(a), Lanes(b)));                                     \
  }
